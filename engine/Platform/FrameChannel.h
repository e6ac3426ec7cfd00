#pragma once
// A test's window on a program's frames. When the environment variable VARIABLE names a file,
// the program maps that file as one shared page (FrameChannelPage, made or cut to its size) and
// publishes there the count of the frames it has begun and the frame each numbered screenshot
// shows; the test that started it may hold it before a frame by setting a limit the frame loop
// waits at. Without the variable, or when the file cannot be mapped (nothing is said), nothing is
// published and nothing waits: a player's program is unchanged. A limit holds only while the
// process that started the program runs. Main thread only (the page is shared with the test's
// process through atomics).

#include <atomic>
#include <cstdint>

namespace Velmora
{
struct FrameChannelPage
{
    // The frames of the most recent screenshots the table keeps: a screenshot numbered n goes to
    // the slot n % SHOT_SLOTS.
    static const int SHOT_SLOTS = 64;

    // Frames begun since the program started; the first frame is 1.
    std::atomic<uint32_t> begun;
    // Set by the test: 0 lets the program run; otherwise no frame begins while begun has reached it.
    std::atomic<uint32_t> limit;
    // 1 while the program waits at the limit (begun frames all ended), 0 while it runs.
    std::atomic<uint32_t> waiting;
    // For each slot, the screenshot's number plus 1 (0: none yet) and the frame (begun's count)
    // whose picture it holds.
    std::atomic<uint32_t> shotNumbers[SHOT_SLOTS];
    std::atomic<uint32_t> shotFrames[SHOT_SLOTS];
};

class FrameChannel
{
public:
    FrameChannel() {}
    FrameChannel(const FrameChannel&) = delete;
    FrameChannel& operator=(const FrameChannel&) = delete;
    ~FrameChannel() { Deinit(); }

    // Maps the file VARIABLE names, if any; true when the channel is open. The process's parent
    // now is the one whose limit it heeds.
    bool Init();
    // Unmaps the page; the file stays.
    void Deinit();
    // Whether the frame loop is to wait before its next frame: the limit is set and reached and
    // the process that set it still runs. Marks the page waiting while true, running when false.
    bool HeldCheck();
    // Counts a frame begun. Call once at the start of every frame, after HeldCheck says false.
    void FrameBegin();
    // Records that the screenshot numbered number shows the frame begun last.
    void ShotMade(int number);

    // The page of the file at path mapped shared (the file made, or cut or grown to the page's
    // size; with fresh, emptied first: a zeroed page); null when that fails. Any thread.
    static FrameChannelPage* PageMap(const char* path, bool fresh);
    static void PageUnmap(FrameChannelPage* page);

    static const char* const VARIABLE;
    static FrameChannel instance;

private:
    FrameChannelPage* page = nullptr;
    int parent = 0;
};
} // namespace Velmora
