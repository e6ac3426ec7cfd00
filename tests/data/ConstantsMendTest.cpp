// Every game's constants hold only values its rules can use, whatever a player or a modder writes:
// every number, point and box entry of each game's table (and of its level records) is set at once
// to one hostile value after another in a copy of the game's constants, and after the read every
// stored value keeps its entry's bounds. Then the crafted sets of the faults once found: each reads
// as a safe value, with one warning naming the key and the value.
#include "CorvathConstants.h"
#include "DusmereConstants.h"
#include "FileManagerStdio.h"
#include "GameDataTestSupport.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "Memory.h"
#include "PellivarConstants.h"
#include "QuenlowConstants.h"
#include "QuenlowLevelData.h"
#include "RastivaConstants.h"
#include "RastivaLevelData.h"
#include "SelvaneConstants.h"
#include "TavelinConstants.h"
#include "TestSupport.h"
#include "UmbrithConstants.h"
#include "UmbrithLevelData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// A value a document may hold where a number, a point or a box is read.
struct Hostile
{
    double number;
    const char* text; // set instead of the number when not null
};

const Hostile HOSTILES[] = {
    {std::nan(""), nullptr},
    {-1.0, nullptr},
    {0.0, nullptr},
    {0.5, nullptr},
    {-0.5, nullptr},
    {1e39, nullptr},
    {-1e39, nullptr},
    {2147483648.0, nullptr},
    {1e12, nullptr},
    {0.0, "word"},
    {0.0, "nan|nan|nan|nan|nan|nan"},
    {0.0, "1e39|1|1|1|1|1"},
    {0.0, "-1|-1|-1|-1|-1|-1"},
    {0.0, "2e6|0|0|0|0|0"},
    {0.0, "1|1"},
};

// A game's constants document as shipped (the project's data folder), loaded and kept.
class ConstantsMendTest : public ::testing::Test
{
protected:
    void SetUp() override { QuibMemoryInit(); }
    void TearDown() override { documents.Release(); }
    JSONValue* ShippedLoad(const char* game)
    {
        FileManagerStdio files;
        EXPECT_TRUE(files.Init((std::string(VELMORA_SOURCE_DIR) + "/data/" + game + "/Scripts").c_str()));
        return documents.Keep(parser.Load("Consts", &files, HEAP_DEFAULT, HEAP_TEMP));
    }
    // For each hostile value, every number, point and box entry of keys() found in a fresh copy of
    // the game's document takes it; read() reads the copy into the record that keys() points into;
    // then every entry must hold a usable value. An empty and a null document likewise.
    void EveryStoredValueUsableExpect(const char* game, const std::function<std::vector<ConstKey>()>& keys,
                                      const std::function<void(JSONValue*)>& read)
    {
        AlertRecorder quiet;
        for (const Hostile& hostile : HOSTILES)
        {
            JSONValue* document = ShippedLoad(game);
            ASSERT_NE(document, nullptr) << game;
            for (const ConstKey& entry : keys())
            {
                JSONValue* member = document->PathGet(entry.key);
                if (!member || entry.kind == ConstKind::TEXT || entry.kind == ConstKind::MEMBER)
                {
                    continue;
                }
                if (hostile.text)
                {
                    member->Set(hostile.text);
                }
                else
                {
                    member->Set(hostile.number);
                }
            }
            read(document);
            UsableExpect(keys(), hostile.text ? hostile.text : std::to_string(hostile.number));
        }
        JSONValue empty;
        empty.Init(HEAP_DEFAULT);
        empty.ObjectSet();
        read(&empty);
        UsableExpect(keys(), "an empty document");
        empty.Deinit();
        read(nullptr);
        UsableExpect(keys(), "no document");
    }
    static void UsableExpect(const std::vector<ConstKey>& table, const std::string& what)
    {
        for (const ConstKey& entry : table)
        {
            EXPECT_TRUE(ConstReader::StoredUsableCheck(entry)) << entry.key << " after " << what;
        }
    }
    template <class Record>
    void RecordExpect(const char* game)
    {
        SCOPED_TRACE(game);
        Record record;
        EveryStoredValueUsableExpect(
            game, [&record]() { return record.KeysGet(); }, [&record](JSONValue* d) { record.ReadAll(d); });
    }
    template <class Level>
    void LevelExpect(const char* game)
    {
        SCOPED_TRACE(std::string(game) + " level");
        Level level;
        EveryStoredValueUsableExpect(
            game, [&level]() { return level.KeysGet(0); }, [&level](JSONValue* d) { level.Read(d, 0); });
    }

    JSONParser parser;
    TestSupport::KeptDocuments documents;
};

TEST_F(ConstantsMendTest, EveryGameStoresOnlyValuesItsRulesCanUse)
{
    RecordExpect<TavelinConstants>("tavelin");
    RecordExpect<CorvathConstants>("corvath");
    RecordExpect<DusmereConstants>("dusmere");
    RecordExpect<PellivarConstants>("pellivar");
    RecordExpect<QuenlowConstants>("quenlow");
    RecordExpect<RastivaConstants>("rastiva");
    RecordExpect<SelvaneConstants>("selvane");
    RecordExpect<UmbrithConstants>("umbrith");
    LevelExpect<QuenlowLevelData>("quenlow");
    LevelExpect<RastivaLevelData>("rastiva");
    LevelExpect<UmbrithLevelData>("umbrith");
}

// One crafted change to a game's shipped constants: the key's new value (a JSON number or a
// text), what the record then holds, and the warning.
struct Craft
{
    const char* key;
    double number;
    const char* text; // instead of the number when not null
    const char* warning;
};

void CraftApply(JSONValue* document, const Craft& craft)
{
    JSONValue* member = document->PathGet(craft.key);
    ASSERT_NE(member, nullptr) << craft.key;
    if (craft.text)
    {
        member->Set(craft.text);
    }
    else
    {
        member->Set(craft.number);
    }
}

// The record read from the document, with the warnings it gave.
template <class Record>
std::string RecordRead(JSONValue* document, Record& record)
{
    LogRecorder log;
    log.Start();
    record.ReadAll(document);
    const std::string warnings = log.Take();
    log.Stop();
    return warnings;
}

// Reads a document into a Record, with the warnings it gave; true when holds(record).
template <class Record>
std::function<bool(JSONValue*, std::string*)> Holding(bool (*holds)(const Record&))
{
    return [holds](JSONValue* document, std::string* warnings)
    {
        Record record;
        *warnings = RecordRead(document, record);
        return holds(record);
    };
}

TEST_F(ConstantsMendTest, TheFaultsOnceFoundReadAsSafeValues)
{
    struct Case
    {
        const char* game;
        Craft craft;
        // Reads the crafted document; true when the record holds what the rules can use.
        std::function<bool(JSONValue*, std::string*)> check;
    };
    const Case cases[] = {
        // A negative pool size ended the first level with an uncaught length_error.
        {"pellivar",
         {"BubblePoolSize", -4, nullptr,
          "Constant \"BubblePoolSize\" is -4; it must lie from 1 to 1000: it reads as 1."},
         Holding<PellivarConstants>([](const PellivarConstants& r) { return r.BUBBLE_POOL_SIZE == 1; })},
        {"pellivar",
         {"BackgroundBubblePoolSize", -4, nullptr, "it must lie from 0 to 1000: it reads as 0."},
         Holding<PellivarConstants>([](const PellivarConstants& r)
                                    { return r.BACKGROUND_BUBBLE_POOL_SIZE == 0; })},
        // The fade began at the level end's first slice; the warning said there was none.
        {"pellivar",
         {"FadeOutDuration", 99999, nullptr,
          "Constant \"FadeOutDuration\" is 99999, above \"LevelEndDuration\" 2800; it reads as 2800: the "
          "level's "
          "end fades out over its whole length."},
         Holding<PellivarConstants>([](const PellivarConstants& r)
                                    { return r.FADE_OUT_DURATION == r.LEVEL_END_DURATION; })},
        // A negative rate made the walk's frame count a negative float converted to unsigned.
        {"pellivar",
         {"PlayerAnimationMagic", -14, nullptr, "it must be above 0: it reads as 14."},
         Holding<PellivarConstants>([](const PellivarConstants& r)
                                    { return r.PLAYER_ANIMATION_MAGIC == 14.0f; })},
        {"tavelin",
         {"PlayerAnimationMagic", -30, nullptr, "it must be above 0: it reads as 30."},
         Holding<TavelinConstants>([](const TavelinConstants& r)
                                   { return r.PLAYER_ANIMATION_MAGIC == 30.0f; })},
        // A negative scroll made the shown score fall for ever and then convert to int.
        {"tavelin",
         {"PlayerScoreScroll", -0.5, nullptr, "Constant \"PlayerScoreScroll\" is -0.5; it must be above 0"},
         Holding<TavelinConstants>([](const TavelinConstants& r) { return r.PLAYER_SCORE_SCROLL == 0.5f; })},
        // A hop of 17 minutes: the player could not move in a level's time.
        {"rastiva",
         {"PlayerMovementDuration", 1e6, nullptr,
          "Constant \"PlayerMovementDuration\" is 1000000; it must be at most 2000: it reads as 300."},
         Holding<RastivaConstants>([](const RastivaConstants& r)
                                   { return r.PLAYER_MOVEMENT_DURATION == 300; })},
        // Camera flights that held the level still for 17 minutes at its start and end.
        {"rastiva",
         {"CameraFlyinDuration", 1e6, nullptr,
          "Constant \"CameraFlyinDuration\" is 1000000; it must be at most 10000: it reads as 2400."},
         Holding<RastivaConstants>([](const RastivaConstants& r)
                                   { return r.CAMERA_FLYIN_DURATION == 2400; })},
        {"rastiva",
         {"CameraFlyoutDuration", 1e6, nullptr, "it must be at most 10000: it reads as 2000."},
         Holding<RastivaConstants>([](const RastivaConstants& r)
                                   { return r.CAMERA_FLYOUT_DURATION == 2000; })},
        // NPCs that hung over the start for 17 minutes, or hopped as long.
        {"rastiva",
         {"NPCInitTime", 1e6, nullptr,
          "Constant \"NPCInitTime\" is 1000000; it must be at most 2000: it reads as 900."},
         Holding<RastivaConstants>([](const RastivaConstants& r) { return r.NPC_INIT_TIME == 900; })},
        {"rastiva",
         {"NPCTransitionDurationFast", 1e6, nullptr, "it must be at most 2000: it reads as 380."},
         Holding<RastivaConstants>([](const RastivaConstants& r)
                                   { return r.NPC_TRANSITION_DURATION_FAST == 380; })},
        // An NPC falling off the landscape rose for hours instead and was never retired.
        {"rastiva",
         {"NPCFallStartVelocity", 1e6, nullptr,
          "Constant \"NPCFallStartVelocity\" is 1000000; it must lie from -1000000 to 50: it reads as 50."},
         Holding<RastivaConstants>([](const RastivaConstants& r)
                                   { return r.NPC_FALL_START_VELOCITY == 50.0f; })},
        // A camera constant beyond float range.
        {"umbrith",
         {"CameraOffset", 0, "1e39|230|280",
          "Constant \"CameraOffset\" is \"1e39|230|280\"; each of its numbers"},
         Holding<UmbrithConstants>(
             [](const UmbrithConstants& r) {
                 return std::isfinite(r.CAMERA_OFFSET.x) &&
                        std::fabs(r.CAMERA_OFFSET.x) <= ConstReader::VALUE_MAX;
             })},
        // 0 never counted the time down: the bonus never ended, its sound played every frame.
        {"umbrith",
         {"PlayerTimeBonusIncrement", 0, nullptr,
          "Constant \"PlayerTimeBonusIncrement\" is 0; it must be above 0: it reads as 15."},
         Holding<UmbrithConstants>([](const UmbrithConstants& r)
                                   { return r.PLAYER_TIME_BONUS_INCREMENT == 15; })},
        // A negative cap divided by a zero speed in the paddle's speed cap; a cap of 1e-6 and an
        // acceleration of 1e-6 left the paddle standing.
        {"quenlow",
         {"PlayerMaxVelocity", -440, nullptr, "it must lie from 100 to 1000000: it reads as 100."},
         Holding<QuenlowConstants>([](const QuenlowConstants& r)
                                   { return r.PLAYER_MAX_VELOCITY == 100.0f; })},
        {"quenlow",
         {"PlayerMaxVelocity", 1e-6, nullptr,
          "Constant \"PlayerMaxVelocity\" is 1e-06; it must lie from 100 to 1000000: it reads as 100."},
         Holding<QuenlowConstants>([](const QuenlowConstants& r)
                                   { return r.PLAYER_MAX_VELOCITY == 100.0f; })},
        {"quenlow",
         {"PlayerMovementAcceleration", 1e-6, nullptr,
          "Constant \"PlayerMovementAcceleration\" is 1e-06; it must lie from 100 to 1000000: it reads as "
          "100."},
         Holding<QuenlowConstants>([](const QuenlowConstants& r)
                                   { return r.PLAYER_MOVEMENT_ACCELERATION == 100.0f; })},
        // Camera flights and bonus states of 17 minutes held the play: no input in a flight, balls
        // standing in the freeze, blocks unbreakable by bad balls.
        {"quenlow",
         {"CameraFlyinDuration", 1e6, nullptr,
          "Constant \"CameraFlyinDuration\" is 1000000; it must be at most 10000: it reads as 2400."},
         Holding<QuenlowConstants>([](const QuenlowConstants& r)
                                   { return r.CAMERA_FLYIN_DURATION == 2400u; })},
        {"quenlow",
         {"CameraDeathDuration", 1e6, nullptr, "it must be at most 10000: it reads as 2000."},
         Holding<QuenlowConstants>([](const QuenlowConstants& r)
                                   { return r.CAMERA_DEATH_DURATION == 2000u; })},
        {"quenlow",
         {"CameraFlyoutDuration", 1e6, nullptr, "it must be at most 10000: it reads as 2000."},
         Holding<QuenlowConstants>([](const QuenlowConstants& r)
                                   { return r.CAMERA_FLYOUT_DURATION == 2000u; })},
        {"quenlow",
         {"BonusFreezeStateTime", 1e6, nullptr,
          "Constant \"BonusFreezeStateTime\" is 1000000; it must be at most 30000: it reads as 5000."},
         Holding<QuenlowConstants>([](const QuenlowConstants& r)
                                   { return r.BONUS_FREEZE_STATE_TIME == 5000u; })},
        {"quenlow",
         {"BonusBadStateTime", 1e6, nullptr, "it must be at most 30000: it reads as 8000."},
         Holding<QuenlowConstants>([](const QuenlowConstants& r)
                                   { return r.BONUS_BAD_STATE_TIME == 8000u; })},
        // The aliens' places converted a NaN edge to int.
        {"corvath",
         {"PlayerWarpBoundaryLeft", std::nan(""), nullptr,
          "Constant \"PlayerWarpBoundaryLeft\" is nan; it must lie from -1000000 to 1000000: it reads as "
          "384."},
         Holding<CorvathConstants>(
             [](const CorvathConstants& r)
             { return r.PLAYER_WARP_BOUNDARY_LEFT == 384.0f && r.PLAYER_WARP_BOUNDARY_RIGHT == 2304.0f; })},
        {"corvath",
         {"PlayerWarpBoundaryRight", -5000, nullptr,
          "Constant \"PlayerWarpBoundaryRight\" is -5000, not above \"PlayerWarpBoundaryLeft\" 384; they "
          "read as 2304 and 384: the ship warps between those edges."},
         Holding<CorvathConstants>(
             [](const CorvathConstants& r)
             { return r.PLAYER_WARP_BOUNDARY_LEFT == 384.0f && r.PLAYER_WARP_BOUNDARY_RIGHT == 2304.0f; })},
        {"corvath",
         {"PlayerWarpBoundaryLeft", 1e12, nullptr, "it must lie from -1000000 to 1000000: it reads as 384."},
         Holding<CorvathConstants>([](const CorvathConstants& r)
                                   { return r.PLAYER_WARP_BOUNDARY_LEFT == 384.0f; })},
    };
    // Values that locked or froze Tavelin and Corvath: a playing area the hero cannot move in, a
    // start outside it, waits of minutes, speeds at which nothing moves or every step passes its
    // target, thrust the friction eats, a jump that never lands, shots that keep the pool dry,
    // saucers out of reach.
    const Case lockCases[] = {
        {"tavelin",
         {"GameArea", 0, "0|0|1e-6|1e-6",
          "Constant \"GameArea\" is \"0|0|1e-06|1e-06\"; it must lie on the ground (x from 24 to 128, z from "
          "0 "
          "to 320) and be at least 8 wide and 16 deep: it reads as \"24|104|104|104\"."},
         Holding<TavelinConstants>([](const TavelinConstants& r)
                                   { return r.GAME_AREA == Box2<float>(24.0f, 104.0f, 104.0f, 104.0f); })},
        {"tavelin",
         {"GameArea", 0, "0|104|200|104",
          "Constant \"GameArea\" is \"0|104|200|104\"; it must lie on the ground"},
         Holding<TavelinConstants>([](const TavelinConstants& r) { return r.GAME_AREA.x == 24.0f; })},
        {"tavelin",
         {"PlayerStartingPosition", 0, "0|0|0",
          "Constant \"PlayerStartingPosition\" is \"0|0|0\"; it must lie in the near half of \"GameArea\" (x "
          "from 24 to 128, z from 156 to 208), at most 8 above \"GroundPosition\": it reads as "
          "\"76|0|182\"."},
         Holding<TavelinConstants>(
             [](const TavelinConstants& r)
             { return r.PLAYER_STARTING_POSITION == Point3<float>(76.0f, 0.0f, 182.0f); })},
        {"tavelin",
         {"WaitToResetDuration", 1e6, nullptr,
          "Constant \"WaitToResetDuration\" is 1000000; it must be at most 10000: it reads as 2500."},
         Holding<TavelinConstants>([](const TavelinConstants& r)
                                   { return r.WAIT_TO_RESET_DURATION == 2500; })},
        {"tavelin",
         {"CameraFlyinDuration", 1e6, nullptr, "it must be at most 10000: it reads as 2400."},
         Holding<TavelinConstants>([](const TavelinConstants& r)
                                   { return r.CAMERA_FLYIN_DURATION == 2400; })},
        {"tavelin",
         {"PlayerShootWaitDuration", 1e6, nullptr, "it must be at most 2000: it reads as 250."},
         Holding<TavelinConstants>([](const TavelinConstants& r)
                                   { return r.PLAYER_SHOOT_WAIT_DURATION_MAX == 250; })},
        {"tavelin",
         {"PlayerMaxVelocity", 1e-6, nullptr, "it must lie from 8 to 500: it reads as 8."},
         Holding<TavelinConstants>([](const TavelinConstants& r) { return r.PLAYER_MAX_VELOCITY == 8.0f; })},
        {"tavelin",
         {"PlayerMaxVelocity", 1e6, nullptr, "it must lie from 8 to 500: it reads as 500."},
         Holding<TavelinConstants>([](const TavelinConstants& r)
                                   { return r.PLAYER_MAX_VELOCITY == 500.0f; })},
        {"tavelin",
         {"PlayerAcceleration", 1e-6, nullptr,
          "Constant \"PlayerAcceleration\" is 1e-06, not above \"PlayerDeceleration\" 400; they read as 600 "
          "and "
          "400"},
         Holding<TavelinConstants>([](const TavelinConstants& r)
                                   { return r.PLAYER_ACCELERATION == 600.0f; })},
        {"tavelin",
         {"PlayerJumpVelocity", 1e6, nullptr,
          "Constant \"PlayerJumpVelocity\" is 1000000; against \"PlayerDeceleration\" 400 a jump would last "
          "5000 "
          "s, above 3: it reads as 600."},
         Holding<TavelinConstants>([](const TavelinConstants& r)
                                   { return r.PLAYER_JUMP_VELOCITY == 600.0f; })},
        {"corvath",
         {"CameraFlyinDuration", 1e6, nullptr, "it must be at most 10000: it reads as 3000."},
         Holding<CorvathConstants>([](const CorvathConstants& r)
                                   { return r.CAMERA_FLYIN_DURATION == 3000; })},
        {"corvath",
         {"PlayerMaxVelocity", 1e-6, nullptr, "it must lie from 50 to 1500: it reads as 50."},
         Holding<CorvathConstants>([](const CorvathConstants& r) { return r.PLAYER_MAX_VELOCITY == 50.0f; })},
        {"corvath",
         {"PlayerAcceleration", 100, nullptr,
          "Constant \"PlayerAcceleration\" is 100, not above \"PlayerDeceleration\" 420; they read as 1100 "
          "and "
          "420"},
         Holding<CorvathConstants>([](const CorvathConstants& r)
                                   { return r.PLAYER_ACCELERATION == 1100.0f; })},
        {"corvath",
         {"PlayerBulletDef/0/Speed", 1e6, nullptr, "it must be at most 2500: it reads as 900."},
         Holding<CorvathConstants>([](const CorvathConstants& r)
                                   { return r.PLAYER_BULLET_SPEED[0] == 900.0f; })},
        {"corvath",
         {"EnemyBulletDef/1/Speed", 1e6, nullptr, "it must lie from 0 to 2500: it reads as 2500."},
         Holding<CorvathConstants>([](const CorvathConstants& r)
                                   { return r.ENEMY_BULLET_SPEED[1] == 2500.0f; })},
        {"corvath",
         {"PlayerBulletDef/0/Delay", 1e6, nullptr, "it must be at most 2000: it reads as 200."},
         Holding<CorvathConstants>([](const CorvathConstants& r)
                                   { return r.PLAYER_BULLET_DELAY[0] == 200; })},
        {"corvath",
         {"PlayerBulletLifeDistance", 1e6, nullptr,
          "Constant \"PlayerBulletLifeDistance\" is 1000000, above the strip's width 1920; it reads as 1920"},
         Holding<CorvathConstants>([](const CorvathConstants& r)
                                   { return r.PLAYER_BULLET_LIFE_DISTANCE == 1920.0f; })},
        {"corvath",
         {"AlienMovementMax", 1e6, nullptr, "above half the strip's width 960; it reads as 960"},
         Holding<CorvathConstants>([](const CorvathConstants& r) { return r.ALIEN_MOVEMTNT_MAX == 960.0f; })},
        {"corvath",
         {"UFOMovmentArea", 0, "384|5000|1920|110",
          "Constant \"UFOMovmentArea\" is \"384|5000|1920|110\"; it must reach between the ground and "
          "\"PlayerBoundaryTop\" 330, with a height: it reads as \"384|165|1920|132\"."},
         Holding<CorvathConstants>(
             [](const CorvathConstants& r)
             { return r.UFO_MOVEMENT_AREA == Box2<float>(384.0f, 165.0f, 1920.0f, 132.0f); })},
    };
    // A formation place whose code names no enemy kind: beyond int it overflowed the kind's
    // lookup, 99 and -5 passed as sound. The place reads as empty.
    const auto corvathPlaceEmpty = [](JSONValue* document, std::string* warnings)
    {
        CorvathConstants record;
        *warnings = RecordRead(document, record);
        int code = -1;
        return !CorvathConstants::FormationCodeRead(document->PathGet("EnemyFomationData/2/EnemyForces/1/3"),
                                                    &code) &&
               code == 0;
    };
    const Case formationCases[] = {
        {"corvath",
         {"EnemyFomationData/2/EnemyForces/1/3", 2147483648.0, nullptr,
          "Constant \"EnemyFomationData/2/EnemyForces/1/3\" is 2147483648; no enemy has that code (1 to 13, "
          "0 "
          "for an empty place): the place stays empty."},
         corvathPlaceEmpty},
        {"corvath",
         {"EnemyFomationData/2/EnemyForces/1/3", 99, nullptr,
          "\"EnemyFomationData/2/EnemyForces/1/3\" is 99;"},
         corvathPlaceEmpty},
        {"corvath",
         {"EnemyFomationData/2/EnemyForces/1/3", -5, nullptr,
          "\"EnemyFomationData/2/EnemyForces/1/3\" is -5;"},
         corvathPlaceEmpty},
        {"corvath",
         {"EnemyFomationData/2/EnemyForces/1/3", 0, "8",
          "\"EnemyFomationData/2/EnemyForces/1/3\" is not a number;"},
         corvathPlaceEmpty},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.insert(all.end(), std::begin(lockCases), std::end(lockCases));
    all.insert(all.end(), std::begin(formationCases), std::end(formationCases));
    for (const Case& c : all)
    {
        SCOPED_TRACE(std::string(c.game) + " " + c.craft.key);
        JSONValue* document = ShippedLoad(c.game);
        ASSERT_NE(document, nullptr);
        CraftApply(document, c.craft);
        std::string warnings;
        EXPECT_TRUE(c.check(document, &warnings));
        EXPECT_NE(warnings.find(c.craft.warning), std::string::npos) << warnings;
        // One warning: one line.
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    }
    DebugWarningEncounteredReset();
}

// A floor type beyond int range overflowed the floor's template Number (datacheck too), and a
// layout character without a cube template counted as a block nothing can hit: the level could
// never be won.
TEST_F(ConstantsMendTest, QuenlowLevelsBuildFromUsableFloorsAndLayoutCharacters)
{
    JSONValue* document = ShippedLoad("quenlow");
    ASSERT_NE(document, nullptr);
    document->PathGet("LevelData/0/FloorType")->Set(2147483647.0);
    JSONValue* layout = document->PathGet("LevelData/0/Layout");
    ASSERT_TRUE(layout && layout->ArrayCheck());
    // Characters without a cube template, and no block to break besides.
    layout->Set(0, "#\"/");
    for (int row = 1; row < layout->SizeGet(); row++)
    {
        layout->Set(row, "");
    }
    LogRecorder log;
    log.Start();
    QuenlowLevelData level;
    level.Read(document, 0);
    EXPECT_EQ(level.floorType, 4);
    // The row's three characters outside the table warn once; no block to break.
    EXPECT_EQ(level.LayoutCheck(), 2);
    const std::string warnings = log.Take();
    log.Stop();
    EXPECT_NE(
        warnings.find(
            "Constant \"LevelData/0/FloorType\" is 2147483647; it must lie from 1 to 4: it reads as 4."),
        std::string::npos)
        << warnings;
    EXPECT_NE(warnings.find(
                  "Constant \"LevelData/0/Layout/0\" holds '#', '\"', '/' (3 characters), which are not in "
                  "the layout table; they are built as floor."),
              std::string::npos)
        << warnings;
    EXPECT_NE(warnings.find("has no block to break"), std::string::npos) << warnings;
    for (int character = 1; character < 256; character++)
    {
        const int number = QuenlowLevelData::LayoutTemplateGet(character, level.floorType);
        const int kind = QuenlowLevelData::CubeKindGet(number);
        const bool block = kind == QuenlowLevelData::KIND_BREAKABLE || kind == QuenlowLevelData::KIND_TWO_HIT;
        // Blocks to break come only from 'A' to 'N', 'a' to 'h' and '1' to '9'.
        EXPECT_EQ(block, (character >= 'A' && character <= 'N') || (character >= 'a' && character <= 'h') ||
                             (character >= '1' && character <= '9'))
            << character;
        if (character == '#' || (character >= '"' && character <= '/'))
        {
            EXPECT_EQ(number, QuenlowLevelData::FloorTemplateGet(level.floorType)) << character;
        }
    }
    DebugWarningEncounteredReset();
}
} // namespace
