// The level viewer draws a small level under the private X server: the screenshot shows the
// cubes, a sprite and its shadow where the camera's projection puts them, and the nearer of two
// overlapping sprites in front, whether the sprites come from the map or from --sprite options
// and the camera from its default or from --eye and --target. The view is saved where --shot
// says or the viewer fails, and warnings reach standard error without an alert.
#include "Bitmap.h"
#include "BitmapLoaderPNG.h"
#include "BitmapManagerDefault.h"
#include "DisplayTestSupport.h"
#include "FileManagerStdio.h"
#include "Memory.h"
#include "TestSupport.h"
#include "Vorn/VornManagerOpenGL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sys/wait.h>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const int GAME_WIDTH = 1024;
const int GAME_HEIGHT = 768;
// An 8 x 8 world of 16-unit cubes; the viewer looks at (64, 0, 70.4) from above and in front.
const float WORLD = 128.0f;
const Point3<float> TARGET(WORLD * 0.5f, 0.0f, WORLD * 0.55f);
const Point3<float> EYE(TARGET.x, WORLD * 0.55f, TARGET.z + WORLD * 0.9f);

const ColorRGBA8 VIEW_GRASS(60, 170, 60, 255);
const ColorRGBA8 VIEW_EARTH(130, 90, 50, 255);
const ColorRGBA8 RED(220, 30, 30, 255);
const ColorRGBA8 BLUE(30, 40, 220, 255);
const ColorRGBA8 YELLOW(230, 210, 40, 255);
const ColorRGBA8 VIEW_SKY(20, 24, 40, 255);

// The screen pixel (top row first) of a world point, by the viewer's camera and the world's
// 40-degree perspective.
Point2<int> Project(const Point3<float>& p)
{
    const float pitch = std::atan((TARGET.y - EYE.y) / (TARGET.z - EYE.z));
    const Point3<float> v = p - EYE;
    const float y = v.y * std::cos(pitch) - v.z * std::sin(pitch);
    const float z = v.y * std::sin(pitch) + v.z * std::cos(pitch);
    const float f = 1.0f / std::tan(20.0f * 3.14159265f / 180.0f);
    const float aspect = float(GAME_WIDTH) / GAME_HEIGHT;
    const float ndcX = f / aspect * v.x / -z;
    const float ndcY = f * y / -z;
    return Point2<int>(int((ndcX + 1) / 2 * GAME_WIDTH), int((1 - ndcY) / 2 * GAME_HEIGHT));
}

// A square picture of one colour.
std::string Square(int size, const ColorRGBA8& colour)
{
    return PngBytes(Picture(size, size, colour));
}

// The cubes, the sprites and the shadow where the camera puts them.
void ShotCheck(const Picture& shot)
{
    ASSERT_EQ(shot.width, GAME_WIDTH);
    ASSERT_EQ(shot.height, GAME_HEIGHT);
    struct Check
    {
        const char* what;
        Point3<float> point;
        ColorRGBA8 colour;
        int tolerance;
    };
    // The shadow (black at 80 % opacity, the sprite being 20 above the floor) darkens the grass.
    const ColorRGBA8 shadowed(VIEW_GRASS.red / 5, VIEW_GRASS.green / 5, VIEW_GRASS.blue / 5, 255);
    const Check checks[] = {
        {"grass at the back left", {12, 0, 20}, VIEW_GRASS, 12},
        {"grass at the front right", {100, 0, 110}, VIEW_GRASS, 12},
        {"the front faces of the front row", {40, -1, 128}, VIEW_EARTH, 12},
        {"the red sprite's upper half", {56, 44, 70.4f}, RED, 12},
        {"the red sprite's lower half", {56, 26, 70.4f}, YELLOW, 12},
        {"its shadow beside its foot", {54, 0, 70.4f}, shadowed, 14},
        {"the blue sprite over the red one", {66, 30, 80.4f}, BLUE, 12},
    };
    for (const Check& check : checks)
    {
        const Point2<int> at = Project(check.point);
        ASSERT_TRUE(at.x >= 0 && at.x < shot.width && at.y >= 0 && at.y < shot.height) << check.what;
        const ColorRGBA8 seen = shot.At(at.x, at.y);
        EXPECT_TRUE(ColorNear(seen, check.colour, check.tolerance))
            << check.what << " at " << at.x << "," << at.y << ": " << int(seen.red) << " " << int(seen.green)
            << " " << int(seen.blue);
    }
    EXPECT_TRUE(ColorNear(shot.At(20, 20), VIEW_SKY, 4)) << "the background above the world";
    // The blue point is also inside the red sprite's outline: the nearer sprite was drawn last.
    const Point2<int> blue = Project(Point3<float>(66, 30, 80.4f));
    const Point2<int> redLow = Project(Point3<float>(48, 20, 70.4f));
    const Point2<int> redHigh = Project(Point3<float>(80, 52, 70.4f));
    EXPECT_TRUE(blue.x > redLow.x && blue.x < redHigh.x && blue.y < redLow.y && blue.y > redHigh.y);
}
class VornViewTest : public ::testing::Test
{
protected:
    void SetUp() override { QuibMemoryInit(); }
    void FileSet(const std::string& name, const std::string& bytes)
    {
        std::string path = folder.PathGet() + "Graphics/" + name;
        CommandRun("mkdir -p \"$(dirname '" + path + "')\"");
        FileWrite(path, bytes);
    }
    // Makes the level, runs the viewer with the options and returns the screenshot (empty on
    // failure); the two sprites stand in the map unless the options place them.
    Picture Shoot(const std::string& options, bool mapSprites)
    {
        LevelMake(mapSprites ? "sprite 1 64 20 70.4\nsprite 2 76 20 80.4\n" : "");
        std::string output;
        const int status = ViewerRun("--shot shot --frames 3 " + options, "VELMORA_ALERTS=stderr", &output);
        EXPECT_EQ(status, 0) << output;
        EXPECT_EQ(output.find("arning"), std::string::npos) << output;
        if (const char* keep = getenv("VORN_VIEW_SHOT_KEEP"))
        {
            CommandRun("cp " + folder.PathGet() + "shot.png " + keep);
        }
        return ShotRead(folder.PathGet() + "shot.png", output);
    }
    // Runs the viewer on level 1 of the folder's data, in that folder, with the environment's
    // settings added; its exit status, with its standard output and error in output.
    int ViewerRun(const std::string& options, const std::string& environment, std::string* output)
    {
        const std::string command =
            "cd " + folder.PathGet() + " && env -u VELMORA_ALERTS SDL_VIDEODRIVER=x11 " + environment +
            " timeout -k 5 120 " VELMORA_BIN_DIR "/vornview " + folder.PathGet() + " 1 " + options + " 2>&1";
        return CommandRun(command, output);
    }
    // The level of an 8 x 8 grass world, with the map's sprite lines.
    void LevelMake(const std::string& mapSprites)
    {
        FileSet("Vorn/Levels.json", R"({"LevelCount": 1, "ParentSpriteFile": "Sprites/World",
          "ParentTextureFile": "Vorn/Textures", "ParentDefFile": "Vorn/Def", "ParentMapFile": "Vorn/Map"})");
        FileSet("Vorn/Textures.json", R"({"Grass": "Pics/Grass", "Earth": "Pics/Earth"})");
        FileSet("Vorn/Def.json", R"({"WorldSizeInCubes": "8|8", "CubeSizeInUnits": "16|16",
          "ShadowTexture": "Pics/Shadow",
          "VornSpriteTemplates": [
            {"Name": "Red", "Number": 1, "Sprite": "Red", "Width": 32, "Height": 32, "Transparency": 100,
             "Shadow": true},
            {"Name": "Blue", "Number": 2, "Sprite": "Blue", "Width": 32, "Height": 32, "Transparency": 100}],
          "VornCubeTemplates": [{"Name": "CubeTemplate1", "Textures": "Grass|NULL|Earth|Earth|Earth|NULL"}]})");
        FileSet("Sprites/World.json", R"({"Red": "Pics/Red", "Blue": "Pics/Blue"})");
        FileSet("Pics/Grass.png", Square(8, VIEW_GRASS));
        FileSet("Pics/Earth.png", Square(8, VIEW_EARTH));
        // Red over yellow, so that the picture's orientation shows.
        Picture redOverYellow(16, 16, RED);
        for (int y = 8; y < 16; ++y)
        {
            for (int x = 0; x < 16; ++x)
            {
                redOverYellow.At(x, y) = YELLOW;
            }
        }
        FileSet("Pics/Red.png", PngBytes(redOverYellow));
        FileSet("Pics/Blue.png", Square(16, BLUE));
        FileSet("Pics/Shadow.png", Square(16, ColorRGBA8(0, 0, 0, 255)));
        std::string map = "columns 8\nrows 8\ncube 16\nlegend G 1 top 0 bottom -16\ngrid\n";
        for (int row = 0; row < 8; ++row)
        {
            map += "GGGGGGGG\n";
        }
        // The red sprite hovers 20 above the target; the blue one stands in front of it, to the right.
        map += mapSprites;
        FileWrite(folder.PathGet() + "map.txt", map);
        std::string output;
        EXPECT_EQ(CommandRun(std::string(VELMORA_BIN_DIR) + "/mapmake " + folder.PathGet() + "map.txt " +
                                 folder.PathGet() + "Graphics/Vorn/Map.map 2>&1",
                             &output),
                  0)
            << output;
    }
    // The saved view at path (empty, after a failure naming the output, when there is none).
    Picture ShotRead(const std::string& path, const std::string& output)
    {
        FileManagerStdio files;
        files.Init("");
        File* file = files.Open(path.c_str(), FileManager::OPEN_READ, HEAP_TEMP);
        Picture picture;
        if (!file)
        {
            ADD_FAILURE() << "no screenshot\n" << output;
            return picture;
        }
        Bitmap* bitmap = BitmapLoaderPNG::instance.Load(file, theAllocatorDefault, HEAP_DEFAULT, HEAP_TEMP);
        files.Close(file);
        if (!bitmap || bitmap->FormatGet() != Bitmap::RGB8)
        {
            ADD_FAILURE() << "unreadable screenshot";
            return picture;
        }
        picture = Picture(bitmap->SizeGet().x, bitmap->SizeGet().y);
        const unsigned char* bytes = static_cast<const unsigned char*>(bitmap->DataGet());
        for (size_t i = 0; i < picture.pixels.size(); ++i)
        {
            picture.pixels[i] = ColorRGBA8(bytes[i * 3], bytes[i * 3 + 1], bytes[i * 3 + 2], 255);
        }
        BitmapManagerDefault::instance.Unload(bitmap);
        return picture;
    }
    TemporaryFolder folder;
};

TEST_F(VornViewTest, DrawsCubesSpritesAndShadowsWhereTheCameraPutsThem)
{
    struct Form
    {
        const char* options;
        bool mapSprites;
    };
    // The second form moves the camera and both sprites one cube to the right: the same picture,
    // over the same (uniform) grass.
    const Form forms[] = {
        {"", true},
        {"--eye '80|70.4|185.6' --target '80|0|70.4' --sprite 1 '80|20|70.4' --sprite 2 '92|20|80.4'", false},
    };
    for (const Form& form : forms)
    {
        SCOPED_TRACE(form.options);
        ShotCheck(Shoot(form.options, form.mapSprites));
    }
}

TEST_F(VornViewTest, AnUnknownSpriteNumberOrABadPointIsRefused)
{
    LevelMake("");
    for (const char* options : {"--sprite 7 '1|2|3'", "--sprite 1 '1|2'", "--eye '1|2|x'"})
    {
        std::string output;
        EXPECT_NE(ViewerRun(std::string("--shot shot ") + options, "VELMORA_ALERTS=stderr", &output), 0)
            << options << "\n"
            << output;
    }
}

TEST_F(VornViewTest, ShotsGoWhereTheirPathSays)
{
    LevelMake("");
    CommandRun("mkdir " + folder.PathGet() + "views");
    struct Case
    {
        std::string path;
        int status;
        std::string written;
    };
    const Case cases[] = {
        {folder.PathGet() + "views/absolute", 0, folder.PathGet() + "views/absolute.png"},
        {"views/relative", 0, folder.PathGet() + "views/relative.png"},
        {folder.PathGet() + "nowhere/absolute", 1, ""},
    };
    for (const Case& c : cases)
    {
        std::string output;
        EXPECT_EQ(ViewerRun("--shot " + c.path, "VELMORA_ALERTS=stderr", &output), c.status) << c.path << "\n"
                                                                                             << output;
        if (!c.written.empty())
        {
            EXPECT_EQ(ShotRead(c.written, output).width, GAME_WIDTH) << c.path;
        }
        else
        {
            EXPECT_NE(output.find("cannot save the view as " + c.path + ".png"), std::string::npos) << output;
        }
    }
}

TEST_F(VornViewTest, WarningsGoToStandardErrorWithoutAnAlert)
{
    // Two map sprites of templates the level lacks; on a display, not told to keep alerts on
    // standard error, the viewer must neither wait for an alert nor lose the second warning.
    LevelMake("sprite 7 64 20 70.4\nsprite 8 76 20 80.4\n");
    std::string output;
    EXPECT_EQ(ViewerRun("--shot shot", "", &output), 0) << output;
    EXPECT_NE(output.find("\"SpriteTemplate7\""), std::string::npos) << output;
    EXPECT_NE(output.find("\"SpriteTemplate8\""), std::string::npos) << output;
}

} // namespace
