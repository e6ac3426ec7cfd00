/*
 * Sets up a block of the board and carries out the hits on it. Collide steps kind downwards, from
 * two-hit to breakable and from breakable to floor, and a floor cube ignores further hits. Break
 * turns the same world cube into floor in place, so its grid index stays valid, and then may call
 * BonusDrop, which picks a bonus by how many more balls the board can take.
 */
#include "Cube.h"

#include "GameAccess.h"
#include "GameConstants.h"
#include "MainGame.h"
#include "QuenlowConstants.h"
#include "QuenlowIds.h"
#include "QuibMath.h"
#include "Vorn/VornCubeOpenGL.h"

namespace Velmora
{
namespace
{
const int FLAT_FIRST = 100;
const int FLAT_LAST = 139;
} // namespace

void Cube::Init(int templateNumber, int gridIndex)
{
    kind = QuenlowLevelData::CubeKindGet(templateNumber);
    vornCube = World().CubeAdd(templateNumber, gridIndex);
    if (!vornCube)
    {
        // Not in the world (no template, or outside the grid): nothing can hit it.
        kind = QuenlowLevelData::KIND_FLOOR;
        return;
    }
    const bool flat = templateNumber >= FLAT_FIRST && templateNumber <= FLAT_LAST;
    const float h = flat ? 0.0f : World().cubeSizeInUnits.x;
    // The first four heights are the top corners, the last four the bottom ones; Collide and Break
    // rely on this order when they change the top alone.
    vornCube->VerticesSet(h, h, h, h, 0.0f, 0.0f, 0.0f, 0.0f);
}

void Cube::Collide()
{
    MainGame& game = MainGame::instance;
    switch (kind)
    {
        case QuenlowLevelData::KIND_INDESTRUCTIBLE:
            game.SoundPlay(QuenlowIds::SOUND_INDESTRUCTIBLE_BLOCK, true);
            break;
        case QuenlowLevelData::KIND_TWO_HIT:
            game.SoundPlay(QuenlowIds::SOUND_DOWNGRADE_BLOCK, true);
            kind = QuenlowLevelData::KIND_BREAKABLE;
            if (vornCube)
            {
                float v[8];
                vornCube->VerticesGet(v);
                // Half of the present top at the centre: a block 32 high becomes 16 high, with its
                // bottom heights kept.
                const float half = vornCube->FaceUpAltitudeGet(vornCube->CentreGet()) / 2.0f;
                vornCube->VerticesSet(half, half, half, half, v[4], v[5], v[6], v[7]);
            }
            break;
        case QuenlowLevelData::KIND_BREAKABLE:
            Break();
            break;
        default:
            break;
    }
}

void Cube::Break()
{
    MainGame& game = MainGame::instance;
    game.SoundPlay(QuenlowIds::SOUND_DESTROY_BLOCK, true);
    // Set before the world cube is touched, so another hit in the same chunk finds floor and
    // neither breaks the block nor draws a bonus twice.
    kind = QuenlowLevelData::KIND_FLOOR;
    if (!vornCube)
    {
        return;
    }
    const Point3<float> top = vornCube->CentreGet();
    game.lastBlockPosition = top;
    MainGame::EffectAt(game.blockExplodeEffect, Point3<float>(top.x, QuenlowIds::EFFECT_ALTITUDE, top.z));
    JSONValue* floor = World().CubeTemplateGet(QuenlowLevelData::FloorTemplateGet(game.level.floorType));
    if (floor)
    {
        vornCube->Init(vornCube->gridIndex, floor);
    }
    // Read after Init, which may have changed the heights. The top is flattened even when the
    // level's floor template is missing.
    float v[8];
    vornCube->VerticesGet(v);
    vornCube->VerticesSet(0.0f, 0.0f, 0.0f, 0.0f, v[4], v[5], v[6], v[7]);
    if (static_cast<int>(QuibMath::Random(100)) < game.level.bonusPercentage)
    {
        BonusDrop();
    }
}

void Cube::BonusDrop()
{
    MainGame& game = MainGame::instance;
    const int n = game.BallsOnBoardCount();
    int number = 0;
    // A bonus that adds balls is offered just while its balls fit. Were the maximum 20, nine balls
    // could drop with up to 11 on the board and three with up to 17. The ranges of 16, 15 and 14
    // end at the same number only if the three starting numbers are consecutive, so renumbering
    // the bonuses means checking these counts.
    if (n + 9 <= Constants().BALL_MAX_COUNT)
    {
        number = QuenlowIds::BONUS_NINE_BALLS + static_cast<int>(QuibMath::Random(16));
    }
    else if (n + 3 <= Constants().BALL_MAX_COUNT)
    {
        number = QuenlowIds::BONUS_THREE_BALLS + static_cast<int>(QuibMath::Random(15));
    }
    else
    {
        number = QuenlowIds::BONUS_BAD_BALLS + static_cast<int>(QuibMath::Random(14));
    }
    MainGame::SpriteSpawn(number, vornCube->CentreGet());
}
} // namespace Velmora
