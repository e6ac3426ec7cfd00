#include "ProgramFrames.h"

#include "Platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>

namespace Velmora
{
namespace TestSupport
{
namespace
{
// How often a wait looks at the page: a program's frame lasts far longer.
const int POLL_MILLISECONDS = 2;
} // namespace

bool ProgramFrames::Open(const std::function<bool()>& isRunning)
{
    Close();
    running = isRunning;
    // Sealed at its size before anyone maps it: no process can cut the page under the mappings.
    descriptor = memfd_create("velmora-frame-channel", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    const bool sealed = descriptor >= 0 && ftruncate(descriptor, sizeof(FrameChannelPage)) == 0 &&
                        fcntl(descriptor, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) == 0;
    page = sealed ? FrameChannel::PageMap(descriptor) : nullptr;
    if (!page)
    {
        Close();
        return false;
    }
    page->mark = FrameChannelPage::MARK;
    page->owner = static_cast<int32_t>(getpid());
    page->limit.store(1);
    return true;
}

void ProgramFrames::Close()
{
    FrameChannel::PageUnmap(page);
    page = nullptr;
    if (descriptor >= 0)
    {
        close(descriptor);
    }
    descriptor = -1;
}

std::vector<std::string> ProgramFrames::VariablesGet() const
{
    return {std::string(Clock::FIXED_STEP_VARIABLE) + "=" + std::to_string(FRAME_STEP_MS),
            std::string(FrameChannel::VARIABLE) + "=" + std::to_string(descriptor)};
}

bool ProgramFrames::StartHeldAwait()
{
    return page && Await([&] { return HeldAtCheck(1); });
}

uint32_t ProgramFrames::BegunGet() const
{
    return page ? page->begun.load() : 0;
}

uint32_t ProgramFrames::ShotFrameGet(int number) const
{
    if (!page || number < 0)
    {
        return 0;
    }
    // The number is written last, after the frame: a slot whose number is the shot's holds its frame.
    const int slot = number % FrameChannelPage::SHOT_SLOTS;
    const uint32_t frame = page->shotFrames[slot].load();
    return page->shotNumbers[slot].load() == static_cast<uint32_t>(number) + 1 ? frame : 0;
}

bool ProgramFrames::Await(const std::function<bool()>& condition, double seconds) const
{
    const auto end = WaitEndGet(seconds);
    while (!condition())
    {
        if (!running() || std::chrono::steady_clock::now() >= end)
        {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(POLL_MILLISECONDS));
    }
    return true;
}

bool ProgramFrames::HeldAtCheck(uint32_t at) const
{
    // The count first: once it shows at, the program no longer waits before frame at, so a
    // waiting mark read afterwards is its wait after that frame.
    return page->begun.load() == at && page->waiting.load() == 1;
}

bool ProgramFrames::Hold(uint32_t* at)
{
    if (!page)
    {
        return false;
    }
    page->limit.store(std::max<uint32_t>(page->begun.load(), 1));
    const bool held =
        Await([&] { return page->waiting.load() == 1 && page->begun.load() >= page->limit.load(); });
    *at = page->begun.load();
    if (!held)
    {
        Free();
    }
    return held;
}

bool ProgramFrames::Run(uint32_t frames, uint32_t* at)
{
    if (!page)
    {
        return false;
    }
    const uint32_t until = *at + frames;
    page->limit.store(until);
    const bool held = Await([&] { return HeldAtCheck(until); });
    *at = until;
    if (!held)
    {
        Free();
    }
    return held;
}

void ProgramFrames::Free()
{
    if (page)
    {
        page->limit.store(0);
    }
}

bool ProgramFrames::BegunAwait(uint32_t count)
{
    return page && Await([&] { return page->begun.load() >= count; });
}
} // namespace TestSupport
} // namespace Velmora
