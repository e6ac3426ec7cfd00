// The program "tavelin" from start to quit on its real data (the resource archive), on a private
// X server of its own, driven through xdotool: the loading bar, the main menu, the set-up screen
// (a volume slider dragged, kept in "Settings.json"), the help text scrolled, the game screen left
// through its pause layers, and Quit. Screenshots of every screen, taken by the program on F9,
// are kept under the build folder in "artefacts/frame".
#include "DisplayTestSupport.h"
#include "File.h"
#include "FileManagerStdio.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "Memory.h"
#include "ProgramShots.h"
#include "TestSupport.h"
#include "TestWait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Velmora;

namespace
{
const char* const ARTEFACT_FOLDER = VELMORA_BIN_DIR "/../artefacts/frame";

struct Rgb
{
    int r, g, b;
};

// A screenshot's pixels (top row first).
struct Shot
{
    int width = 0;
    int height = 0;
    std::string pixels;
    std::string path;

    Rgb At(int x, int y) const
    {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(pixels.data()) + (y * width + x) * 3;
        return {p[0], p[1], p[2]};
    }
    // The buttons' orange pill.
    bool OrangeCheck(int x, int y) const
    {
        Rgb c = At(x, y);
        return c.r > 200 && c.g > 90 && c.g < 215 && c.b < 110;
    }
};

// The share (0 to 1) of the rectangle's pixels, every second one, for which test holds.
template <class Test>
double Share(const Shot& s, int x0, int y0, int x1, int y1, Test test)
{
    int hits = 0;
    int count = 0;
    for (int y = y0; y < y1; y += 2)
    {
        for (int x = x0; x < x1; x += 2)
        {
            hits += test(s.At(x, y)) ? 1 : 0;
            ++count;
        }
    }
    return count ? static_cast<double>(hits) / count : 0.0;
}
bool LeafGreen(const Rgb& c)
{
    return c.g > 120 && c.g > c.r + 30 && c.g > c.b + 30;
}
// The panels' deep blue glass.
bool Glass(const Rgb& c)
{
    return c.b > c.r + 20 && c.b > c.g + 10 && c.b < 140;
}

// The main menu is up and bright: its Play and Quit pills stand in place.
bool MainMenuCheck(const Shot& s)
{
    return s.OrangeCheck(400, 244) && s.OrangeCheck(400, 612) && s.At(400, 244).r > 240;
}

class TavelinProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuibMemoryInit();
        ASSERT_TRUE(display.StartedCheck()) << "Xvfb did not start";
        saveFolder = home.PathGet() + "data/Velmora/Tavelin/";
        shots = TestSupport::ProgramShots(saveFolder);
        TestSupport::CommandRun(std::string("mkdir -p '") + ARTEFACT_FOLDER + "'");
    }
    void TearDown() override
    {
        if (pid > 0)
        {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    void ProgramStart()
    {
        pid = fork();
        if (pid == 0)
        {
            setenv("HOME", home.PathGet().c_str(), 1);
            setenv("XDG_DATA_HOME", (home.PathGet() + "data").c_str(), 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            setenv("ALSOFT_DRIVERS", "null", 1);
            setenv("VELMORA_ALERTS", "stderr", 1);
            setenv("LSAN_OPTIONS", "suppressions=" VELMORA_SOURCE_DIR "/scripts/lsan.supp", 1);
            int out = open((home.PathGet() + "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(out, 1);
            dup2(out, 2);
            if (chdir(home.PathGet().c_str()) != 0)
            {
                _exit(126);
            }
            execl(VELMORA_BIN_DIR "/tavelin", "tavelin", static_cast<char*>(nullptr));
            _exit(127);
        }
        ASSERT_GT(pid, 0);
    }

    std::string Output() { return TestSupport::FileRead(home.PathGet() + "out.txt"); }

    static void X(const std::string& command)
    {
        EXPECT_EQ(TestSupport::CommandRun("xdotool " + command + " 2>/dev/null"), 0) << command;
    }

    // The program's own screenshot (F9), read back; an empty shot when none came in time.
    Shot Snap()
    {
        const TestSupport::Shot taken = shots.Snap();
        Shot shot;
        shot.width = taken.width;
        shot.height = taken.height;
        shot.pixels = taken.pixels;
        shot.path = taken.path;
        return shot;
    }

    // Takes screenshots until one satisfies the test (the last one either way).
    Shot Await(const std::function<bool(const Shot&)>& ready, const char* what, bool required = true)
    {
        Shot shot;
        const auto end = TestSupport::WaitEndGet();
        while (std::chrono::steady_clock::now() < end)
        {
            shot = Snap();
            if (!shot.pixels.empty() && ready(shot))
            {
                return shot;
            }
        }
        if (required)
        {
            ADD_FAILURE() << "never saw " << what << "\n" << Output();
        }
        return shot;
    }

    void Keep(const Shot& shot, const char* name)
    {
        TestSupport::CommandRun("cp '" + shot.path + "' '" + ARTEFACT_FOLDER + "/" + name + ".png'");
    }

    // The program's cursor moves by raw motion only: first into the top-left corner, then there.
    void PointerTo(int x, int y)
    {
        X("mousemove_relative -- -3000 -3000");
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        X("mousemove_relative -- " + std::to_string(x) + " " + std::to_string(y));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    void Click(int x, int y)
    {
        PointerTo(x, y);
        X("mousedown 1");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        X("mouseup 1");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    void Drag(int x, int y, int dx, int dy)
    {
        PointerTo(x, y);
        X("mousedown 1");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        for (int i = 0; i < 4; ++i)
        {
            X("mousemove_relative -- " + std::to_string(dx / 4) + " " + std::to_string(dy / 4));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        X("mouseup 1");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }

    int ExitStatusAwait()
    {
        const auto end = TestSupport::WaitEndGet();
        while (std::chrono::steady_clock::now() < end)
        {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
            {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -2;
    }

    TestSupport::PrivateDisplay display{"1024x768x24"};
    TestSupport::TemporaryFolder home;
    std::string saveFolder;
    pid_t pid = -1;
    TestSupport::ProgramShots shots{""};
};

TEST_F(TavelinProgramTest, StartsLoadsShowsEveryMenuScreenKeepsTheVolumeAndQuits)
{
    ProgramStart();
    // The window, then the loading screen.
    const auto windowEnd = TestSupport::WaitEndGet();
    while (std::chrono::steady_clock::now() < windowEnd &&
           TestSupport::CommandRun("xdotool search --name Tavelin >/dev/null 2>&1") != 0)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // The loading screen shows once the fade from black has begun.
    auto loadingCheck = [](const Shot& s)
    {
        Rgb panel = s.At(300, 520);
        return panel.b > 40 && !MainMenuCheck(s);
    };
    // On a fast run the loading may be over before a screenshot comes back: the shot is kept
    // when it was caught.
    Shot loading =
        Await([&](const Shot& s) { return loadingCheck(s) || MainMenuCheck(s); }, "the loading screen");
    if (loadingCheck(loading))
    {
        Keep(loading, "1-Loading");
    }
    Shot menu = Await(MainMenuCheck, "the main menu");
    Keep(menu, "2-MainMenu");
    // The game's own face: its drawn title, leaf-green letters in a golden rim, above the panel,
    // and its garden along the bottom of the backdrop.
    EXPECT_GT(Share(menu, 230, 20, 790, 120, LeafGreen), 0.1);
    EXPECT_GT(
        Share(menu, 230, 20, 790, 120, [](const Rgb& c) { return c.r > 220 && c.g > 170 && c.b < 110; }),
        0.02);
    EXPECT_GT(Share(menu, 0, 700, 180, 768, LeafGreen), 0.08);

    // Set-up: the music slider's thumb (at the default 70) dragged 200 pixels to the left.
    Click(512, 425);
    auto setupCheck = [](const Shot& s) { return s.OrangeCheck(440, 632) && !s.OrangeCheck(400, 244); };
    Await(setupCheck, "the set-up screen");
    Drag(590, 306, -200, 0);
    Shot setup = Await(setupCheck, "the set-up screen after the drag");
    Keep(setup, "3-Setup");
    // Back stands on the panel's glass, which goes on below it.
    EXPECT_TRUE(Glass(setup.At(512, 664)));
    Click(512, 632);
    Await(MainMenuCheck, "the main menu after set-up");
    std::string settings = TestSupport::FileRead(saveFolder + "Settings.json");
    TestSupport::MemoryFileManager files;
    files.files["Settings.json"] = settings;
    JSONParser parser;
    JSONValue* document = parser.Load("Settings", &files, HEAP_DEFAULT, HEAP_TEMP);
    ASSERT_NE(document, nullptr) << settings;
    int music = *document->Get("MusicVolume");
    EXPECT_GE(music, 10) << settings;
    EXPECT_LE(music, 30) << settings;
    EXPECT_EQ(static_cast<int>(*document->Get("SFXVolume")), 80) << settings;
    document->Deinit();
    delete document;

    // Help: the text scrolled by its scrollbar's thumb.
    Click(512, 517);
    auto helpCheck = [](const Shot& s) { return s.OrangeCheck(440, 722) && !s.OrangeCheck(400, 244); };
    Shot before = Await(helpCheck, "the help screen");
    Keep(before, "4-Help");
    // The scroll groove's light edge runs down the whole bar, to its bottom at y 624 (the thumb stands at the
    // top).
    for (int y : {300, 480, 610})
    {
        EXPECT_GT(Share(before, 858, y, 862, y + 4, [](const Rgb& c) { return c.b > 170; }), 0.2) << y;
    }
    Drag(866, 168, 0, 200);
    Shot after = Await(helpCheck, "the help screen after scrolling");
    Keep(after, "5-HelpScrolled");
    int changed = 0;
    for (int y = 140; y < 600; y += 4)
    {
        for (int x = 140; x < 820; x += 4)
        {
            Rgb a = before.At(x, y);
            Rgb b = after.At(x, y);
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
        }
    }
    EXPECT_GT(changed, 200) << "the help text did not move";
    Click(512, 722);
    Await(MainMenuCheck, "the main menu after help");

    // Play: the camera flies in over the board; the Pause button, then Quit and Yes lead back.
    Click(512, 244);
    auto gameCheck = [](const Shot& s) { return s.OrangeCheck(862, 36) && !s.OrangeCheck(400, 244); };
    Keep(Await(gameCheck, "the game screen"), "6-Game");
    // The GUI takes no click while the fly-in's fade runs: the pill (which only asks for the
    // pause) is clicked until the pause layer shows.
    auto pauseCheck = [](const Shot& s) { return s.OrangeCheck(400, 442) && s.OrangeCheck(400, 356); };
    Keep(Await(
             [&](const Shot& s)
             {
                 if (pauseCheck(s))
                 {
                     return true;
                 }
                 Click(928, 36);
                 return false;
             },
             "the pause layer"),
         "7-Pause");
    // Buttons take clicks once their layer's entrance has ended.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    Click(512, 442);
    auto confirmCheck = [](const Shot& s) { return s.OrangeCheck(345, 432) && s.OrangeCheck(549, 432); };
    Keep(Await(confirmCheck, "the quit confirmation"), "8-ConfirmQuit");
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    Click(410, 432);
    Await(MainMenuCheck, "the main menu after the game");

    // Quit: a clean shut-down with nothing logged.
    Click(512, 612);
    EXPECT_EQ(ExitStatusAwait(), 0) << Output();
    EXPECT_EQ(TestSupport::FileRead(saveFolder + "Log.txt"), "");
}
} // namespace
