// The menu layouts of Tavelin's built data (the shared ones and the game's own) as a player sees
// them: every part of a screen leaves with the screen's transition, buttons, texts and the loading
// screen's progress bar stand inside their panels, and the name entry stands clear of the high-score screen's
// title, compact around its field.
#include "Bitmap.h"
#include "BitmapLoaderPNG.h"
#include "BitmapManagerDefault.h"
#include "File.h"
#include "FileManagerStdio.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "Memory.h"
#include "ProgramShots.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

using namespace Velmora;
using TestSupport::Rect;

namespace
{
// The trailing slash matters, since paths are appended to this string directly. It must also stay
// above GUI, which is built from it during static initialisation in order of definition.
const std::string MENU_TREE = VELMORA_BIN_DIR "/../share/velmora/tavelin/";
const std::string GUI = MENU_TREE + "Graphics/GUI/";

// The glass of the panel pictures (README: the panel lies at (16, 16) of its picture).
struct PanelShape
{
    const char* animation;
    int width, height;
};
// The sizes are kept by hand and must match the pictures. PanelGlass finds a row by its animation
// name, so a panel with a name not listed here gets neither the inset nor a size from this table.
const PanelShape PANELS[] = {
    {"Panel", 608, 488}, {"PanelWide", 828, 568}, {"PanelSmall", 448, 288}, {"PanelSmallSolid", 448, 288}};

class MenuLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuibMemoryInit();
        struct stat info;
        // One layout stands for the whole built set: without it each test is skipped, but if it is
        // there and another file is missing, the tests fail.
        if (stat((GUI + "MainMenu/Widgets.json").c_str(), &info) != 0)
        {
            GTEST_SKIP() << "the game data are not built (VELMORA_BUILD_DATA)";
        }
    }

    // Uses EXPECT because ASSERT needs a function returning void. After a failed lookup the caller
    // still gets a rectangle and goes on, so its own checks may fail as well.
    static Rect WidgetRect(const std::string& layer, const std::string& path)
    {
        Rect rect;
        EXPECT_TRUE(TestSupport::LayoutRectGet(GUI + layer + "/Widgets.json", path, &rect))
            << layer << "." << path;
        return rect;
    }
    // The glass of the panel sprite at the path.
    static Rect PanelGlass(const std::string& layer, const std::string& path, const char* animation)
    {
        Rect glass;
        EXPECT_TRUE(TestSupport::LayoutPositionGet(GUI + layer + "/Widgets.json", path, &glass.x, &glass.y))
            << layer << "." << path;
        for (const PanelShape& shape : PANELS)
        {
            if (std::string(shape.animation) == animation)
            {
                // Moves from the picture's corner to the glass: a "Panel" sprite at (100, 50)
                // gives a glass at (116, 66) of 608x488.
                glass = {glass.x + 16, glass.y + 16, shape.width, shape.height};
            }
        }
        return glass;
    }
    // Shared edges count as inside: in an outer rectangle from x 116 and 608 wide, which ends at
    // 724, a widget at 700 may be 24 wide but not 25.
    static bool Inside(const Rect& inner, const Rect& outer)
    {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    }
};

TEST_F(MenuLayoutTest, EveryPartOfAMenuScreenButItsBackdropLeavesWithTheScreen)
{
    for (const char* layer : {"MainMenu", "Setup", "Help", "HighScores", "NameEnter", "LoadingScreen"})
    {
        TestSupport::MemoryFileManager files;
        files.files["Layout.json"] = TestSupport::FileRead(GUI + layer + "/Widgets.json");
        JSONParser parser;
        JSONValue* layout = parser.Load("Layout", &files, HEAP_DEFAULT, HEAP_TEMP);
        ASSERT_NE(layout, nullptr) << layer;
        JSONValue* children = layout->ElementGet("Children");
        // Only the direct children of the layout are visited; parts nested in a panel are not
        // checked on their own.
        for (int i = 0; children && i < children->SizeGet(); ++i)
        {
            JSONValue* child = children->ElementGet(i);
            const std::string name = static_cast<const char*>(*child->Get("Name"));
            if (name == "Backdrop")
            {
                continue;
            }
            JSONValue* transitions = child->ElementGet("Transitions");
            // Both transitions must be present, so a part with only "Enter" fails. What they
            // contain is not examined.
            EXPECT_TRUE(transitions && transitions->ElementGet("Enter") && transitions->ElementGet("Exit"))
                << layer << "." << name << " stays while its screen comes and goes";
        }
        layout->Deinit();
        delete layout;
    }
}

TEST_F(MenuLayoutTest, ButtonsAndTextsStandInsideTheirPanels)
{
    struct Case
    {
        const char* layer;
        const char* panel;
        const char* animation;
        const char* widget;
    };
    // The animation is given by hand and not read from the layout, so a row must change when its
    // panel's sprite does. "Back" lies outside SetupPanel in the widget tree, yet must stand on
    // that panel's glass.
    const Case cases[] = {
        {"Setup", "SetupPanel.Panel", "Panel", "Back"},
        {"Setup", "SetupPanel.Panel", "Panel", "SetupPanel.SFXHint"},
        {"NameEnter", "MenuPanel.Panel", "PanelSmallSolid", "MenuPanel.Title"},
        {"NameEnter", "MenuPanel.Panel", "PanelSmallSolid", "MenuPanel.Hint"},
        {"NameEnter", "MenuPanel.Panel", "PanelSmallSolid", "MenuPanel.NameEntry"},
        {"NameEnter", "MenuPanel.Panel", "PanelSmallSolid", "MenuPanel.OK"},
        {"LoadingScreen", "MenuPanel.Panel", "PanelSmall", "MenuPanel.Title"},
        {"LoadingScreen", "MenuPanel.Panel", "PanelSmall", "MenuPanel.ProgressBar"},
        {"LoadingScreen", "MenuPanel.Panel", "PanelSmall", "MenuPanel.Hint"},
    };
    for (const Case& c : cases)
    {
        const Rect glass = PanelGlass(c.layer, c.panel, c.animation);
        const Rect widget = WidgetRect(c.layer, c.widget);
        EXPECT_TRUE(Inside(widget, glass)) << c.layer << "." << c.widget << " at " << widget.x << ","
                                           << widget.y << " " << widget.width << "x" << widget.height;
    }
    // The progress bar's pictures are drawn whole: they are as wide as its bounds.
    const Rect bar = WidgetRect("LoadingScreen", "MenuPanel.ProgressBar");
    for (const char* picture : {"ProgressBack.png", "ProgressFill.png"})
    {
        FileManagerStdio files;
        ASSERT_TRUE(files.Init((MENU_TREE + "Graphics/Interface").c_str()));
        File* file = files.Open(picture, FileManager::OPEN_READ, HEAP_TEMP);
        ASSERT_NE(file, nullptr) << picture;
        Bitmap* bitmap = BitmapLoaderPNG::instance.Load(file, theAllocatorDefault, HEAP_DEFAULT, HEAP_TEMP);
        // Closed before the bitmap is checked, because a failing ASSERT leaves the test at once
        // and would skip the close.
        files.Close(file);
        ASSERT_NE(bitmap, nullptr) << picture;
        EXPECT_EQ(bitmap->SizeGet().x, bar.width) << picture;
        BitmapManagerDefault::instance.Unload(bitmap);
    }
}

TEST_F(MenuLayoutTest, NameEntryStandsBelowTheTitleOnAnOpaquePanelWithOKUnderTheField)
{
    // The name entry is pushed over the high-score screen.
    const Rect title = WidgetRect("HighScores", "Title");
    const Rect glass = PanelGlass("NameEnter", "MenuPanel.Panel", "PanelSmallSolid");
    // y grows downwards, so the glass may start exactly at the title's bottom edge but not above
    // it.
    EXPECT_GE(glass.y, title.y + title.height);
    const Rect field = WidgetRect("NameEnter", "MenuPanel.NameEntry");
    const Rect ok = WidgetRect("NameEnter", "MenuPanel.OK");
    EXPECT_GT(ok.y, field.y + field.height);
    // Together with the check above, the gap between field and button is more than 0 and at most
    // 40.
    EXPECT_LE(ok.y - (field.y + field.height), 40);
    // Limits the empty glass under the button: with a height of 288, a button ending 240 below the
    // glass's top leaves 48 and passes. That the button does not stick out is checked by
    // ButtonsAndTextsStandInsideTheirPanels.
    EXPECT_LE(glass.y + glass.height - (ok.y + ok.height), 60);
    // Nothing of the screen below shows through the panel: its glass is opaque.
    FileManagerStdio files;
    ASSERT_TRUE(files.Init((MENU_TREE + "Graphics/Interface").c_str()));
    File* file = files.Open("PanelSmallSolid.png", FileManager::OPEN_READ, HEAP_TEMP);
    ASSERT_NE(file, nullptr);
    Bitmap* picture = BitmapLoaderPNG::instance.Load(file, theAllocatorDefault, HEAP_DEFAULT, HEAP_TEMP);
    files.Close(file);
    ASSERT_NE(picture, nullptr);
    // The pixel arithmetic below relies on four bytes a pixel with alpha last, so any other format
    // must stop the test here.
    ASSERT_EQ(picture->FormatGet(), Bitmap::RGBA8);
    const unsigned char* pixels = static_cast<const unsigned char*>(picture->DataGet());
    const int width = picture->SizeGet().x;
    // Samples every 16th pixel in the picture's own coordinates, starting 8 inside the glass (16 +
    // 8 = 24). With a height of 288, y runs from 24 to 280, below the limit of 296; with a width
    // of 448, x runs from 24 to 440.
    for (int y = 24; y < 16 + glass.height - 8; y += 16)
    {
        for (int x = 24; x < 16 + glass.width - 8; x += 16)
        {
            ASSERT_EQ(pixels[(y * width + x) * 4 + 3], 255) << x << "," << y;
        }
    }
    BitmapManagerDefault::instance.Unload(picture);
}
} // namespace
