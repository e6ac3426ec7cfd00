// Whole numbers of Corvath's data that read as other numbers, on a copy of the built data: a cube
// and a sprite template's Number, a formation code, a moving cube's delay, a mood sprite's
// duration, a particle emitter's count and life, a menu animation's frame duration. datacheck names
// each once, and so does the game as it plays two levels, starts a new game, and shows its menu
// before and after a game, in the same words: the file, the key, the number written and read.
#include "AnimatedBackgroundManager.h"
#include "CorvathTestSupport.h"
#include "DataTestSupport.h"
#include "GameStateManager.h"
#include "LoadingScreen.h"
#include "MainMenu.h"
#include "MainUpdate.h"
#include "TestSupport.h"

#include <cstring>
#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{

// One edit of a file of the set: the text from, first met, becomes to.
struct FaultEdit
{
    const char* file;
    const char* from;
    const char* to;
};
const FaultEdit FAULT_EDITS[] = {
    {"Graphics/Vorn/Level1.json", R"("Name": "CubeTemplate1",
      "Number": 1,)",
     R"("Name": "CubeTemplate1", "Number": 0.5,
      "Movement": {"Type": "UpFace", "Destinations": [{"Altitude": 4, "Speed": 10, "Delay": -1}]},)"},
    {"Graphics/Vorn/Level1.json", R"("Number": 105,)", R"("Number": 4294967401,)"},
    {"Graphics/Vorn/Level1.json", R"("VornSpriteTemplates": [)",
     R"("VornMoodSprites": [{"PositionSequence": ["1|2|3"], "MovementDurations": [0.5],
         "VornSpriteTemplate": "DecorRock1"}], "VornSpriteTemplates": [)"},
    {"Scripts/Consts.json", "[0, 1, 0, 0, 1, 0, 0, 1]", "[0.5, 1, 0, 0, 1, 0, 0, 1]"},
    {"Graphics/Sprites/Particles/SnowEffect.json", R"("ParticleCountMax": 160,)",
     R"("ParticleCountMax": 4294967297,)"},
    {"Graphics/Sprites/Particles/SnowEffect.json", R"("LifeDuration": 24000,)", R"("LifeDuration": 0.5,)"},
};
// Each line the edits give, in the game's words.
const char* const FAULT_LINES[] = {
    "Graphics/Vorn/Level1.json: VornCubeTemplates/0/Number is 0.5, not a whole number from -2147483648 to "
    "2147483647: it reads as 0",
    "Graphics/Vorn/Level1.json: VornCubeTemplates/0/Movement/Destinations/0/Delay is -1, not a whole number "
    "from 0 to 4294967295: it reads as 4294967295",
    "Graphics/Vorn/Level1.json: VornSpriteTemplates/5/Number is 4294967401, not a whole number from "
    "-2147483648 to 2147483647: it reads as 105",
    "Graphics/Vorn/Level1.json: VornMoodSprites/0/MovementDurations/0 is 0.5, not a whole number from "
    "-2147483648 to 2147483647: it reads as 0",
    "Scripts/Consts.json: EnemyFomationData/0/EnemyForces/0/0 is 0.5, not a whole number from 0 to 13: it "
    "reads as 0",
    "Graphics/Sprites/Particles/SnowEffect.json: 0/ParticleCountMax is 4294967297, not a whole number from "
    "-2147483648 to 2147483647: it reads as 2147483647",
    "ParticleEffectEmitter2D::Init -- ParticleCountMax 4294967297 is more than 10000 in "
    "Graphics/Sprites/Particles/SnowEffect.json; using 10000.",
    "Graphics/Sprites/Particles/SnowEffect.json: 0/LifeDuration is 0.5, not a whole number from -2147483648 "
    "to 2147483647: it reads as 0",
    "Graphics/Sprites/CorvathMenu.json: MenuSaucer/FrameDuration is 0.5, not a whole number from 0 to "
    "4294967295: it reads as 0",
};

class DataFaultsTest : public CorvathFixture
{
protected:
    // The built set, edited, checked by datacheck and packed anew as the data of the game.
    void SetUp() override
    {
        dataFolder = DataEditedMake(
            folder,
            [](const std::string& loose)
            {
                bool edited = true;
                for (const FaultEdit& edit : FAULT_EDITS)
                {
                    std::string text = FileRead(loose + edit.file);
                    const size_t at = text.find(edit.from);
                    edited = edited && at != std::string::npos;
                    if (at != std::string::npos)
                    {
                        FileWrite(loose + edit.file, text.replace(at, strlen(edit.from), edit.to));
                    }
                }
                const std::string menu = loose + "Graphics/Sprites/CorvathMenu.json";
                const std::string text = FileRead(menu);
                const std::string changed = AnimationMemberSet(text, "MenuSaucer", "FrameDuration", "0.5");
                FileWrite(menu, changed);
                return edited && changed != text;
            });
        EXPECT_FALSE(dataFolder.empty()) << "the edited set could not be made";
        CommandRun(std::string(VELMORA_BIN_DIR) + "/datacheck " + folder.PathGet() + "loose/ 2>&1", &checked);
        CorvathFixture::SetUp();
    }

    TemporaryFolder folder;
    std::string checked;
};
} // namespace

TEST_F(DataFaultsTest, EachFaultIsNamedOnceByDatacheckAndOnceByTheGameInTheSameWords)
{
    std::string said;
    // The menu, with its backdrop, over the loaded start-up list.
    MainUpdate& application = MainUpdate::instance;
    application.LoadingListStart();
    ScreenStart(&LoadingScreen::instance, 1);
    GameStateManager::instance.InsertBelow(&LoadingScreen::instance, &MainMenu::instance);
    ASSERT_TRUE(Until([]() { return GameStateManager::instance.StateCurrentGet() == &MainMenu::instance; }));
    Frames(60);
    // Two levels of a game, and a new game.
    GameStateManager::instance.Push(&game);
    Frames(60);
    game.NextLevelLoad();
    Frames(60);
    GameStateManager::instance.Pop();
    Frames(60);
    said += WarningsTake();
    GameStop();
    GameStart();
    Frames(60);
    GameStop();
    // The menu again.
    ScreenStart(&MainMenu::instance, 1);
    Frames(60);
    GameStop();
    application.LoadingResourcesUnload();
    said += WarningsTake();
    for (const char* line : FAULT_LINES)
    {
        SCOPED_TRACE(line);
        EXPECT_EQ(TestSupport::OccurrenceCountGet(checked, std::string(": engine warning: ") + line + "\n"),
                  1)
            << checked;
        EXPECT_EQ(TestSupport::OccurrenceCountGet(said, std::string(line) + "\n"), 1) << said;
    }
}
