// The engine demo, run as a program on a display of its own: it draws frames, saves a screenshot
// when F9 is tapped and ends cleanly on Escape.
#include "Bitmap.h"
#include "BitmapLoaderPNG.h"
#include "BitmapManagerDefault.h"
#include "File.h"
#include "FileManagerStdio.h"
#include "Memory.h"
#include "DisplayTestSupport.h"
#include "ProgramDriver.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

using namespace Velmora;

namespace
{
TEST(EngineDemoTest, RunsSavesAScreenshotOnF9AndQuitsOnEscape)
{
    QuibMemoryInit();
    TestSupport::TemporaryFolder home;
    TestSupport::PrivateDisplay display;
    ASSERT_TRUE(display.StartedCheck());
    TestSupport::ProgramDriver demo;
    const std::string output = home.PathGet() + "out";
    ASSERT_TRUE(demo.Start(VELMORA_BIN_DIR "/engine-demo",
                           {"HOME=" + home.PathGet(), "XDG_DATA_HOME=" + home.PathGet() + "data",
                            "SDL_VIDEODRIVER=x11", "VELMORA_ALERTS=stderr"},
                           output));
    ASSERT_TRUE(demo.WindowAwait("Velmora engine demo")) << TestSupport::FileRead(output);
    // A tap between two frames counts for the next frame, however long a frame takes.
    const std::string snapshot = home.PathGet() + "data/Velmora/EngineDemo/Snap0000.png";
    ASSERT_TRUE(demo.KeyTap("F9"));
    EXPECT_TRUE(TestSupport::ProgramDriver::Await([&] { return access(snapshot.c_str(), F_OK) == 0; }))
        << TestSupport::FileRead(output);
    ASSERT_TRUE(demo.KeyTap("Escape"));
    EXPECT_EQ(demo.Wait(), 0) << TestSupport::FileRead(output);

    FileManagerStdio saveFolder;
    saveFolder.Init((home.PathGet() + "data/Velmora/EngineDemo").c_str());
    File* file = saveFolder.Open("Snap0000.png", FileManager::OPEN_READ, HEAP_TEMP);
    ASSERT_TRUE(file) << TestSupport::FileRead(home.PathGet() + "out");
    Bitmap* picture = BitmapLoaderPNG::instance.Load(file, theAllocatorDefault, HEAP_DEFAULT, HEAP_TEMP);
    saveFolder.Close(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->SizeGet(), Point2<int>(1024, 768));
    EXPECT_EQ(picture->FormatGet(), Bitmap::RGB8);
    BitmapManagerDefault::instance.Unload(picture);
    EXPECT_FALSE(saveFolder.FileCheck("Snap0001.png"));
}
} // namespace
