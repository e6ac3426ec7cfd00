/*
 * Changes a game cube by giving its cell a world cube of another template. Upgrade and Downgrade
 * look the current type up in a table and pass the row's step, a signed score and a sound to Step,
 * which runs Init again on the same cell with the new template number. Init works out shadowed,
 * type and done afresh each time, so they follow from the template and the left neighbour.
 */
#include "Cube.h"

#include "GameAccess.h"
#include "GameConstants.h"
#include "MainGame.h"
#include "Player.h"
#include "RastivaConstants.h"
#include "RastivaIds.h"
#include "RastivaLevelData.h"
#include "Vorn/VornCubeOpenGL.h"

namespace Velmora
{
namespace
{
// What a landing or a stuck red enemy does to a cube of a type: the template step, the score
// constant and the sound. A type without a row changes nothing.
enum ScoreKind
{
    SCORE_BOX_1,
    SCORE_BOX_2,
    SCORE_STAR,
    SCORE_BULB
};
struct CubeStep
{
    int type;
    int step;
    ScoreKind score;
    int sound;
};

const CubeStep UPGRADES[] = {
    {1, 10, SCORE_BOX_1, RastivaIds::SOUND_CUBE_UPGRADE},
    {2, 8, SCORE_BOX_2, RastivaIds::SOUND_CUBE_UPGRADE},
    {3, 6, SCORE_STAR, RastivaIds::SOUND_CUBE_HALF_UPGRADE},
    {4, 9, SCORE_BULB, RastivaIds::SOUND_CUBE_UPGRADE},
    {9, 3, SCORE_STAR, RastivaIds::SOUND_CUBE_UPGRADE},
    // A lit bulb is switched off by the next landing.
    {13, -9, SCORE_BULB, RastivaIds::SOUND_CUBE_DOWNGRADE},
};
// Takes the filling steps back: landings bring a star from 3 to 9 to 12 (+6, +3), and these rows
// return it from 12 to 9 to 3 (-3, -6). The unfilled types 1 to 4 have no row and stay as they
// are.
const CubeStep DOWNGRADES[] = {
    {9, -6, SCORE_STAR, RastivaIds::SOUND_CUBE_DOWNGRADE},
    {10, -8, SCORE_BOX_2, RastivaIds::SOUND_CUBE_DOWNGRADE},
    {11, -10, SCORE_BOX_1, RastivaIds::SOUND_CUBE_DOWNGRADE},
    {12, -3, SCORE_STAR, RastivaIds::SOUND_CUBE_DOWNGRADE},
    {13, -9, SCORE_BULB, RastivaIds::SOUND_CUBE_DOWNGRADE},
};

template <size_t N>
const CubeStep* StepFind(const CubeStep (&table)[N], int type)
{
    for (const CubeStep& row : table)
    {
        if (row.type == type)
        {
            return &row;
        }
    }
    return nullptr;
}

// The tables hold a kind and not a number because the scores are read from the constants at run
// time.
int ScoreGet(ScoreKind kind)
{
    switch (kind)
    {
        case SCORE_BOX_1:
            return Constants().FILLED_BOX_SCORE_1;
        case SCORE_BOX_2:
            return Constants().FILLED_BOX_SCORE_2;
        case SCORE_STAR:
            return Constants().FILLED_STAR_SCORE;
        case SCORE_BULB:
            return Constants().FILLED_BULB_SCORE;
    }
    return 0;
}
} // namespace

void Cube::Init(int templateNumber, int index, float topAltitude, float bottomAltitude)
{
    VornManagerOpenGL& world = World();
    gridIndex = index;
    top = topAltitude;
    bottom = bottomAltitude;
    // A cube in column 0 compares with the last cell of the row before.
    VornCubeCommon* left = world.CubeGet(gridIndex - 1);
    // Only a strictly higher neighbour casts a shadow; an empty cell on the left counts as none.
    shadowed = left && left->FaceUpAltitudeGet() > top;
    const int used = shadowed ? templateNumber + RastivaLevelData::SHADOWED_STEP : templateNumber;
    type = RastivaLevelData::CubeTypeGet(used);
    done = RastivaLevelData::DoneCheck(type);
    vornCube = world.CubeAdd(used, gridIndex);
    if (vornCube)
    {
        vornCube->VerticesSet(top, top, top, top, bottom, bottom, bottom, bottom);
    }
}

int Cube::UpgradeStepGet(int type)
{
    const CubeStep* row = StepFind(UPGRADES, type);
    return row ? row->step : 0;
}

int Cube::DowngradeStepGet(int type)
{
    const CubeStep* row = StepFind(DOWNGRADES, type);
    return row ? row->step : 0;
}

void Cube::Upgrade()
{
    if (const CubeStep* row = StepFind(UPGRADES, type))
    {
        // The sign follows the step: a bulb of type 4 (+9) earns its score, and at type 13 (-9) it
        // loses the same amount.
        Step(row->step, row->step > 0 ? ScoreGet(row->score) : -ScoreGet(row->score), row->sound);
    }
}

void Cube::Downgrade()
{
    if (const CubeStep* row = StepFind(DOWNGRADES, type))
    {
        Step(row->step, -ScoreGet(row->score), row->sound);
    }
}

void Cube::Step(int step, int score, int sound)
{
    if (!vornCube)
    {
        return;
    }
    int next = vornCube->templateNumber + step;
    Player::instance.rolling.score += score;
    MainGame::instance.SoundPlay(sound, true);
    // Init adds the shadow step itself, so it must come off first or it would count twice.
    // Shadowed template 121 with step 10 gives 131, then 11 here, and Init makes it 131 again if
    // the left neighbour is still higher.
    if (shadowed)
    {
        next -= RastivaLevelData::SHADOWED_STEP;
    }
    Init(next, gridIndex, top, bottom);
}
} // namespace Velmora
