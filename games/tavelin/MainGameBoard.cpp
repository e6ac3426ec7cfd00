// MainGame: the board (cubes from the floor plans, flowers, rocks, bombs, the weapon sphere).
#include "MainGame.h"

#include "Bullet.h"
#include "Explosion.h"
#include "Explosive.h"
#include "FreePlace.h"
#include "GameAccess.h"
#include "JSONValue.h"
#include "NatureObject.h"
#include "Player.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "TableSweep.h"
#include "Vorn/VornCubeOpenGL.h"
#include "WeaponSphere.h"

#include <cmath>

namespace Velmora
{
// Needs both the floor plans and the loaded world, so it can run only after ConstantsRead and the
// world manager's LevelLoad.
void MainGame::BoardCheck()
{
    VornManagerOpenGL& world = World();
    TavelinConstants::BoardCheck(floorPlans, BOARD_SIZE, world.levelDefinition, world.worldSizeInCubes);
}

// The cubes must come before the flowers and rocks, which are placed on cubes drawn from
// boardCubes. The state change comes last because its entry starts the stage and aims the camera
// at the player, who has to be in place by then.
void MainGame::LevelInit()
{
    LevelLabelSet(stage);
    Player::instance.LevelInit();
    weaponSphereTimer = BONUS_APPEAR_WAIT_DURATION;
    CubesBuild();
    BoardObjectsPlace(FLOWERS_PER_WORLD, FLOWER_SPRITE_TEMPLATE_NUMBER, 10, true);
    BoardObjectsPlace(ROCKS_PER_WORLD, ROCK_SPRITE_TEMPLATE_NUMBER, 2, false);
    for (int i = 0; i < BOMBS_PER_WORLD; i++)
    {
        // The lambda accepts the bomb even when Init found no place for it; such a bomb is flagged
        // exploded, and the update returns it to the pool.
        explosives.Spawn(
            [](Explosive* bomb)
            {
                bomb->Init();
                return true;
            });
    }
    StateSet(STATE_FLY_IN);
}

void MainGame::CubesBuild()
{
    VornManagerOpenGL& world = World();
    boardCubes.clear();
    const int columns = static_cast<int>(WORLD_WIDTH);
    const int rows = static_cast<int>(WORLD_HEIGHT);
    // Cells are placed in the world's own grid: a cell beyond its columns or rows is left out
    // rather than wrapped onto another row (BoardCheck warned of it).
    const float worldColumns = std::trunc(world.worldSizeInCubes.x);
    const float worldRows = std::trunc(world.worldSizeInCubes.y);
    for (int c = 0; c < columns; c++)
    {
        for (int r = 0; r < rows; r++)
        {
            // Written as a negated test so that a world size that is not a number also leaves the
            // cell out, since comparisons with NaN are false.
            if (!(static_cast<float>(c) < worldColumns && static_cast<float>(r) < worldRows))
            {
                continue;
            }
            FloorPlans::Cell cell = floorPlans.CellGet(level, c, r, BOARD_SIZE);
            JSONValue* cubeTemplate =
                cell.letter ? world.CubeTemplateGet(FloorPlans::CubeNumberGet(level, cell.letter)) : nullptr;
            if (!cubeTemplate)
            {
                continue;
            }
            // Cells are numbered row by row over the world's width, not the board's: in a world 60
            // columns wide, column 5 of row 2 is cell 125.
            const int index = r * static_cast<int>(worldColumns) + c;
            VornCubeOpenGL* cube = new VornCubeOpenGL;
            cube->Init(index, cubeTemplate);
            const float top = GROUND_POSITION;
            const float bottom = GROUND_POSITION - 1.0f;
            // Equal heights at the four upper and the four lower corners give a flat block one
            // unit thick, with its top at GROUND_POSITION.
            cube->VerticesSet(top, top, top, top, bottom, bottom, bottom, bottom);
            // From here the world manager owns the cube and deletes it on request; boardCubes only
            // borrows the pointer.
            world.CubeAdd(cube, index);
            if (cell.interior)
            {
                boardCubes.push_back(cube);
            }
        }
    }
}

void MainGame::BoardObjectsPlace(int count, const int* templates, int templateCount, bool canBeHit)
{
    for (int i = 0; i < count; i++)
    {
        const int baseTemplate = templates[QuibMath::Random(static_cast<unsigned>(templateCount))];
        if (nature.FreeGet().empty())
        {
            return;
        }
        // Draws a random interior cube and returns the middle of its top face: a cube with its
        // origin at 16 and a block size of 8 gives 20.
        auto pick = [this]()
        {
            VornCubeOpenGL* cube = boardCubes[QuibMath::Random(static_cast<unsigned>(boardCubes.size()))];
            const Point2<float> origin = World().CubeOriginGet(cube->gridIndex);
            return Point3<float>(origin.x + BLOCK_SIZE / 2.0f, cube->FaceUpAltitudeGet(),
                                 origin.y + BLOCK_SIZE / 2.0f);
        };
        auto isFree = [this](const Point3<float>& p) { return !CollidesWithNature(p); };
        nature.Spawn(
            [&](NatureObject* object)
            {
                Point3<float> place;
                // The empty test must stay first: pick indexes boardCubes and would have nothing
                // to draw from. Returning false leaves the object idle in its pool.
                if (boardCubes.empty() ||
                    !FreePlace::Find(&place, pick, isFree, canBeHit ? "a flower" : "a rock"))
                {
                    return false;
                }
                object->Init(place, baseTemplate);
                if (!canBeHit)
                {
                    // Written after Init, so that nothing Init sets can override it.
                    object->canBeHit = false;
                }
                return true;
            });
    }
}

// The cubes are only marked for removal and forgotten here, so no pointer in boardCubes outlives
// the cube it points to.
void MainGame::LevelDeinit()
{
    Player::instance.Deinit();
    BoardObjectsRecycle();
    // The world manager deletes the cubes it is asked to remove.
    TableClear(boardCubes, [](VornCubeOpenGL* cube) { cube->removeRequested = true; });
}

bool MainGame::CollidesWithNature(const Point3<float>& p)
{
    for (NatureObject* object : nature.ActiveGet())
    {
        if (SpritePlace::PointInsideCheck(p, object->sprite))
        {
            return true;
        }
    }
    return false;
}

void MainGame::InitBonusSphere()
{
    const Box2<float>& area = playerMovementArea;
    // The area is flat, so its y serves as the world's z. Offsets are whole numbers: a width of 40
    // gives 0 to 39, and the far edge itself is not drawn.
    auto pick = [&area]()
    {
        const float x = area.x + static_cast<float>(QuibMath::Random(static_cast<unsigned>(area.width)));
        const float z = area.y + static_cast<float>(QuibMath::Random(static_cast<unsigned>(area.height)));
        return Point3<float>(x, 0.0f, z);
    };
    auto isFree = [this](const Point3<float>& p)
    { return !CollidesWithNature(p) && !SpritePlace::PointInsideCheck(p, Player::instance.sprite); };
    Point3<float> place;
    // The sphere is null until PoolsInit has made it. When no place is found it is left untouched.
    if (weaponSphere && FreePlace::Find(&place, pick, isFree, "the weapon sphere"))
    {
        weaponSphere->Init(place);
    }
}

// The point is taken as given, with no check for a flower or rock already there, unlike
// BoardObjectsPlace.
void MainGame::NatureRandomAddToWorld(const Point3<float>& p)
{
    // Looks at the two lowest bits: a draw of 8 leaves 0 and makes a rock, while 9, 10 and 11
    // leave 1, 2 and 3 and make flowers.
    const bool flower = (QuibMath::Random() & 3) != 0;
    const int baseTemplate = flower ? FLOWER_SPRITE_TEMPLATE_NUMBER[QuibMath::Random(10)]
                                    : ROCK_SPRITE_TEMPLATE_NUMBER[QuibMath::Random(2)];
    nature.Spawn(
        [&](NatureObject* object)
        {
            object->Init(p, baseTemplate);
            if (!flower)
            {
                object->canBeHit = false;
            }
            return true;
        });
}
} // namespace Velmora
