// Data Corvath's rules cannot use, on a copy of the built set: a start outside the level's world,
// and formations that are no list. datacheck names each once and the game once, in the same words,
// over two levels and a new game; the game plays on from a safe value: the ship starts in the
// middle of the play strip (not at an edge, where it would warp into the formation) and keeps its
// lives, and the levels take the formations the game ships with.
#include "CorvathTestSupport.h"
#include "TestSupport.h"
#include "Vorn/VornManagerOpenGL.h"

#include <cctype>
#include <cstring>
#include <string>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// The level's world: 56 x 24 cubes of 48 units.
const float CUBE = 48.0f;

struct FallbackCase
{
    const char* what;
    // The edit: in the file, the text from, first met, becomes to.
    const char* file;
    const char* from;
    const char* to;
    // The one line datacheck and the game give.
    const char* line;
    // Where the ship starts (cells), when the start moves.
    bool startMoved;
    float column;
    float row;
};

// The formations' list is kept, under a key the game does not read, where the edit takes the
// formations' key.
const FallbackCase FALLBACK_CASES[] = {
    {"start outside the world", "Graphics/Vorn/Level1.json", R"("PlayerStartPointInCubes": "27|20")",
     R"("PlayerStartPointInCubes": "1e10|20")",
     R"("PlayerStartPointInCubes" "1e10|20" in "Vorn/Level1.json" lies outside the world of 56 x 24 cubes; it )"
     R"(reads as "27.5|20", the middle of the strip on the nearest row within the world.)",
     true, 27.5f, 20.0f},
    {"formations null", "Scripts/Consts.json", R"("EnemyFomationData": [)",
     R"("EnemyFomationData": null, "Unused": [)",
     R"(Constant "EnemyFomationData" in Scripts/Consts.json is null, not a list of formations; the levels )"
     R"(take the 8 formations the game ships with.)",
     false, 0.0f, 0.0f},
    {"formations a text", "Scripts/Consts.json", R"("EnemyFomationData": [)",
     R"("EnemyFomationData": "x", "Unused": [)",
     R"(Constant "EnemyFomationData" in Scripts/Consts.json is a text, not a list of formations; the levels )"
     R"(take the 8 formations the game ships with.)",
     false, 0.0f, 0.0f},
    {"formations an object", "Scripts/Consts.json", R"("EnemyFomationData": [)",
     R"("EnemyFomationData": {}, "Unused": [)",
     R"(Constant "EnemyFomationData" in Scripts/Consts.json is an object, not a list of formations; the )"
     R"(levels take the 8 formations the game ships with.)",
     false, 0.0f, 0.0f},
};

class DataFallbacksTest : public CorvathFixture, public ::testing::WithParamInterface<FallbackCase>
{
protected:
    // The built set, edited, checked by datacheck and packed anew as the data of the game.
    void SetUp() override
    {
        const FallbackCase& c = GetParam();
        dataFolder = DataEditedMake(folder,
                                    [&c](const std::string& loose)
                                    {
                                        std::string text = FileRead(loose + c.file);
                                        const size_t at = text.find(c.from);
                                        if (at == std::string::npos)
                                        {
                                            return false;
                                        }
                                        FileWrite(loose + c.file, text.replace(at, strlen(c.from), c.to));
                                        return true;
                                    });
        EXPECT_FALSE(dataFolder.empty()) << "the edited set could not be made";
        CommandRun(std::string(VELMORA_BIN_DIR) + "/datacheck " + folder.PathGet() + "loose/ 2>&1", &checked);
        CorvathFixture::SetUp();
    }

    TemporaryFolder folder;
    std::string checked;
};
} // namespace

TEST_P(DataFallbacksTest, NamedOnceByDatacheckAndTheGameWhichPlaysOnFromASafeValue)
{
    const FallbackCase& c = GetParam();
    const std::string line = std::string(c.line) + "\n";
    EXPECT_EQ(OccurrenceCountGet(checked, ": engine warning: " + line), 1) << checked;
    EXPECT_NE(checked.find("1 problem in"), std::string::npos) << checked;

    GameStart();
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    if (c.startMoved)
    {
        EXPECT_EQ(world.playerStartPoint.x, CUBE * 0.5f + c.column * CUBE);
        EXPECT_EQ(world.playerStartPoint.z, CUBE * 0.5f + c.row * CUBE);
    }
    // The level is played with its enemies, and the ship flies on with its lives.
    const size_t formation = game.enemies.size();
    EXPECT_GT(formation, 0u);
    PlayReach(true);
    Frames(120);
    EXPECT_EQ(game.state, MainGame::STATE_PLAYING);
    EXPECT_EQ(player.lives, 5);
    EXPECT_EQ(game.enemies.size(), formation + 1) << "the formation and the stand-in";
    // The next level, and a new game, say nothing again.
    HoldRelease();
    game.NextLevelLoad();
    EXPECT_GT(game.enemies.size(), 0u);
    Frames(60);
    GameStop();
    GameStart();
    Frames(60);
    EXPECT_EQ(WarningsTake(), line);
}

INSTANTIATE_TEST_SUITE_P(Faults, DataFallbacksTest, ::testing::ValuesIn(FALLBACK_CASES),
                         [](const ::testing::TestParamInfo<FallbackCase>& info)
                         {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                             {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });
