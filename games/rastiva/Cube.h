#pragma once
// A game cube of the landscape: a world cube of a template whose Number modulo 20 is its type,
// which decides its picture and what a landing (Upgrade) or a red enemy stuck on it (Downgrade)
// does: boxes fill in one landing, stars in two, bulbs toggle; a filled cube empties again. A cube
// whose left neighbour (grid index - 1) stands higher uses the shadowed variant (template + 120).
// The cubes are owned by MainGame::instance's table cubes; the world cubes by the world manager.
// Main thread only.
//
// Failures: a template the level lacks gives no world cube (types 5 to 8 have none in our data);
// Upgrade and Downgrade then change nothing. Deinit may be called any number of times.

namespace Velmora
{
class VornCubeOpenGL;

class Cube
{
public:
    // The world cube of template (shadowed when the left neighbour is higher) at gridIndex, its
    // top and bottom faces at those altitudes.
    void Init(int templateNumber, int gridIndex, float top, float bottom);
    // A landing of the player: the type's step, score and sound.
    void Upgrade();
    // A red enemy stuck on the cube: the type's step back, score and sound.
    void Downgrade();
    // Forgets the world cube.
    void Deinit() { vornCube = nullptr; }
    // The template step of a landing and of a stuck red enemy for a type (0: nothing).
    static int UpgradeStepGet(int type);
    static int DowngradeStepGet(int type);

    VornCubeOpenGL* vornCube = nullptr;
    bool shadowed = false;
    int type = 0;
    int gridIndex = 0;
    bool done = false;
    float top = 0.0f;
    float bottom = 0.0f;

private:
    // The new template (its shadow step taken off), the score change and the sound.
    void Step(int step, int score, int sound);
};
} // namespace Velmora
