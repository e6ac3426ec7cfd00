// A program's screenshots as the tests take them (ProgramShots) against a stand-in for the
// program: a frame loop on a frame channel that saves a picture in each frame that sees the
// screenshot key newly pressed, but not in its first frames (a program whose window takes no key
// yet). The test's first step meets it at its first frame, and the shot comes from the first
// frame that takes one, however many frames that is.
#include "DisplayTestSupport.h"
#include "Memory.h"
#include "Platform/FrameChannel.h"
#include "ProgramShots.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Velmora;
using TestSupport::Shot;

namespace
{
// The screenshot key as the stand-in sees it, shared with the test's process.
struct KeyState
{
    std::atomic<int> down;
};

class StandIn
{
public:
    StandIn()
    {
        void* shared =
            mmap(nullptr, sizeof(KeyState), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        keys = shared == MAP_FAILED ? nullptr : new (shared) KeyState();
    }
    ~StandIn()
    {
        if (pid > 0)
        {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (keys)
        {
            munmap(keys, sizeof(KeyState));
        }
    }

    // Starts the loop on the channel the environment names: from frame firstShot on, a frame that
    // sees the key newly down saves the picture as the next "SnapNNNN.png" of folder.
    void Start(const std::string& folder, uint32_t firstShot)
    {
        const std::string png =
            TestSupport::PngBytes(TestSupport::Picture(8, 6, ColorRGBA8(40, 90, 200, 255)), false);
        const pid_t parent = getpid();
        pid = fork();
        if (pid != 0)
        {
            return;
        }
        FrameChannel channel;
        channel.Init();
        int wasDown = 0;
        int number = 0;
        for (uint32_t frame = 1; getppid() == parent; ++frame)
        {
            while (channel.HeldCheck())
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            channel.FrameBegin();
            const int down = keys->down.load();
            if (frame >= firstShot && down && !wasDown)
            {
                char name[32];
                std::snprintf(name, sizeof(name), "Snap%04d.png", number);
                channel.ShotMade(number++);
                TestSupport::FileWrite(folder + name, png);
            }
            wasDown = down;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        _exit(0);
    }

    // What xdotool would do to the stand-in's key.
    void Send(const std::string& command)
    {
        if (command.find("F9") != std::string::npos)
        {
            keys->down.store(command.rfind("keydown", 0) == 0 ? 1 : 0);
        }
    }

    KeyState* keys = nullptr;
    pid_t pid = -1;
};

TEST(ProgramShotsTest, AShotComesFromTheFirstFrameThatTakesOneAndAWaitGoesOnUntilItDoes)
{
    QuibMemoryInit();
    for (uint32_t firstShot : {2u, 7u, 60u})
    {
        SCOPED_TRACE("first shot at frame " + std::to_string(firstShot));
        TestSupport::TemporaryFolder folder;
        TestSupport::ProgramFrames frames;
        StandIn standIn;
        ASSERT_NE(standIn.keys, nullptr);
        ASSERT_TRUE(frames.Open([&] { return standIn.pid > 0 && kill(standIn.pid, 0) == 0; }));
        {
            TestSupport::EnvironmentSetting channel(FrameChannel::VARIABLE,
                                                    std::to_string(frames.DescriptorGet()));
            standIn.Start(folder.PathGet(), firstShot);
        }
        ASSERT_GT(standIn.pid, 0);
        ASSERT_TRUE(frames.StartHeldAwait());
        TestSupport::ProgramShots shots(folder.PathGet(), &frames, -1,
                                        [&](const std::string& command) { standIn.Send(command); });
        const Shot first = shots.Snap();
        ASSERT_FALSE(first.EmptyCheck());
        EXPECT_GE(first.frame, firstShot);
        EXPECT_LT(first.frame, firstShot + 2) << "the key pressed again frame by frame";
        EXPECT_EQ(first.width, 8);
        // A wait that starts where no shot comes yet goes on to the frame it waits for.
        bool met = false;
        const Shot later = shots.Await([&](const Shot& s) { return s.frame >= first.frame + 40; }, 400, &met);
        EXPECT_TRUE(met);
        EXPECT_GE(later.frame, first.frame + 40);
    }
}
} // namespace
