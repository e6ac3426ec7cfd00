// The engine demo, run as a program on a display of its own: it draws frames, saves a screenshot
// when F9 is pressed and ends cleanly on Escape.
#include "Bitmap.h"
#include "BitmapLoaderPNG.h"
#include "BitmapManagerDefault.h"
#include "File.h"
#include "FileManagerStdio.h"
#include "Memory.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

using namespace Velmora;

namespace
{
TEST(EngineDemoTest, RunsSavesAScreenshotOnF9AndQuitsOnEscape)
{
    QuibMemoryInit();
    TestSupport::TemporaryFolder home;
    std::string script = home.PathGet() + "run.sh";
    // F9, then Escape, are held down in the demo's window until the demo has seen them: a frame
    // may take long on a software renderer under the sanitizers, and keys are sampled per frame.
    TestSupport::FileWrite(
        script, "export HOME=" + home.PathGet() + " XDG_DATA_HOME=" + home.PathGet() +
                    "data\n"
                    "timeout -k 5 60 " VELMORA_BIN_DIR "/engine-demo &\n"
                    "demo=$!\n"
                    "for i in $(seq 200); do\n"
                    "  wid=$(xdotool search --name 'Velmora engine demo' 2>/dev/null | head -n1)\n"
                    "  [ -n \"$wid\" ] && break; sleep 0.05\n"
                    "done\n"
                    "sleep 0.3; xdotool keydown --window \"$wid\" F9\n"
                    "for i in $(seq 200); do\n"
                    "  [ -e " +
                    home.PathGet() +
                    "data/Velmora/EngineDemo/Snap0000.png ] && break; sleep 0.05\n"
                    "done\n"
                    "sleep 0.5; xdotool keyup --window \"$wid\" F9\n"
                    "sleep 0.2; xdotool keydown --window \"$wid\" Escape\n"
                    "for i in $(seq 200); do kill -0 $demo 2>/dev/null || break; sleep 0.05; done\n"
                    "xdotool keyup --window \"$wid\" Escape 2>/dev/null\n"
                    "wait $demo\n");
    std::string command = "SDL_VIDEODRIVER=x11 VELMORA_ALERTS=stderr bash " VELMORA_SOURCE_DIR
                          "/scripts/with-xvfb.sh bash " +
                          script + " >" + home.PathGet() + "out 2>&1";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << TestSupport::FileRead(home.PathGet() + "out");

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
