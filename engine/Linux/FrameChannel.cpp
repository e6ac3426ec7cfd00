#include "Platform/FrameChannel.h"

#include "Debug.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Velmora
{
const char* const FrameChannel::VARIABLE = "VELMORA_FRAME_CHANNEL";
FrameChannel FrameChannel::instance;

static_assert(std::atomic<uint32_t>::is_always_lock_free, "the page is shared between processes");

namespace
{
// The seals that keep the page's size: a mapping of it can never reach past the file's end.
const int SIZE_SEALS = F_SEAL_SHRINK | F_SEAL_GROW;

// The most bytes of the variable's value the log shows, and room for them quoted and escaped.
const size_t VALUE_SHOWN_MAX = 40;
const size_t VALUE_QUOTED_SIZE = VALUE_SHOWN_MAX * 4 + 8;

// The variable's value as its log line shows it: (empty), or in quotes with its control
// characters, quotes and backslashes escaped, so the line stays one line; "..." after a longer one.
void ValueQuote(const char* text, char* buffer)
{
    if (!*text)
    {
        snprintf(buffer, VALUE_QUOTED_SIZE, "(empty)");
        return;
    }
    size_t at = 0;
    buffer[at++] = '"';
    size_t shown = 0;
    for (; text[shown] && shown < VALUE_SHOWN_MAX; ++shown)
    {
        const unsigned char c = static_cast<unsigned char>(text[shown]);
        if (c == '"' || c == '\\')
        {
            buffer[at++] = '\\';
            buffer[at++] = static_cast<char>(c);
        }
        else if (c == '\n' || c == '\t')
        {
            buffer[at++] = '\\';
            buffer[at++] = c == '\n' ? 'n' : 't';
        }
        else if (c < 0x20 || c == 0x7f)
        {
            at += static_cast<size_t>(snprintf(buffer + at, VALUE_QUOTED_SIZE - at, "\\x%02x", c));
        }
        else
        {
            buffer[at++] = static_cast<char>(c);
        }
    }
    buffer[at++] = '"';
    snprintf(buffer + at, VALUE_QUOTED_SIZE - at, "%s", text[shown] ? "..." : "");
}

// The descriptor a variable's text names: decimal digits alone; -1 otherwise.
int DescriptorParse(const char* text)
{
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(text, &end, 10);
    const bool digits = *text >= '0' && *text <= '9' && end && *end == 0;
    return digits && errno == 0 && number <= INT_MAX ? static_cast<int>(number) : -1;
}

// Why the descriptor holds no channel's page; null when it does (sealed, of the page's size).
const char* FileRefusalGet(int descriptor)
{
    struct stat status;
    if (descriptor < 0)
    {
        return "names no descriptor";
    }
    if (fstat(descriptor, &status) != 0)
    {
        return "names no open descriptor";
    }
    if (!S_ISREG(status.st_mode) || status.st_size != static_cast<off_t>(sizeof(FrameChannelPage)))
    {
        return "is not a channel's page";
    }
    const int seals = fcntl(descriptor, F_GET_SEALS);
    if (seals < 0 || (seals & SIZE_SEALS) != SIZE_SEALS)
    {
        return "is not sealed against cutting";
    }
    const int access = fcntl(descriptor, F_GETFL);
    if (access < 0 || (access & O_ACCMODE) != O_RDWR)
    {
        return "is not open for reading and writing";
    }
    return nullptr;
}
} // namespace

bool FrameChannel::Init()
{
    Deinit();
    const char* text = getenv(VARIABLE);
    if (!text)
    {
        return false;
    }
    const char* reason = nullptr;
    const int descriptor = DescriptorParse(text);
    page = PageMap(descriptor, &reason);
    if (page && (page->mark != FrameChannelPage::MARK || page->owner != static_cast<int32_t>(getppid())))
    {
        reason = "holds no page the program's parent made";
        Deinit();
    }
    if (page)
    {
        // A program started with exec does not get the descriptor. A child forked without exec,
        // as the alert box is (Alert.cpp), keeps it and the mapping until it ends, with the
        // program at the latest.
        fcntl(descriptor, F_SETFD, fcntl(descriptor, F_GETFD) | FD_CLOEXEC);
    }
    else
    {
        char quoted[VALUE_QUOTED_SIZE];
        ValueQuote(text, quoted);
        DebugLogPrintf("Frame channel ignored: %s=%s %s.\n", VARIABLE, quoted, reason);
    }
    return page != nullptr;
}

void FrameChannel::Deinit()
{
    PageUnmap(page);
    page = nullptr;
}

FrameChannelPage* FrameChannel::PageMap(int descriptor, const char** reason)
{
    const char* refusal = FileRefusalGet(descriptor);
    void* mapped = MAP_FAILED;
    if (!refusal)
    {
        mapped = mmap(nullptr, sizeof(FrameChannelPage), PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
        refusal = mapped == MAP_FAILED ? "cannot be mapped" : nullptr;
    }
    if (reason)
    {
        *reason = refusal;
    }
    return refusal ? nullptr : static_cast<FrameChannelPage*>(mapped);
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
    const bool held =
        limit != 0 && page->begun.load() >= limit && page->owner == static_cast<int32_t>(getppid());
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
