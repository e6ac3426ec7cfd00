#pragma once
// A game cube: the kind of a world cube of the board (floor, border, indestructible, breakable,
// two-hit), its height at creation and what a hit does: a two-hit block halves, a breakable one
// becomes floor and may drop a bonus. The cubes are owned by MainGame::instance's table cubes;
// the world cubes by the world manager. Main thread only.
//
// Failures: a template the level lacks gives no world cube (the manager's warning); the cube is
// then floor, not a block left to break, and Collide does nothing. Deinit may be called any number of times.

#include "QuenlowLevelData.h"

namespace Velmora
{
class VornCubeOpenGL;

class Cube
{
public:
    // The kind of template, the world cube made at gridIndex with its top at 0 (templates 100 to
    // 139) or the cube width.
    void Init(int templateNumber, int gridIndex);
    // Forgets the world cube.
    void Deinit() { vornCube = nullptr; }
    // A hit by a ball or a bullet.
    void Collide();
    void ShadowUpdate() {}

    VornCubeOpenGL* vornCube = nullptr;
    int kind = QuenlowLevelData::KIND_FLOOR;

private:
    void Break();
    void BonusDrop();
};
} // namespace Velmora
