// The face pictures a level holds: every picture its cube templates name (also of templates no
// cell uses, and every frame of an animated one) is read at the level's load, so that a cube made
// or changed in play reads none; loading the level again reads none; the level's unload lets
// them all go; a template naming a texture or a picture that is not there warns only when a cube
// is made of it, once.
#include "BitmapLoaderPNG.h"
#include "DisplayTestSupport.h"
#include "TextureManagerOpenGL.h"
#include "VornTestSupport.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornTexture.h"

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
class VornFaceHoldTest : public VornFixture
{
protected:
    void SetUp() override
    {
        ScreenStart(Point2<int>(64, 64));
        VornFixture::SetUp();
        files.files["Graphics/Pics/Grass.png"] = PngBytes(Picture(8, 8, ColorRGBA8(60, 170, 60, 255)));
        files.files["Graphics/Pics/Earth.png"] = PngBytes(Picture(8, 8, ColorRGBA8(130, 90, 50, 255)));
        files.files["Graphics/Pics/Gold.png"] = PngBytes(Picture(8, 8, ColorRGBA8(250, 200, 40, 255)));
        for (const char* frame : {"001", "002", "003"})
        {
            files.files[std::string("Graphics/Pics/Water/") + frame + ".png"] =
                PngBytes(Picture(8, 8, ColorRGBA8(40, 80, 200, 255)));
        }
        DocumentSet("Vorn/Levels", VORN_LEVELS);
        DocumentSet("Vorn/Textures", R"({"Grass": "Pics/Grass", "Earth": "Pics/Earth", "Gold": "Pics/Gold",
          "Water": {"FrameCount": 3, "FrameDuration": 100, "Filename": "Pics/Water"}, "Lost": "Pics/Lost"})");
        // Template 1 makes the map's cells; 2 (a filled look) and 3 (water) only cubes made in play;
        // 4 names a texture the document lacks and one whose picture is not there.
        DocumentSet("Vorn/Def", R"({"WorldSizeInCubes": "4|3", "CubeSizeInUnits": "8|8",
          "VornSpriteTemplates": [],
          "VornCubeTemplates": [
            {"Name": "CubeTemplate1", "Number": 1, "Textures": "Grass|NULL|Earth|Earth|Earth|NULL"},
            {"Name": "CubeTemplate2", "Number": 2, "Textures": "Gold|NULL|Earth|Earth|Earth|NULL"},
            {"Name": "CubeTemplate3", "Number": 3, "Textures": "Water|NULL|Earth|Earth|Earth|NULL"},
            {"Name": "CubeTemplate4", "Number": 4, "Textures": "Sand|NULL|Lost|Earth|Earth|NULL"}]})");
        MapSet("Vorn/Map", "columns 4\nrows 3\ncube 8\nlegend A 1 top 8 bottom 0\ngrid\nAAAA\nA..A\nAAAA\n");
    }
    void TearDown() override
    {
        MemoryCheck();
        VornFixture::TearDown();
        ScreenStop();
    }
    static int Textures() { return TextureManagerOpenGL::instance.counter.SizeGet(); }
};

TEST_F(VornFaceHoldTest, ACubeMadeInPlayReadsNoPictureAndTheLevelsUnloadLetsThemGo)
{
    const int texturesBefore = Textures();
    world.Init();
    ASSERT_TRUE(world.LevelLoad(1));
    EXPECT_EQ(LogGet(), "") << "nothing is warned for templates no cell uses";
    // Grass, Earth, Gold and the three frames of Water.
    EXPECT_EQ(Textures() - texturesBefore, 6);
    const uint64_t decodes = BitmapLoaderPNG::DecodeCountGet();
    // A cube changed to another template and back, and cubes made in the empty cells.
    for (int number : {2, 1, 2})
    {
        ASSERT_NE(world.CubeAdd(number, 0), nullptr);
    }
    ASSERT_NE(world.CubeAdd(3, 5), nullptr);
    world.UpdateTimeStep(250);
    EXPECT_EQ(world.CubeGet(5)->faceTextures[0]->frames.SizeGet(), 3);
    EXPECT_EQ(BitmapLoaderPNG::DecodeCountGet(), decodes) << "pictures read in play";
    // The level loaded again reads nothing either.
    ASSERT_TRUE(world.LevelLoad(1));
    EXPECT_EQ(BitmapLoaderPNG::DecodeCountGet(), decodes) << "pictures read again by the same level";
    // A cube of the faulty template warns of its two faces, once each.
    ASSERT_NE(world.CubeAdd(4, 6), nullptr);
    EXPECT_EQ(LogCount("Texture \"Sand\" not found!"), 1) << LogGet();
    EXPECT_EQ(LogCount("Unable to load texture: Pics/Lost"), 1) << LogGet();
    LogClear();
    world.LevelDeinit();
    EXPECT_EQ(Textures(), texturesBefore) << "face pictures left after the level's unload";
}
} // namespace
