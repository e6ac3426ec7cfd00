// The frame channel between a program and the test that drives it: the program's side
// (FrameChannel, in a process standing in for a program's frame loop) against the test's
// (ProgramFrames), and what the program does with a variable that names anything but a channel
// its parent made: nothing.
#include "Platform/FrameChannel.h"
#include "ProgramFrames.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <memory>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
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

// The page of a channel's descriptor, mapped once more: what a test, or another process, may write.
class PageView
{
public:
    explicit PageView(int descriptor) : page(FrameChannel::PageMap(descriptor)) {}
    ~PageView() { FrameChannel::PageUnmap(page); }
    FrameChannelPage* operator->() const { return page; }
    FrameChannelPage* page;
};

// The test's side of a channel whose descriptor the variable names.
class FrameChannelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frames.Open([] { return true; }));
        view.reset(new PageView(frames.DescriptorGet()));
        ASSERT_NE(view->page, nullptr);
        named.reset(new TestSupport::EnvironmentSetting(FrameChannel::VARIABLE,
                                                        std::to_string(frames.DescriptorGet())));
    }

    TestSupport::ProgramFrames frames;
    std::unique_ptr<PageView> view;
    std::unique_ptr<TestSupport::EnvironmentSetting> named;
};

TEST_F(FrameChannelTest, WithoutTheVariableNothingIsPublishedNothingWaitsAndNothingIsSaid)
{
    // The fixture's setting puts the variable back.
    unsetenv(FrameChannel::VARIABLE);
    TestSupport::LogRecorder log;
    log.Start();
    FrameChannel channel;
    EXPECT_FALSE(channel.Init());
    channel.FrameBegin();
    channel.ShotMade(3);
    EXPECT_FALSE(channel.HeldCheck());
    EXPECT_EQ(frames.BegunGet(), 0u);
    EXPECT_EQ(log.Get(), "");
    log.Stop();
}

TEST_F(FrameChannelTest, FramesAndShotsArePublished)
{
    // This process as the program, its parent as the test that made the page.
    (*view)->owner = static_cast<int32_t>(getppid());
    (*view)->limit.store(0);
    FrameChannel channel;
    ASSERT_TRUE(channel.Init());
    EXPECT_NE(ftruncate(frames.DescriptorGet(), 0), 0) << "the page cannot be cut under the program";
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
}

TEST_F(FrameChannelTest, AProgramStartsHeldAtItsFirstFrameAndRunsTheFramesItIsGiven)
{
    const pid_t loop = FrameLoopStart(100000);
    ASSERT_GT(loop, 0);
    // However late the test looks, the program waits after its first frame.
    Sleep(100);
    ASSERT_TRUE(frames.StartHeldAwait());
    EXPECT_EQ(frames.BegunGet(), 1u);
    uint32_t at = 0;
    EXPECT_TRUE(frames.Hold(&at));
    EXPECT_EQ(at, 1u);
    EXPECT_TRUE(frames.Run(5, &at));
    Sleep(50);
    EXPECT_EQ(frames.BegunGet(), 6u);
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
        // The starter makes the page its own, starts the program, then ends when told.
        (*view)->owner = static_cast<int32_t>(getpid());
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

// What a file holds and how big it is, to see it left alone.
struct FileState
{
    off_t size = -1;
    std::string head;
    bool operator==(const FileState& other) const { return size == other.size && head == other.head; }
};

FileState FileStateGet(const std::string& path)
{
    FileState state;
    struct stat status;
    if (stat(path.c_str(), &status) == 0)
    {
        state.size = status.st_size;
        std::ifstream file(path, std::ios::binary);
        state.head.resize(4096);
        file.read(&state.head[0], static_cast<std::streamsize>(state.head.size()));
        state.head.resize(static_cast<size_t>(file.gcount()));
    }
    return state;
}

// A sealed page of a channel, made as a test makes one, with the mark and owner given and a
// program that would be held at once (begun and limit 500, as a killed test leaves them).
int SealedPageMake(uint32_t mark, int32_t owner)
{
    const int descriptor = memfd_create("page", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (descriptor < 0 || ftruncate(descriptor, sizeof(FrameChannelPage)) != 0 ||
        fcntl(descriptor, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW) != 0)
    {
        return -1;
    }
    PageView page(descriptor);
    page->mark = mark;
    page->owner = owner;
    page->begun.store(500);
    page->limit.store(500);
    return descriptor;
}

TEST_F(FrameChannelTest, AVariableNamingAnythingButItsParentsChannelIsIgnoredAndLeftAlone)
{
    TestSupport::TemporaryFolder folder;
    const std::string text = folder.PathGet() + "notes.txt";
    TestSupport::FileWrite(text, std::string(105000, 'x'));
    const std::string link = folder.PathGet() + "link";
    ASSERT_EQ(symlink(text.c_str(), link.c_str()), 0);
    // Files the variable may give by descriptor: a large sparse one, one of the page's very size
    // that could be cut under a mapping, and sealed pages not made by this process's parent.
    const std::string sparse = folder.PathGet() + "sparse";
    const int sparseFile = open(sparse.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(ftruncate(sparseFile, 8ll << 30), 0);
    const std::string pageSized = folder.PathGet() + "page-sized";
    const int pageFile = open(pageSized.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(ftruncate(pageFile, sizeof(FrameChannelPage)), 0);
    // Marked as its parent's page: only the missing seals keep it out.
    const int32_t head[2] = {static_cast<int32_t>(FrameChannelPage::MARK), static_cast<int32_t>(getppid())};
    ASSERT_EQ(pwrite(pageFile, head, sizeof(head), 0), static_cast<ssize_t>(sizeof(head)));
    const int unmarked = SealedPageMake(0, static_cast<int32_t>(getppid()));
    const int others = SealedPageMake(FrameChannelPage::MARK, static_cast<int32_t>(getpid()));
    ASSERT_GE(unmarked, 0);
    ASSERT_GE(others, 0);
    // The log line shows the value on that one line (at its end, the reason).
    struct Case
    {
        const char* what;
        std::string value;
        std::string file;
        std::string shown;
    } cases[] = {
        {"a text file's path", text, text, ""},
        {"a symbolic link's path", link, text, ""},
        {"a missing file's path", folder.PathGet() + "none", folder.PathGet() + "none", ""},
        {"a sparse file of 8 GiB", std::to_string(sparseFile), sparse, ""},
        {"an unsealed file of the page's size", std::to_string(pageFile), pageSized, ""},
        {"a descriptor not open", "987", "", ""},
        {"a number and more", std::to_string(others) + "x", "", ""},
        {"a sealed page with no mark", std::to_string(unmarked), "", ""},
        {"a sealed page of another process", std::to_string(others), "", ""},
        {"an empty value", "", "", "VELMORA_FRAME_CHANNEL=(empty) names no descriptor."},
        {"a value with a line end and an escape", "7\nFrame channel opened\x1b[2J", "",
         "VELMORA_FRAME_CHANNEL=\"7\\nFrame channel opened\\x1b[2J\" names no descriptor."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const FileState before = FileStateGet(c.file);
        TestSupport::LogRecorder log;
        log.Start();
        TestSupport::EnvironmentSetting value(FrameChannel::VARIABLE, c.value);
        FrameChannel channel;
        EXPECT_FALSE(channel.Init());
        channel.FrameBegin();
        EXPECT_FALSE(channel.HeldCheck()) << "a program runs as a player's does";
        const std::vector<std::string> lines = TestSupport::LinesGet(log.Get());
        log.Stop();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind("Frame channel ignored: VELMORA_FRAME_CHANNEL=", 0), 0u) << lines[0];
        if (!c.shown.empty())
        {
            EXPECT_EQ(lines[0], "Frame channel ignored: " + c.shown);
        }
        EXPECT_TRUE(FileStateGet(c.file) == before) << "the file is as it was";
        if (!c.value.empty() && c.value.find_first_not_of("0123456789") == std::string::npos &&
            c.value != "987")
        {
            EXPECT_EQ(fcntl(std::stoi(c.value), F_GETFD), FD_CLOEXEC) << "the descriptor is left open";
        }
    }
    EXPECT_FALSE(FileStateGet(folder.PathGet() + "none").size >= 0) << "no file is made";
    PageView left(others);
    EXPECT_EQ(left->begun.load(), 500u) << "nothing is published on another's page";
    for (int descriptor : {sparseFile, pageFile, unmarked, others})
    {
        close(descriptor);
    }
}
} // namespace
