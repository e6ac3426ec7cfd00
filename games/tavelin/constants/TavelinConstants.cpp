#include "TavelinConstants.h"

#include "Debug.h"
#include "FileManager.h"
#include "FloorPlans.h"
#include "JSONValue.h"
#include "TavelinFiles.h"
#include "TavelinIds.h"
#include "Vorn/VornLevelCheck.h"
#include "WholeNumber.h"

#include <iterator>

namespace Velmora
{
const Point3<float> TavelinConstants::OUT_OF_PLAY_POSITION(9999.0f, 9999.0f, 9999.0f);

namespace
{
const float BLOCK = static_cast<float>(FloorPlans::BLOCK_SIZE);
// The ground the board builds: its columns of cubes over every grid row.
const float GROUND_LEFT = FloorPlans::COLUMN_FIRST * BLOCK;
const float GROUND_RIGHT = (FloorPlans::COLUMN_LAST + 1) * BLOCK;
const float GROUND_NEAR = FloorPlans::WORLD_HEIGHT * BLOCK;
// The smallest playing area: a cube wide, and two deep so that the hero's near half is one deep.
const float AREA_WIDTH_MIN = BLOCK;
const float AREA_DEPTH_MIN = 2.0f * BLOCK;
const Box2<float> GAME_AREA_SAFE(24.0f, 104.0f, 104.0f, 104.0f);
const float ACCELERATION_SAFE = 600.0f;
const float DECELERATION_SAFE = 400.0f;
// The longest jump in seconds: the deceleration pulls the hero down, and nothing touches him aloft.
const float JUMP_SECONDS_MAX = 3.0f;
// The longest wait of a state (after a death, before a level-up) and between two shots, in ms.
const float WAIT_MAX = 10000.0f;
const float SHOT_WAIT_MAX = 2000.0f;
// A weapon sphere at least once a minute.
const float SPHERE_WAIT_MAX = 60000.0f;
// The hero's top speed: at least a cube a second, at most a cube in a 16 ms frame, so that no step
// passes a bug or a flower.
const float SPEED_MIN = BLOCK;
const float SPEED_MAX = 500.0f;
} // namespace

std::vector<ConstKey> TavelinConstants::KeysGet()
{
    using namespace ConstTableNames;
    // The walk's animation advances by whole steps of distance x this rate: its bound keeps them
    // within an unsigned.
    const float MAGIC_MAX = 1000.0f;
    std::vector<ConstKey> keys = CameraKeysGet();
    const std::vector<ConstKey> rest = {
        // Checked against the ground and the hero after the table (RulesApply).
        {"GameArea", ConstKind::BOX, POSITIVE, &GAME_AREA, "24|104|104|104"},
        {"GroundPosition", NUMBER, NONE, &GROUND_POSITION},
        {"LevelUpWaitDuration", MS, POSITIVE, &LEVEL_UP_WAIT_DURATION, 2000, 0, WAIT_MAX},
        {"WaitToResetDuration", MS, POSITIVE, &WAIT_TO_RESET_DURATION, 2500, 0, WAIT_MAX},
        {"BoardSize", INTEGER, RANGE, &BOARD_SIZE, FloorPlans::BOARD_SIZE_MAX, 1, FloorPlans::BOARD_SIZE_MAX},
        {"BonusWaitDuration", MS, POSITIVE, &BONUS_APPEAR_WAIT_DURATION, 15000, 0, SPHERE_WAIT_MAX},
        {"PlayerAcceleration", NUMBER, POSITIVE, &PLAYER_ACCELERATION, ACCELERATION_SAFE},
        {"PlayerDeceleration", NUMBER, POSITIVE, &PLAYER_DECELERATION, DECELERATION_SAFE},
        {"PlayerMaxVelocity", NUMBER, RANGE, &PLAYER_MAX_VELOCITY, 60, SPEED_MIN, SPEED_MAX},
        {"PlayerJumpVelocity", NUMBER, POSITIVE, &PLAYER_JUMP_VELOCITY, 90},
        {"PlayerAnimationMagic", NUMBER, POSITIVE, &PLAYER_ANIMATION_MAGIC, 30, 0, MAGIC_MAX},
        {"PlayerStartingPosition", POINT, NONE, &PLAYER_STARTING_POSITION},
        {"PlayerShootWaitDuration", MS, POSITIVE, &PLAYER_SHOOT_WAIT_DURATION_MAX, 250, 0, SHOT_WAIT_MAX},
        {"PlayerJumpsPerLevel", INTEGER, RANGE, &PLAYER_JUMPS_PER_LEVEL, 3, 0, 1000},
        {"PlayerScoreScroll", NUMBER, POSITIVE, &PLAYER_SCORE_SCROLL, 0.5},
        {"PlayerScoreScaleRate", NUMBER, POSITIVE, &PLAYER_SCORE_SCALE_RATE, 0.002},
        {"PlayerScoreMaximumScaleOffset", NUMBER, POSITIVE, &PLAYER_SCORE_MAXIMUM_SCALE_OFFSET, 0.25},
        {TavelinFiles::FONT_KEYS[0], TEXT, NONE, &GAME_FONT},
        {"TextTransition", ConstKind::MEMBER, NONE, &TEXT_TRANSITION},
        {"LevelData", ConstKind::MEMBER, NONE, &LEVEL_DATA},
    };
    keys.insert(keys.end(), rest.begin(), rest.end());
    return keys;
}

int TavelinConstants::RulesApply(JSONValue*)
{
    // The start is checked against the area as mended.
    const int area = GameAreaApply();
    return area + StartApply() + MovementApply() + LevelDataApply();
}

int TavelinConstants::LevelDataApply()
{
    // A missing key was warned by the table.
    if (!LEVEL_DATA)
    {
        return 0;
    }
    return WorldCountApply() + FloorsApply();
}

int TavelinConstants::FloorsApply()
{
    const int worlds = LEVEL_DATA->ArrayCheck() ? LEVEL_DATA->SizeGet() : 0;
    int faults = 0;
    for (int w = 0; w < worlds && w < FloorPlans::WORLDS_MAX; w++)
    {
        const std::string fault = FloorPlans::FloorFaultGet(LEVEL_DATA->Get(w), BOARD_SIZE);
        if (!fault.empty())
        {
            WarningPrintf("Constant \"LevelData/%i/Floor\" %s; world %i's board stays empty where the floor "
                          "gives no cell.\n",
                          w, fault.c_str(), w + 1);
            faults++;
        }
    }
    return faults;
}

int TavelinConstants::WorldCountApply()
{
    const int worlds = LEVEL_DATA->ArrayCheck() ? LEVEL_DATA->SizeGet() : -1;
    if (worlds < 0)
    {
        WarningPrintf(
            "Constant \"LevelData\" is not an array of worlds; the game plays %i, which stay empty.\n",
            WORLDS_USED);
    }
    else if (worlds < WORLDS_USED)
    {
        WarningPrintf("Constant \"LevelData\" holds %i world%s; the game plays %i, the others stay empty.\n",
                      worlds, worlds == 1 ? "" : "s", WORLDS_USED);
    }
    else if (worlds > FloorPlans::WORLDS_MAX)
    {
        WarningPrintf("Constant \"LevelData\" holds %i worlds; only the first %i are read.\n", worlds,
                      FloorPlans::WORLDS_MAX);
    }
    else
    {
        return 0;
    }
    return 1;
}

int TavelinConstants::Check(JSONValue* document)
{
    TavelinConstants scratch;
    int faults = scratch.ReadAll(document);
    FloorPlans plans;
    plans.Read(scratch.LEVEL_DATA);
    VornLevelCheck::Shape shape;
    // The board is built in Vorn level 1, the game's only one.
    if (theFiles && VornLevelCheck::ShapeLoad(theFiles, 1, &shape))
    {
        faults +=
            BoardCheck(plans, scratch.BOARD_SIZE, shape.definition,
                       Point2<float>(static_cast<float>(shape.columns), static_cast<float>(shape.rows)));
        shape.definition->Deinit();
        delete shape.definition;
    }
    return faults + SpriteTemplatesCheck();
}

int TavelinConstants::SpriteTemplatesCheck()
{
    // The world sprites the game makes in play, by their ids.
    std::vector<int> made(std::begin(TavelinIds::FLOWER_SPRITE_TEMPLATE_NUMBER),
                          std::end(TavelinIds::FLOWER_SPRITE_TEMPLATE_NUMBER));
    made.insert(made.end(), std::begin(TavelinIds::ROCK_SPRITE_TEMPLATE_NUMBER),
                std::end(TavelinIds::ROCK_SPRITE_TEMPLATE_NUMBER));
    made.insert(made.end(), std::begin(TavelinIds::SPIDER_SPRITE_TEMPLATES),
                std::end(TavelinIds::SPIDER_SPRITE_TEMPLATES));
    made.insert(made.end(), std::begin(TavelinIds::WASP_SPRITE_TEMPLATES),
                std::end(TavelinIds::WASP_SPRITE_TEMPLATES));
    made.push_back(TavelinIds::ROACH_SPRITE_TEMPLATES);
    made.push_back(TavelinIds::SIDE_ROACH_SPRITE_TEMPLATES);
    return VornLevelCheck::SpriteTemplatesMadeCheck(theFiles, made.data(), static_cast<int>(made.size()));
}

int TavelinConstants::BoardCheck(const FloorPlans& plans, int boardSize, JSONValue* definition,
                                 const Point2<float>& worldSize)
{
    if (!definition)
    {
        return 0;
    }
    int faults = 0;
    JSONValue* cubes = definition->Get("VornCubeTemplates");
    // A cube template by Number, as the world manager finds it.
    const auto templateFound = [cubes](int number)
    {
        for (int i = 0; i < cubes->SizeGet(); i++)
        {
            JSONValue* element = cubes->Get(i);
            if (element->Get("Number")->_valueType == JSONValue::TYPE_NUMBER &&
                WholeNumber::IntRead(element->Get("Number"), "Number") == number)
            {
                return true;
            }
        }
        return false;
    };
    for (int w = 1; w <= plans.worldCount; w++)
    {
        bool warned[256] = {};
        for (int r = 0; r < FloorPlans::WORLD_HEIGHT; r++)
        {
            for (int c = 0; c < FloorPlans::WORLD_WIDTH; c++)
            {
                const unsigned char letter =
                    static_cast<unsigned char>(plans.CellGet(w, c, r, boardSize).letter);
                if (letter == 0 || warned[letter] || templateFound(FloorPlans::CubeNumberGet(w, letter)))
                {
                    continue;
                }
                warned[letter] = true;
                faults++;
                WarningPrintf("World %i: no cube template %i for the floor letter '%c'; no cube is placed.\n",
                              w, FloorPlans::CubeNumberGet(w, letter), letter);
            }
        }
    }
    const float columns = static_cast<float>(FloorPlans::COLUMN_LAST + 1);
    const float rows = static_cast<float>(FloorPlans::WORLD_HEIGHT);
    // Without a world (its level did not load) there is nothing to compare.
    if (worldSize.x < 1.0f || (worldSize.x >= columns && worldSize.y >= rows))
    {
        return faults;
    }
    WarningPrintf("Level 1's \"WorldSizeInCubes\" is \"%.10g|%.10g\"; the board needs %.10g|%.10g: the cells "
                  "outside the world are not placed.\n",
                  static_cast<double>(worldSize.x), static_cast<double>(worldSize.y),
                  static_cast<double>(columns), static_cast<double>(rows));
    return faults + 1;
}

int TavelinConstants::GameAreaApply()
{
    const Box2<float>& a = GAME_AREA;
    const bool fits = a.x >= GROUND_LEFT && a.x + a.width <= GROUND_RIGHT && a.y >= 0.0f &&
                      a.y + a.height <= GROUND_NEAR && a.width >= AREA_WIDTH_MIN &&
                      a.height >= AREA_DEPTH_MIN;
    if (fits)
    {
        return 0;
    }
    WarningPrintf("Constant \"GameArea\" is \"%.7g|%.7g|%.7g|%.7g\"; it must lie on the ground (x from %.7g "
                  "to %.7g, z from 0 to %.7g) and be at least %.7g wide and %.7g deep: it reads as "
                  "\"%.7g|%.7g|%.7g|%.7g\".\n",
                  static_cast<double>(a.x), static_cast<double>(a.y), static_cast<double>(a.width),
                  static_cast<double>(a.height), static_cast<double>(GROUND_LEFT),
                  static_cast<double>(GROUND_RIGHT), static_cast<double>(GROUND_NEAR),
                  static_cast<double>(AREA_WIDTH_MIN), static_cast<double>(AREA_DEPTH_MIN),
                  static_cast<double>(GAME_AREA_SAFE.x), static_cast<double>(GAME_AREA_SAFE.y),
                  static_cast<double>(GAME_AREA_SAFE.width), static_cast<double>(GAME_AREA_SAFE.height));
    GAME_AREA = GAME_AREA_SAFE;
    return 1;
}

int TavelinConstants::StartApply()
{
    // The hero moves only within the area's near half and stands on the ground: a start elsewhere
    // never moves (or floats out of every bug's reach).
    const float left = GAME_AREA.x;
    const float right = GAME_AREA.x + GAME_AREA.width;
    const float far = GAME_AREA.y + GAME_AREA.height / 2.0f;
    const float near = GAME_AREA.y + GAME_AREA.height;
    const Point3<float>& p = PLAYER_STARTING_POSITION;
    if (p.x >= left && p.x < right && p.z >= far && p.z < near && p.y <= GROUND_POSITION + BLOCK)
    {
        return 0;
    }
    const Point3<float> used((left + right) / 2.0f, GROUND_POSITION, (far + near) / 2.0f);
    WarningPrintf(
        "Constant \"PlayerStartingPosition\" is \"%.7g|%.7g|%.7g\"; it must lie in the near half of "
        "\"GameArea\" (x from %.7g to %.7g, z from %.7g to %.7g), at most %.7g above "
        "\"GroundPosition\": it reads as \"%.7g|%.7g|%.7g\".\n",
        static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z),
        static_cast<double>(left), static_cast<double>(right), static_cast<double>(far),
        static_cast<double>(near), static_cast<double>(BLOCK), static_cast<double>(used.x),
        static_cast<double>(used.y), static_cast<double>(used.z));
    PLAYER_STARTING_POSITION = used;
    return 1;
}

int TavelinConstants::MovementApply()
{
    int faults = 0;
    // The friction comes off before the thrust goes on: a thrust no stronger never gathers speed.
    faults += ConstReader::AboveMend("PlayerAcceleration", &PLAYER_ACCELERATION, "PlayerDeceleration",
                                     &PLAYER_DECELERATION, ACCELERATION_SAFE, DECELERATION_SAFE,
                                     "the hero gathers speed");
    // Aloft, the deceleration is the hero's gravity.
    const float jumpMax = PLAYER_DECELERATION * JUMP_SECONDS_MAX / 2.0f;
    if (PLAYER_JUMP_VELOCITY > jumpMax)
    {
        WarningPrintf(
            "Constant \"PlayerJumpVelocity\" is %.7g; against \"PlayerDeceleration\" %.7g a jump would "
            "last %.7g s, above %.7g: it reads as %.7g.\n",
            static_cast<double>(PLAYER_JUMP_VELOCITY), static_cast<double>(PLAYER_DECELERATION),
            2.0 * static_cast<double>(PLAYER_JUMP_VELOCITY) / static_cast<double>(PLAYER_DECELERATION),
            static_cast<double>(JUMP_SECONDS_MAX), static_cast<double>(jumpMax));
        PLAYER_JUMP_VELOCITY = jumpMax;
        faults++;
    }
    return faults;
}
} // namespace Velmora
