// Dusmere on a copy of its built data without its sprite file, packed anew as the game's data:
// the game starts, plays into level 1 and on through a walk, a jump and a ride's keys, drawing
// nothing for its missing art; the file is looked for at each ask (it may come back) and named once,
// however often a sprite asks for it.
#include "BotKeys.h"
#include "DusmereTestSupport.h"
#include "TestSupport.h"

#include <string>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const char* const DUSMERE_TREE = VELMORA_BIN_DIR "/../share/velmora/dusmere/";

class SpriteFileMissingTest : public DusmereFixture
{
protected:
    void SetUp() override
    {
        const std::string loose = folder.PathGet() + "loose/";
        const bool made =
            CommandRun("cp -r " + std::string(DUSMERE_TREE) + " " + loose) == 0 &&
            CommandRun("rm " + loose + "resource.dat " + loose + "Graphics/Sprites/DusmereArt.json") == 0 &&
            CommandRun(std::string(VELMORA_BIN_DIR) + "/datpack " + loose + " " + folder.PathGet() +
                       "resource.dat") == 0;
        EXPECT_TRUE(made) << "the set without its sprite file could not be made";
        dataFolder = made ? folder.PathGet() : "";
        DusmereFixture::SetUp();
    }

    TemporaryFolder folder;
};
} // namespace

TEST_F(SpriteFileMissingTest, PlaysIntoLevelOneDrawingNothingForTheMissingArtNamedOnce)
{
    GameStart();
    EXPECT_EQ(WarningsTake(),
              "JSONParser::GraphicsPathLoad -- unable to find file: \"Sprites/DusmereArt.json\"\n"
              "SpriteResourceFile::Init -- failed to load sprite resource file: "
              "\"Sprites/DusmereArt\"\n");
    PlayReach();
    ASSERT_NE(player.sprite, nullptr);
    EXPECT_EQ(HeroAnimationGet(), "");
    // Each change of the hero's animation by name alone looks in the missing file again.
    const std::initializer_list<int> steps[] = {
        {KEY_RIGHT}, {KEY_UP}, {KEY_LEFT, KEY_ACTION}, {KEY_DOWN}, {}};
    for (const std::initializer_list<int>& keys : steps)
    {
        Frames(60, 16, keys);
    }
    EXPECT_EQ(HeroAnimationGet(), "");
    EXPECT_EQ(WarningsTake(), "");
    // A new game looks for the file again and names nothing again.
    GameStop();
    GameStart();
    PlayReach();
    EXPECT_EQ(WarningsTake(), "");
}
