// The loader's "TextureResourceFile" delegate: the frames it loads for a member's "FrameCount",
// read as the value converts, and gives back again. Needs a display (scripts/with-xvfb.sh).

#include "GUITestSupport.h"

#include "DisplayTestSupport.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "LoaderIterativeDelegateTextureResourceFile.h"
#include "TextureManagerOpenGL.h"

#include <string>

namespace Velmora
{
namespace
{
class TextureResourceFileTest : public TestSupport::GUIDrawFixture
{
protected:
    // The delegate's item for the textures document "Vorn/Preload", as a start-up list gives it.
    JSONValue* ItemMake()
    {
        FileWrite("Graphics/Item.json", R"({"Type": "TextureResourceFile", "Filename": "Vorn/Preload"})");
        JSONParser parser;
        return parser.GraphicsPathLoad("Item", theFiles, HEAP_DEFAULT, HEAP_TEMP, nullptr, 0);
    }
    static int Textures() { return TextureManagerOpenGL::instance.counter.SizeGet(); }
};

TEST_F(TextureResourceFileTest, AFrameCountLoadsTheFramesItConvertsTo)
{
    // A boolean converts to 1 or 0; text and an absent count to 0; a number is read as the
    // texture reads it.
    for (const char* frame : {"001", "002", "003"})
    {
        FileWrite(std::string("Graphics/Pics/Water/") + frame + ".png",
                  TestSupport::PngBytes(TestSupport::Picture(4, 4, ColorRGBA8(20, 60, 200, 255))));
    }
    struct Case
    {
        const char* count;
        int frames;
    };
    const Case cases[] = {{"true", 1}, {"false", 0}, {"3", 3}, {"\"x\"", 0}, {nullptr, 0}};
    JSONValue* item = ItemMake();
    ASSERT_NE(item, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count ? c.count : "absent");
        const std::string count = c.count ? std::string(", \"FrameCount\": ") + c.count : std::string();
        FileWrite("Graphics/Vorn/Preload.json", R"({"Water": {"Filename": "Pics/Water")" + count + "}}");
        LoaderIterativeDelegateTextureResourceFile preload;
        preload.Init(item);
        for (int step = 0; step < 3 && !preload.FinishedCheck(); ++step)
        {
            preload.Update();
        }
        EXPECT_TRUE(preload.FinishedCheck());
        preload.Deinit();
        EXPECT_EQ(Textures(), c.frames);
        preload.Unload(item);
        EXPECT_EQ(Textures(), 0) << "frames left after the unload";
    }
    item->Deinit();
    delete item;
}
} // namespace
} // namespace Velmora
