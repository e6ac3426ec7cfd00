// Drawing through the widget tree: a widget's child sprite in the widget's coordinates, clipped
// by the effective clip area. Needs a display (scripts/with-xvfb.sh).

#include "GUITestSupport.h"

#include "DisplayTestSupport.h"
#include "JSONValue.h"
#include "Linux/Screen.h"
#include "WidgetChildSprite.h"

namespace Velmora
{
namespace
{
const ColorRGBA8 BACKGROUND(0, 0, 255, 255);
const ColorRGBA8 RED(255, 0, 0, 255);
const ColorRGBA8 GREEN(0, 255, 0, 255);

// A widget that draws the sprite of its layout member "Sprite".
class SpriteHolder : public TestSupport::TestWidget
{
public:
    static Widget* Create(const char*, HeapID) { return new SpriteHolder; }
    // The base is initialised first, since the sprite is then tied to this widget as its parent.
    void Init(const char* newName, Widget* newParent, JSONValue* json) override
    {
        TestSupport::TestWidget::Init(newName, newParent, json);
        sprite.InitFromJSON("Sprite", json->Get("Sprite"), this);
    }
    // Runs in the reverse order of Init, so the sprite goes while its widget is still set up.
    void Deinit() override
    {
        sprite.Deinit();
        TestSupport::TestWidget::Deinit();
    }
    void Draw() override { sprite.Draw(); }
    WidgetChildSprite sprite;
};

class WidgetDrawTest : public TestSupport::GUIDrawFixture
{
protected:
    void SetUp() override
    {
        GUIDrawFixture::SetUp();
        Screen::instance.ClearColorSet(BACKGROUND);
        // Must come before a layer is pushed that names the type "SpriteHolder".
        GUIManager::instance.WidgetFactoryRegister("SpriteHolder", SpriteHolder::Create);
        // 16 x 8: the left half red, the right half green.
        TestSupport::Picture box(16, 8, RED);
        // Columns 8 to 15 turn green. Two colours show which part of the picture was drawn, not
        // just how much.
        for (int y = 0; y < 8; ++y)
        {
            for (int x = 8; x < 16; ++x)
            {
                box.At(x, y) = GREEN;
            }
        }
        FileWrite("Graphics/Pics/Box.png", TestSupport::PngBytes(box));
    }
    // Paints a filled rectangle into the expected picture. A width of 0 paints nothing, which the
    // clipped case uses for its green half; the rectangle must lie within the picture.
    static void BoxFill(TestSupport::Picture* picture, int x, int y, int width, int height,
                        const ColorRGBA8& c)
    {
        for (int row = y; row < y + height; ++row)
        {
            for (int column = x; column < x + width; ++column)
            {
                picture->At(column, row) = c;
            }
        }
    }
};

TEST_F(WidgetDrawTest, ChildSpriteDrawsInItsWidgetAndIsClipped)
{
    // Expected columns on screen. Unclipped: widget at 100 plus sprite offset 2 gives red from 102
    // and green from 110. Clipped: the area ends at screen x 106, leaving red 102 to 105 and no
    // green. Absolute: the sprite's own position 104 counts and the widget's 100 is not added.
    struct
    {
        const char* name;
        const char* holder;
        int redX, redWidth, greenX, greenWidth;
    } const cases[] = {
        {"unclipped", R"("PositionOffset": "100|60")", 102, 8, 110, 8},
        {"clipped by the panel", R"("PositionOffset": "100|60", "ClipArea": "0|0|106|768")", 102, 4, 0, 0},
        {"absolute sprite position", R"("PositionOffset": "100|60", "SpriteAt": 1)", 104, 8, 112, 8},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // "SpriteAt" serves the test as a marker in the case's text: it selects a sprite with
        // "Position" instead of "PositionOffset".
        const bool absolute = std::string(c.holder).find("SpriteAt") != std::string::npos;
        const std::string sprite = absolute ? R"({"Animation": "Box", "Position": "104|60"})"
                                            : R"({"Animation": "Box", "PositionOffset": "2|0"})";
        // The last argument defines the animation "Box" that the sprite names; its origin 0|0 puts
        // the picture's top left corner at the sprite's position.
        LayerWrite("L",
                   R"({"Children": [{"Type": "SpriteHolder", "Name": "H", "Bounds": "0|0|16|8", "Sprite": )" +
                       sprite + ", " + c.holder + "}]}",
                   "", R"({"Box": {"Filename": "Pics/Box", "Origin": "0|0"}})");
        Push("L");
        Frame();
        TestSupport::Picture frame = TestSupport::FrameRead();
        // Keeps the drawn frame for a look after a failure; each case overwrites the one before.
        TestSupport::FileWrite("/tmp/velmora-gui-draw.png", TestSupport::PngBytes(frame));
        TestSupport::Picture expected(frame.width, frame.height, BACKGROUND);
        BoxFill(&expected, c.redX, 60, c.redWidth, 8, RED);
        BoxFill(&expected, c.greenX, 60, c.greenWidth, 8, GREEN);
        // The whole frame is compared, so stray pixels outside the box fail the case too.
        EXPECT_EQ(TestSupport::PixelsDifferentCount(frame, expected, 2), 0);
        EXPECT_EQ(Screen::instance.matrixStack.SizeGet(), 1) << "every push popped";
        // Each case writes and pushes "L" anew, so the old layer is taken down first.
        GUIManager::instance.Pop();
        Frame();
    }
}
} // namespace
} // namespace Velmora
