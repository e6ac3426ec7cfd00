#include "Platform/FrameChannel.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace Velmora
{
const char* const FrameChannel::VARIABLE = "VELMORA_FRAME_CHANNEL";
FrameChannel FrameChannel::instance;

static_assert(std::atomic<uint32_t>::is_always_lock_free, "the page is shared between processes");

bool FrameChannel::Init()
{
    Deinit();
    const char* path = getenv(VARIABLE);
    page = path && *path ? PageMap(path, false) : nullptr;
    parent = getppid();
    return page != nullptr;
}

void FrameChannel::Deinit()
{
    PageUnmap(page);
    page = nullptr;
}

FrameChannelPage* FrameChannel::PageMap(const char* path, bool fresh)
{
    const int file = open(path, O_RDWR | O_CREAT | O_CLOEXEC | (fresh ? O_TRUNC : 0), 0600);
    if (file < 0)
    {
        return nullptr;
    }
    void* mapped = MAP_FAILED;
    if (ftruncate(file, sizeof(FrameChannelPage)) == 0)
    {
        mapped = mmap(nullptr, sizeof(FrameChannelPage), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    }
    close(file);
    return mapped == MAP_FAILED ? nullptr : static_cast<FrameChannelPage*>(mapped);
}

void FrameChannel::PageUnmap(FrameChannelPage* page)
{
    if (page)
    {
        munmap(page, sizeof(FrameChannelPage));
    }
}

bool FrameChannel::HeldCheck()
{
    if (!page)
    {
        return false;
    }
    const uint32_t limit = page->limit.load();
    const bool held = limit != 0 && page->begun.load() >= limit && getppid() == parent;
    page->waiting.store(held ? 1u : 0u);
    return held;
}

void FrameChannel::FrameBegin()
{
    if (page)
    {
        page->begun.fetch_add(1);
    }
}

void FrameChannel::ShotMade(int number)
{
    if (!page || number < 0)
    {
        return;
    }
    const int slot = number % FrameChannelPage::SHOT_SLOTS;
    page->shotNumbers[slot].store(0);
    page->shotFrames[slot].store(page->begun.load());
    page->shotNumbers[slot].store(static_cast<uint32_t>(number) + 1);
}
} // namespace Velmora
