// The loader's "TextureResourceFile" delegate: the frames it loads for a member's "FrameCount",
// those the level's texture reads, and gives back again. Needs a display (scripts/with-xvfb.sh).

#include "GUITestSupport.h"

#include "DisplayTestSupport.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "LoaderIterativeDelegateTextureResourceFile.h"
#include "TextureManagerOpenGL.h"
#include "Vorn/VornTexture.h"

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

TEST_F(TextureResourceFileTest, AFrameCountLoadsTheFramesTheLevelsTextureReads)
{
    // A number as the file holds it (none below 1); any other value, and none, one frame.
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
    const Case cases[] = {{"true", 1}, {"false", 1}, {"3", 3},   {"2.5", 2},  {"0", 0},
                          {"-1", 0},   {"\"x\"", 1}, {"[2]", 1}, {"null", 1}, {nullptr, 1}};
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
        // The level's texture of the same document: the frames it shows.
        JSONParser parser;
        JSONValue* document =
            parser.GraphicsPathLoad("Vorn/Preload", theFiles, HEAP_DEFAULT, HEAP_TEMP, nullptr, 0);
        ASSERT_NE(document, nullptr);
        VornTexture texture;
        texture.Init(document, "Water");
        EXPECT_EQ(texture.frames.SizeGet(), c.frames);
        texture.Deinit();
        document->Deinit();
        delete document;
        // Only a count of no frames is a fault (the texture's).
        const std::string said = WarningsTake();
        EXPECT_EQ(said.empty(), c.frames > 0) << said;
    }
    item->Deinit();
    delete item;
}
} // namespace
} // namespace Velmora
