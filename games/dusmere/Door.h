#pragma once
// A door: a cube of Number 140 to 142 that sinks, or 143 that rises, by "DoorDistance" at
// "DoorVelocity" once its key is collected; it then stays. The cube is the world manager's; a
// door only refers to it. Main thread only.
//
// Failures: without a cube Update does nothing but count the distance. Opening a door that has
// already moved its whole distance moves it by nothing. Deinit forgets the cube and may be
// called any number of times.

namespace Velmora
{
class VornCubeOpenGL;

class Door
{
public:
    Door() {}
    Door(const Door&) = delete;
    Door& operator=(const Door&) = delete;

    // Not opening, nothing moved; rising exactly for cube Number 143. The cube's altitudes are
    // kept as the closed door's.
    void Init(VornCubeOpenGL* cube);
    void Deinit();
    // While opening: moves the whole cube on by the slice's distance, the last step cut so that
    // it stands exactly "DoorDistance" from where it stood closed (every corner's altitude that
    // altitude plus or minus the distance).
    void Update(unsigned ms);

    VornCubeOpenGL* cube = nullptr;
    bool rises = false;
    bool opening = false;
    float distanceMoved = 0.0f;
    // The cube's eight altitudes as Init found them.
    float closed[8] = {};

private:
    // Places the cube moved from its closed altitudes.
    void PlaceAt(float moved);
};
} // namespace Velmora
