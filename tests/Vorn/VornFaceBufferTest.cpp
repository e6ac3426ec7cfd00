// The cube faces kept on the device: a cube lowered, raised, removed, added or recoloured after
// the first draw is drawn exactly as a level made that way from the start, only its cell is
// written again, and the distance fade shades each cube with the grey of its centre's distance.
// The background shows wherever no opaque face covers it, also behind translucent ones.
#include "DisplayTestSupport.h"
#include "Platform/Screen.h"
#include "VornTestSupport.h"
#include "Vorn/VornCamera.h"
#include "Vorn/VornCubeOpenGL.h"

#include <functional>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const int WIDTH = 320;
const int HEIGHT = 240;
const ColorRGBA8 GRASS(60, 170, 60, 255);
const ColorRGBA8 EARTH(130, 90, 50, 255);
const ColorRGBA8 WHITE(255, 255, 255, 255);
const ColorRGBA8 SKY(90, 120, 200, 255);
const ColorRGBA8 GLASS(255, 255, 255, 128);

class VornFaceBufferTest : public VornFixture
{
protected:
    void SetUp() override
    {
        ScreenStart(Point2<int>(WIDTH, HEIGHT));
        Screen::instance.ClearColorSet(ColorRGBA8(20, 24, 40, 255));
        VornFixture::SetUp();
        files.files["Graphics/Pics/Grass.png"] = PngBytes(Picture(8, 8, GRASS));
        files.files["Graphics/Pics/Earth.png"] = PngBytes(Picture(8, 8, EARTH));
        files.files["Graphics/Pics/White.png"] = PngBytes(Picture(8, 8, WHITE));
        files.files["Graphics/Pics/Glass.png"] = PngBytes(Picture(8, 8, GLASS));
        files.files["Graphics/Pics/Sky.png"] = PngBytes(Picture(40, 30, SKY));
        DocumentSet("Vorn/Levels", VORN_LEVELS);
        DocumentSet("Vorn/Textures", R"({"Grass": "Pics/Grass", "Earth": "Pics/Earth", "White": "Pics/White",
          "Glass": "Pics/Glass"})");
        DefinitionSet("");
    }
    // The level definition with the three cube templates and the extra members given.
    void DefinitionSet(const std::string& extra)
    {
        DocumentSet("Vorn/Def", R"({"WorldSizeInCubes": "5|4", "CubeSizeInUnits": "8|8",
          "VornSpriteTemplates": [],)" +
                                    extra + R"(
          "VornCubeTemplates": [
            {"Name": "CubeTemplate1", "Number": 1, "Textures": "Grass|NULL|Earth|Earth|Earth|NULL"},
            {"Name": "CubeTemplate2", "Number": 2, "Textures": "White|NULL|White|White|White|NULL"},
            {"Name": "CubeTemplate3", "Number": 3, "Textures": "Glass|NULL|Glass|Glass|Glass|NULL"}]})");
    }
    void TearDown() override
    {
        MemoryCheck();
        VornFixture::TearDown();
        ScreenStop();
    }
    // Loads level 1 with the grid's rows (A a flat cube of top 8, D a door of top 0, W a white
    // cube of top 8, "." nothing).
    void LevelLoad(const std::string& rows)
    {
        MapSet("Vorn/Map", "columns 5\nrows 4\ncube 8\nlegend A 1 top 8 bottom 0\n"
                           "legend D 1 top 0 bottom -8\nlegend W 2 top 8 bottom 0\n"
                           "legend G 3 top 8 bottom 0\ngrid\n" +
                               rows);
        if (world.levelCount == 0)
        {
            world.Init();
        }
        ASSERT_TRUE(world.LevelLoad(1));
        world.fadeFromDistance = 0.0f;
        VornCamera::instance.LookAt(Point3<float>(14, 40, 64), Point3<float>(20, 0, 16));
    }
    Picture Shot()
    {
        Screen& screen = Screen::instance;
        screen.PreDraw();
        world.Draw();
        Picture picture = FrameRead();
        screen.PostDraw();
        return picture;
    }
};

TEST_F(VornFaceBufferTest, AChangedCubeIsDrawnAsALevelMadeThatWay)
{
    const std::string full = "AAAAA\nAAAAA\nAAAAA\nAAAAA\n";
    struct Case
    {
        const char* what;
        std::string before;
        std::function<void(VornManagerOpenGL&)> change;
        std::string after;
        int cellsWritten;
    };
    const Case cases[] = {
        {"a door lowered", full, [](VornManagerOpenGL& w) { w.CubeGet(12)->FaceAltitudeOffsetSet(-8.0f); },
         "AAAAA\nAAAAA\nAADAA\nAAAAA\n", 1},
        {"a cube removed", full,
         [](VornManagerOpenGL& w)
         {
             w.CubeGet(7)->removeRequested = true;
             w.UpdateTimeStep(16);
         },
         "AAAAA\nAA.AA\nAAAAA\nAAAAA\n", 1},
        {"a cube added in an empty cell and one replaced", "AAAAA\nA.AAA\nAAAAA\nAAAAA\n",
         [](VornManagerOpenGL& w)
         {
             for (int cell : {6, 13})
             {
                 VornCubeOpenGL* cube = new VornCubeOpenGL;
                 cube->Init(cell, w.CubeTemplateGet(2));
                 cube->VerticesSet(8, 8, 8, 8, 0, 0, 0, 0);
                 w.CubeAdd(cube, cell);
             }
         },
         "AAAAA\nAWAAA\nAAAWA\nAAAAA\n", 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        LevelLoad(c.after);
        const Picture expected = Shot();
        LevelLoad(c.before);
        const Picture first = Shot();
        c.change(world);
        const Picture changed = Shot();
        EXPECT_EQ(world.FaceBufferGet().CellsWrittenGet(), c.cellsWritten);
        EXPECT_GT(PixelsDifferentCount(first, expected, 0), 100) << "the change shows";
        EXPECT_EQ(PixelsDifferentCount(changed, expected, 0), 0);
        Shot();
        EXPECT_EQ(world.FaceBufferGet().CellsWrittenGet(), 0) << "nothing more to write";
    }
}

TEST_F(VornFaceBufferTest, ColoursAndTheFadeShadeEachCube)
{
    LevelLoad("WWWWW\nWWWWW\nWWWWW\nWWWWW\n");
    const Picture white = Shot();
    const ColorRGBA8 tint(200, 100, 50, 255);
    world.CubeGet(11)->color = tint;
    const Picture tinted = Shot();
    EXPECT_EQ(world.FaceBufferGet().CellsWrittenGet(), 1);
    const VornCubeFaceBuffer::Vertex* top =
        world.FaceBufferGet().CornersGet(11, VornCubeFaceBuffer::SLOT_TOP);
    EXPECT_EQ(top[0].red, 200);
    EXPECT_EQ(top[3].blue, 50);
    EXPECT_GT(PixelsDifferentCount(white, tinted, 0), 100);

    // Shaded by the fade (white up to 20 units from its centre, black from 60), and then by the
    // greys the fade left in the cubes' colours once it stops: the same picture.
    world.fadeCentre = Point3<float>(0, 8, 0);
    world.fadeFromDistance = 20.0f;
    world.fadeToDistance = 60.0f;
    world.UpdateTimeStep(16);
    const Picture shaded = Shot();
    EXPECT_EQ(world.FaceBufferGet().CellsWrittenGet(), 0) << "the fade writes nothing";
    world.fadeFromDistance = 0.0f;
    world.UpdateTimeStep(16);
    const Picture greys = Shot();
    // Written again: the cells whose grey differs from the colour they were made with.
    int differentGreys = 0;
    int recoloured = 0;
    for (int cell = 0; cell < 20; ++cell)
    {
        const VornCubeCommon* cube = world.CubeGet(cell);
        const float distance = Length(cube->CentreGet() - world.fadeCentre);
        EXPECT_EQ(cube->color.red, VornManagerCommon::FadeGreyGet(distance, 20.0f, 60.0f));
        differentGreys += cube->color.red != 255 && cube->color.red != 0;
        recoloured += !(cube->color == (cell == 11 ? tint : WHITE));
    }
    EXPECT_GT(differentGreys, 10);
    EXPECT_EQ(world.FaceBufferGet().CellsWrittenGet(), recoloured);
    EXPECT_GT(PixelsDifferentCount(shaded, tinted, 0), 1000);
    EXPECT_EQ(PixelsDifferentCount(shaded, greys, 1), 0);
}

TEST_F(VornFaceBufferTest, TheBackgroundShowsWhereNoOpaqueFaceCoversIt)
{
    DefinitionSet(R"("VornScrollingBackground": {"Name": "Sky", "Filename": "Pics/Sky",
        "SizePercent": "100|100", "Speed": "0|0"},)");
    LevelLoad(".....\n.....\n.....\n.....\n");
    const Picture sky = Shot();
    ASSERT_EQ(sky.At(WIDTH / 2, HEIGHT / 2), SKY);

    // Opaque cubes cover the background with their own colours.
    LevelLoad("AAAAA\n.....\n..A..\n.....\n");
    const Picture cubes = Shot();
    int grass = 0;
    int other = 0;
    for (int y = 0; y < HEIGHT; ++y)
    {
        for (int x = 0; x < WIDTH; ++x)
        {
            const ColorRGBA8& p = cubes.At(x, y);
            grass += p == GRASS;
            other += !(p == GRASS || p == EARTH || p == sky.At(x, y));
        }
    }
    EXPECT_GT(grass, 1000);
    EXPECT_EQ(other, 0);

    // A cube of a translucent texture, and one of an opaque texture in a translucent colour: the
    // background is seen through either.
    const struct
    {
        const char* what;
        const char* rows;
        ColorRGBA8 colour;
    } cases[] = {{"a translucent texture", ".....\n..G..\n.....\n.....\n", WHITE},
                 {"a translucent colour", ".....\n..W..\n.....\n.....\n", GLASS}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        LevelLoad(c.rows);
        world.CubeGet(7)->color = c.colour;
        const Picture seen = Shot();
        int through = 0;
        int wrong = 0;
        for (int y = 0; y < HEIGHT; ++y)
        {
            for (int x = 0; x < WIDTH; ++x)
            {
                if (seen.At(x, y) == sky.At(x, y))
                {
                    continue;
                }
                Picture expected(1, 1, sky.At(x, y));
                const float a = 128 / 255.0f;
                ColorRGBA8& e = expected.At(0, 0);
                e.red = static_cast<unsigned char>(255 * a + e.red * (1 - a) + 0.5f);
                e.green = static_cast<unsigned char>(255 * a + e.green * (1 - a) + 0.5f);
                e.blue = static_cast<unsigned char>(255 * a + e.blue * (1 - a) + 0.5f);
                ++through;
                wrong += !ColorNear(seen.At(x, y), e, 2);
            }
        }
        EXPECT_GT(through, 200);
        EXPECT_EQ(wrong, 0);
    }
}
} // namespace
