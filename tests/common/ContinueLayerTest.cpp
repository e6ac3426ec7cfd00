// The "Continue" layer's buttons as a game raises them once every life is lost, clicked with the
// mouse: Continue takes the layer away, gives the hero its lives and plays the level again; Quit
// ends the game with the game's result; a button the layer lacks is simply not there.
#include "ContinueLayer.h"
#include "GUITestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
std::vector<std::string> calls;

bool ContinueShownCheck()
{
    return GUIManager::instance.WidgetGetByPath("Continue") != nullptr;
}

// The playing screen and the hero, as ContinueLayer reaches them.
struct ScreenStandIn
{
    static ScreenStandIn instance;
    static constexpr int CONTINUE_LIVES = 4;
    static constexpr int CONTINUE_QUIT_RESULT = 7;
    void LevelReload() { calls.push_back(ContinueShownCheck() ? "reload under the layer" : "reload"); }
    void Exit(int result) { calls.push_back("exit " + std::to_string(result)); }
};
ScreenStandIn ScreenStandIn::instance;

struct HeroStandIn
{
    static HeroStandIn instance;
    void LivesSet(int n) { calls.push_back("lives " + std::to_string(n)); }
};
HeroStandIn HeroStandIn::instance;

typedef ContinueLayer<ScreenStandIn, HeroStandIn> Buttons;

// Continue at (100, 100), Quit at (100, 200), each 40 x 20.
const char* const CONTINUE_BUTTON =
    R"({"Name": "Continue", "Type": "PressButton", "Bounds": "0|0|40|20", "Position": "100|100"})";
const char* const QUIT_BUTTON =
    R"({"Name": "Quit", "Type": "PressButton", "Bounds": "0|0|40|20", "Position": "100|200"})";
const char* const CONTINUE_LABEL =
    R"({"Name": "Continue", "Type": "Label", "Bounds": "0|0|40|20", "Position": "100|100"})";

class ContinueLayerTest : public GUIFixture
{
};

TEST_F(ContinueLayerTest, ContinueReloadsWithTheGamesLivesQuitExitsAndAMissingButtonDoesNothing)
{
    struct Case
    {
        const char* name;
        std::vector<const char*> buttons;
        int clickY;
        std::vector<std::string> calls;
        bool shownAfter;
    } cases[] = {
        {"continue", {CONTINUE_BUTTON, QUIT_BUTTON}, 110, {"lives 4", "reload"}, false},
        {"quit", {CONTINUE_BUTTON, QUIT_BUTTON}, 210, {"exit 7"}, true},
        {"no continue button", {QUIT_BUTTON}, 110, {}, true},
        {"no continue button, quit", {QUIT_BUTTON}, 210, {"exit 7"}, true},
        {"continue is no button", {CONTINUE_LABEL, QUIT_BUTTON}, 110, {}, true},
        {"no buttons", {}, 210, {}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string children;
        for (const char* button : c.buttons)
        {
            children += (children.empty() ? "" : ", ") + std::string(button);
        }
        LayerWrite("Continue", R"({"Children": [{"Name": "MenuPanel", "Type": "Container", "Children": [)" +
                                   children + "]}]}");
        ASSERT_TRUE(GUIManager::instance.Push("Continue", Buttons::OnMenuInit, nullptr));
        calls.clear();
        Frame();
        Click(110, c.clickY);
        Frame();
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(ContinueShownCheck(), c.shownAfter);
        EXPECT_EQ(WarningsTake(), "");
        GUIManager::instance.Remove("Continue");
        Frame();
    }
}
} // namespace
