#pragma once
// The frames of a program the test started, read from the page the program shares through its
// frame channel (engine/Platform/FrameChannel.h): how many it has begun, which frame each
// screenshot shows, and holds: the program stopped before a frame, then let run an exact number of
// frames (a key held down for them is seen by those frames alone). Every wait is bounded
// (TestWait.h) and ends as soon as the program has ended; a failed step returns false and lets the
// program run free. Main thread of the test only.

#include "Platform/FrameChannel.h"
#include "TestWait.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Velmora
{
namespace TestSupport
{
// The game time every frame of a program under test lasts.
const int FRAME_STEP_MS = 16;

class ProgramFrames
{
public:
    ProgramFrames() {}
    ~ProgramFrames() { Close(); }
    ProgramFrames(const ProgramFrames&) = delete;
    ProgramFrames& operator=(const ProgramFrames&) = delete;

    // Makes the channel (a new page, sealed at its size, held at the program's first frame: the
    // program runs frame 1 and waits there) before the program that is to use it starts, with
    // the descriptor DescriptorGet names handed down (ProgramDriver::Start's inherited) and the
    // variables of VariablesGet; running tells whether that program still runs. False when the
    // page cannot be made or mapped.
    bool Open(const std::function<bool()>& running);
    void Close();
    // The descriptor of the page, for the program to inherit; -1 when closed.
    int DescriptorGet() const { return descriptor; }
    // The environment entries that start a program on the fixed frame step (FRAME_STEP_MS) with
    // this channel (open).
    std::vector<std::string> VariablesGet() const;
    // Waits until the program, just started, waits at the end of its first frame; false when it
    // ended or did not within the bound.
    bool StartHeldAwait();

    // The frames the program has begun (0 before its first, or without a channel).
    uint32_t BegunGet() const;
    // The frame the screenshot numbered number shows; 0 when the page does not know it (not
    // made yet, or too many shots ago).
    uint32_t ShotFrameGet(int number) const;

    // Holds the program before its next frame and waits until it waits there: the frames it has
    // then begun into at. False (the program let run free) when it ended or did not come to a
    // stop within the bound.
    bool Hold(uint32_t* at);
    // Lets a held program run frames more frames (from at, Hold's or Run's) and waits until it is
    // held again after them; at moves on by frames. False as Hold.
    bool Run(uint32_t frames, uint32_t* at);
    // Lets the program run free.
    void Free();
    // Waits, the program running free, until it has begun count frames. False when it ended or
    // the bound passed first.
    bool BegunAwait(uint32_t count);

private:
    // Polls until the condition holds; false when the program ended or the bound passed first.
    bool Await(const std::function<bool()>& condition, double seconds = WAIT_SECONDS) const;
    // Whether the program waits at the limit with at frames begun.
    bool HeldAtCheck(uint32_t at) const;

    FrameChannelPage* page = nullptr;
    int descriptor = -1;
    std::function<bool()> running;
};
} // namespace TestSupport
} // namespace Velmora
