#include "ProgramFrames.h"

#include "Platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Velmora
{
namespace TestSupport
{
namespace
{
// How often a wait looks at the page: a program's frame lasts far longer.
const int POLL_MILLISECONDS = 2;
} // namespace

bool ProgramFrames::Open(const std::string& path, const std::function<bool()>& isRunning)
{
    Close();
    running = isRunning;
    page = FrameChannel::PageMap(path.c_str(), true);
    return page != nullptr;
}

void ProgramFrames::Close()
{
    FrameChannel::PageUnmap(page);
    page = nullptr;
}

std::vector<std::string> ProgramFrames::VariablesGet(const std::string& path)
{
    return {std::string(Clock::FIXED_STEP_VARIABLE) + "=" + std::to_string(FRAME_STEP_MS),
            std::string(FrameChannel::VARIABLE) + "=" + path};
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
