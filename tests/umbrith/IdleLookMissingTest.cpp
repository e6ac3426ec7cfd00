// Umbrith on a copy of its built data whose sprite file makes the hero's plain front look
// ("QuibIdleFront") null, packed anew as the game's data. Each hop to the front queues that look
// after the hop; the hero, left without an animation when its turn comes, goes on playing the
// front looks the file holds, and the missing one is named once, not frame after frame.
#include "SpriteAnimation.h"
#include "UmbrithFiles.h"
#include "UmbrithTestSupport.h"
#include "Vorn/VornSprite.h"

#include <set>
#include <string>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const char* const UMBRITH_TREE = VELMORA_BIN_DIR "/../share/velmora/umbrith/";
const char* const UMBRITH_ART = "Graphics/Sprites/UmbrithArt.json";

// The text with the object the member names made null; "" when the member holds no object.
std::string MemberObjectNullSet(const std::string& text, const std::string& member)
{
    const size_t key = text.find("\"" + member + "\"");
    const size_t open = key == std::string::npos ? key : text.find('{', key);
    if (open == std::string::npos || text.find_first_not_of(" \t\r\n:", key + member.size() + 2) != open)
    {
        return "";
    }
    int depth = 0;
    for (size_t at = open; at < text.size(); ++at)
    {
        depth += text[at] == '{' ? 1 : text[at] == '}' ? -1 : 0;
        if (depth == 0)
        {
            return text.substr(0, open) + "null" + text.substr(at + 1);
        }
    }
    return "";
}

class IdleLookMissingTest : public UmbrithFixture
{
protected:
    void SetUp() override
    {
        const std::string loose = folder.PathGet() + "loose/";
        std::string art;
        bool made = CommandRun("cp -r " + std::string(UMBRITH_TREE) + " " + loose) == 0 &&
                    CommandRun("rm " + loose + "resource.dat") == 0;
        if (made)
        {
            art = MemberObjectNullSet(FileRead(loose + UMBRITH_ART), UmbrithFiles::IDLE_FRONT);
            made = !art.empty();
        }
        if (made)
        {
            FileWrite(loose + UMBRITH_ART, art);
            made = CommandRun(std::string(VELMORA_BIN_DIR) + "/datpack " + loose + " " + folder.PathGet() +
                              "resource.dat") == 0;
        }
        EXPECT_TRUE(made) << "the set without the hero's front look could not be made";
        dataFolder = made ? folder.PathGet() : "";
        UmbrithFixture::SetUp();
    }

    std::string HeroAnimationGet() const
    {
        const VornSprite* sprite = player.sprite;
        return sprite && sprite->animation && sprite->animation->name ? sprite->animation->name : "";
    }

    TemporaryFolder folder;
};
} // namespace

TEST_F(IdleLookMissingTest, TheHeroGoesOnPlayingTheFrontLooksItsFileHoldsAndTheMissingOneIsNamedOnce)
{
    GameStart();
    ASSERT_NE(player.sprite, nullptr);
    // The level starts the hero hopping to the front, the missing look queued after the hop.
    ASSERT_EQ(player.direction, Player::DIRECTION_FRONT);
    const std::set<std::string> looks = {UmbrithFiles::IDLE_BLINK_FRONT, UmbrithFiles::IDLE_DEWLAP_FRONT,
                                         UmbrithFiles::IDLE_TONGUE_FRONT};
    std::set<std::string> seen;
    for (int frame = 0; frame < 600 && seen.size() < looks.size(); ++frame)
    {
        Frame(16);
        if (looks.count(HeroAnimationGet()))
        {
            seen.insert(HeroAnimationGet());
        }
    }
    EXPECT_EQ(seen, looks);
    EXPECT_EQ(WarningsTake(),
              "SpriteManager -- Unable to find sprite animation \"QuibIdleFront\" in resource "
              "file \"Sprites/UmbrithArt\"\n");
}
