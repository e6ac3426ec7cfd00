#pragma once
// A test's window on a program's frames, for tests only. A test that starts the program makes the
// channel: a sealed memory file holding one FrameChannelPage (its size fixed, so nobody can cut it
// under the mapping), marked with MARK and the test's process id, handed to the program as an
// inherited descriptor whose number the environment variable VARIABLE gives. The program maps the
// page and publishes there the count of the frames it has begun and the frame each numbered
// screenshot shows; the test may hold it before a frame by setting a limit the frame loop waits
// at, and heeds that limit only while the test that made the page is its parent. The program never
// makes, opens, cuts or grows a file for the channel: a variable that names anything else (a path,
// a descriptor that is not open, a file that is not such a page, a page another process made) is
// ignored with one line in the log, the descriptor left as it is, and the program runs as a
// player's does. Without the variable nothing is said. Main thread only (the page is shared with
// the test's process through atomics).

#include <atomic>
#include <cstdint>

namespace Velmora
{
struct FrameChannelPage
{
    // The frames of the most recent screenshots the table keeps: a screenshot numbered n goes to
    // the slot n % SHOT_SLOTS.
    static const int SHOT_SLOTS = 64;
    // What a page made for a channel starts with.
    static const uint32_t MARK = 0x56464331u;

    // Written by the test before the program starts: MARK, and the test's process id.
    uint32_t mark;
    int32_t owner;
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

    // Maps the page of the descriptor VARIABLE names, if it is a channel this process's parent
    // made; true when the channel is open. Anything else is logged once and left alone.
    bool Init();
    // Unmaps the page.
    void Deinit();
    // Whether the frame loop is to wait before its next frame: the limit is set and reached and
    // the test that made the page is still the parent. Marks the page waiting while true,
    // running when false.
    bool HeldCheck();
    // Counts a frame begun. Call once at the start of every frame, after HeldCheck says false.
    void FrameBegin();
    // Records that the screenshot numbered number shows the frame begun last.
    void ShotMade(int number);

    // The page of a descriptor that holds a channel's page, sealed against cutting and growing,
    // mapped shared; null (and why in reason, when given) otherwise. The descriptor is left open
    // and as it was. Any thread.
    static FrameChannelPage* PageMap(int descriptor, const char** reason = nullptr);
    static void PageUnmap(FrameChannelPage* page);

    static const char* const VARIABLE;
    static FrameChannel instance;

private:
    FrameChannelPage* page = nullptr;
};
} // namespace Velmora
