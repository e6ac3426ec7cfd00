// Corvath's animations that it plays to their end before it goes on, on a copy of the built data
// whose "PlayerDie" and "PlayerPreviousTier" last 24.8 days and more: each is named once as the
// level reads the sprite file, not in play, not as the next level takes the file over, and once
// more as a new game reads it again. A list handed over without an animation the game waits out
// is caught as the game waits, in a build with the kit's debug checks, where the kit notes it.
#include "AwaitedAnimation.h"
#include "CorvathAwaited.h"
#include "CorvathTestSupport.h"
#include "DataTestSupport.h"
#include "SpriteAnimation.h"
#include "TestSupport.h"
#include "Vorn/VornSprite.h"

#include <string>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const char* const CORVATH_TREE = VELMORA_BIN_DIR "/../share/velmora/corvath/";
const char* const SPRITES = "Graphics/Sprites/CorvathArt.json";

class AwaitedTest : public CorvathFixture
{
protected:
    // The built set, its sprite file edited, packed anew as the data of the game.
    void SetUp() override
    {
        const std::string loose = folder.PathGet() + "loose/";
        const std::string text = FileRead(std::string(CORVATH_TREE) + SPRITES);
        // The ship's blast 2147483647 ms and the rest of its 14 frames (1320 ms); a change to the
        // nearer lane 6 frames of 357913942 ms.
        std::string edited = AnimationMemberSet(text, "PlayerDie", "FrameDurations/0", "2147483647");
        edited = AnimationMemberSet(edited, "PlayerPreviousTier", "FrameDuration", "357913942");
        const bool made =
            edited != text && CommandRun("cp -r " + std::string(CORVATH_TREE) + " " + loose) == 0 &&
            CommandRun("rm " + loose + "resource.dat") == 0 && (FileWrite(loose + SPRITES, edited), true) &&
            CommandRun(std::string(VELMORA_BIN_DIR) + "/datpack " + loose + " " + folder.PathGet() +
                       "resource.dat") == 0;
        EXPECT_TRUE(made) << "the edited set could not be made";
        dataFolder = made ? folder.PathGet() : "";
        CorvathFixture::SetUp();
    }

    TemporaryFolder folder;
};
} // namespace

TEST_F(AwaitedTest, AWaitThatNeverEndsIsNamedOnceEachTimeALevelReadsTheSpriteFile)
{
    const std::string named =
        "Graphics/Sprites/CorvathArt.json: animation \"PlayerDie\" lasts 2147484967 ms (24.8 days): "
        "the game waits for it to end\n"
        "Graphics/Sprites/CorvathArt.json: animation \"PlayerPreviousTier\" lasts 2147483652 ms "
        "(24.8 days): the game waits for it to end\n";
    GameStart();
    EXPECT_EQ(WarningsTake(), named);
    // Kept as read: the blast goes on past its shipped 1370 ms, and the fade after it waits.
    game.StateSet(MainGame::STATE_SHIP_DESTROYED);
    ASSERT_EQ(ShipAnimationGet(), "PlayerDie");
    EXPECT_EQ(player.sprite->animation->duration, 2147484967u);
    Frames(100);
    EXPECT_FALSE(player.sprite->FinishedPlayingCheck());
    EXPECT_FALSE(game.deathFadeStarted);
    EXPECT_EQ(WarningsTake(), "");
    // The next level takes the file over without reading it.
    game.NextLevelLoad();
    ASSERT_TRUE(game.levelReady);
    Frames(10);
    EXPECT_EQ(WarningsTake(), "");
    // A new game reads it again.
    GameStop();
    GameStart();
    const std::string again = WarningsTake();
    EXPECT_EQ(TestSupport::OccurrenceCountGet(again, "animation \"PlayerDie\" lasts"), 1) << again;
    EXPECT_EQ(TestSupport::OccurrenceCountGet(again, "animation \"PlayerPreviousTier\" lasts"), 1) << again;
}

// The note is a debug check of the kit (KitChecks): a build without the checks (a release build)
// takes none, and has no such test.
#if VELMORA_ASSERTIONS
namespace
{
class AwaitedListTest : public CorvathFixture
{
};
} // namespace

TEST_F(AwaitedListTest, AnAnimationTheGameWaitsOutThatItsListLacksIsNoted)
{
    // The ship stays destroyed until "PlayerDie" has played: a list without it is caught as the
    // game waits, as every game fixture checks after each test (AwaitedListRelease); the game's
    // own list is whole.
    static const AwaitedAnimation WITHOUT_DEATH[] = {{CorvathAwaited::EXPLOSION, 0}};
    struct Case
    {
        const AwaitedAnimation* list;
        int count;
        const char* unlisted;
    };
    const Case cases[] = {
        {WITHOUT_DEATH, 1, "PlayerDie"},
        {CorvathAwaited::LIST, CorvathAwaited::COUNT, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        GameStart();
        AwaitedAnimation::ListHand(c.list, c.count);
        game.StateSet(MainGame::STATE_SHIP_DESTROYED);
        ASSERT_EQ(ShipAnimationGet(), "PlayerDie");
        Frames(5);
        EXPECT_STREQ(AwaitedAnimation::UnlistedGet(), c.unlisted);
        GameStop();
    }
    AwaitedAnimation::ListHand(nullptr, 0);
    WarningsTake();
}
#endif
