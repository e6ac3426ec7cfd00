// The frame channel between a program and the test that drives it: the program's side
// (FrameChannel, in a process standing in for a program's frame loop) against the test's
// (ProgramFrames).
#include "Platform/FrameChannel.h"
#include "ProgramFrames.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <chrono>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Velmora;

namespace
{
void Sleep(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// A program's frame loop in a process of its own: it waits while held, then begins a frame, until
// it has begun ten after its parent ended (or the frames given). Its process id.
pid_t FrameLoopStart(int framesMost)
{
    const pid_t parent = getpid();
    const pid_t loop = fork();
    if (loop == 0)
    {
        FrameChannel channel;
        channel.Init();
        int orphaned = 0;
        for (int frame = 0; frame < framesMost && orphaned < 10; ++frame)
        {
            while (channel.HeldCheck())
            {
                Sleep(1);
            }
            channel.FrameBegin();
            orphaned += getppid() != parent ? 1 : 0;
            Sleep(1);
        }
        _exit(0);
    }
    return loop;
}

// The test's side of a channel whose file the variable names.
class FrameChannelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frames.Open(path, [] { return true; }));
    }

    TestSupport::TemporaryFolder folder;
    const std::string path = folder.PathGet() + "frames";
    TestSupport::ProgramFrames frames;
    TestSupport::EnvironmentSetting named{FrameChannel::VARIABLE, path};
};

TEST_F(FrameChannelTest, WithoutTheVariableNothingIsPublishedAndNothingWaits)
{
    TestSupport::EnvironmentSetting none(FrameChannel::VARIABLE, "");
    FrameChannel channel;
    EXPECT_FALSE(channel.Init());
    channel.FrameBegin();
    channel.ShotMade(3);
    EXPECT_FALSE(channel.HeldCheck());
}

TEST_F(FrameChannelTest, FramesAndShotsArePublishedAndAHeldProgramRunsTheFramesItIsGiven)
{
    FrameChannel channel;
    ASSERT_TRUE(channel.Init());

    // Shots by number, each slot keeping the latest.
    for (int i = 0; i < 3; ++i)
    {
        channel.FrameBegin();
    }
    channel.ShotMade(70);
    channel.FrameBegin();
    channel.ShotMade(71);
    EXPECT_EQ(frames.BegunGet(), 4u);
    EXPECT_EQ(frames.ShotFrameGet(70), 3u);
    EXPECT_EQ(frames.ShotFrameGet(71), 4u);
    EXPECT_EQ(frames.ShotFrameGet(6), 0u) << "the slot of 70 holds no other shot";
    EXPECT_EQ(frames.ShotFrameGet(72), 0u);

    // Held, it begins no frame; let run, exactly the frames given; free, it runs on.
    const pid_t loop = FrameLoopStart(100000);
    ASSERT_GT(loop, 0);
    uint32_t at = 0;
    EXPECT_TRUE(frames.Hold(&at));
    Sleep(50);
    EXPECT_EQ(frames.BegunGet(), at);
    EXPECT_TRUE(frames.Run(5, &at));
    Sleep(50);
    EXPECT_EQ(frames.BegunGet(), at);
    EXPECT_TRUE(frames.Hold(&at)) << "a hold where it waits already";
    EXPECT_EQ(frames.BegunGet(), at);
    frames.Free();
    Sleep(50);
    EXPECT_GT(frames.BegunGet(), at);
    kill(loop, SIGKILL);
    waitpid(loop, nullptr, 0);
}

TEST_F(FrameChannelTest, AHoldEndsWithTheProcessThatStartedTheProgram)
{
    int toStarter[2];
    ASSERT_EQ(pipe(toStarter), 0);
    const pid_t starter = fork();
    ASSERT_GE(starter, 0);
    if (starter == 0)
    {
        // The starter starts the program, then ends when told.
        FrameLoopStart(10000);
        char told = 0;
        _exit(read(toStarter[0], &told, 1) == 1 ? 0 : 1);
    }
    uint32_t at = 0;
    EXPECT_TRUE(frames.Hold(&at));
    Sleep(100);
    EXPECT_EQ(frames.BegunGet(), at) << "held while its starter runs";
    ASSERT_EQ(write(toStarter[1], "x", 1), 1);
    int status = -1;
    waitpid(starter, &status, 0);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (frames.BegunGet() < at + 10 && std::chrono::steady_clock::now() < end)
    {
        Sleep(2);
    }
    EXPECT_GE(frames.BegunGet(), at + 10) << "let go once its starter has ended";
    close(toStarter[0]);
    close(toStarter[1]);
}
} // namespace
