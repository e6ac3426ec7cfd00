#include "UTF8.h"

#include "Debug.h"

#include <cstdio>
#include <cstring>

namespace Velmora
{
namespace
{
// Set while the truncation warning itself is being formatted, so that a long format cannot
// make the warning recurse.
thread_local bool reportingTruncation = false;
} // namespace

bool QuibSnprintf(char* buffer, size_t bufferSize, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    bool result = QuibVsnprintf(buffer, bufferSize, format, arguments);
    va_end(arguments);
    return result;
}

bool QuibVsnprintf(char* buffer, size_t bufferSize, const char* format, va_list arguments)
{
    QUIB_ASSERT(buffer);
    QUIB_ASSERT(bufferSize);
    QUIB_ASSERT(format);
    int length = vsnprintf(buffer, bufferSize, format, arguments);
    if (length >= 0 && static_cast<size_t>(length) < bufferSize)
    {
        return true;
    }
    if (length < 0)
    {
        buffer[0] = 0;
    }
    buffer[bufferSize - 1] = 0;
    if (!reportingTruncation)
    {
        reportingTruncation = true;
        WarningPrintf("QuibVsnprintf -- truncation or error occurred\n   bufferSize: %zu\n   format: %s\n",
                      bufferSize, format);
        reportingTruncation = false;
    }
    return false;
}

bool UTF8Snprintf(char* buffer, size_t bufferSize, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    bool result = UTF8Vsnprintf(buffer, bufferSize, format, arguments);
    va_end(arguments);
    return result;
}

bool UTF8Vsnprintf(char* buffer, size_t bufferSize, const char* format, va_list arguments)
{
    bool formatted = QuibVsnprintf(buffer, bufferSize, format, arguments);
    bool truncated = UTF8Truncate(buffer, bufferSize);
    return formatted && truncated;
}

bool UTF8Truncate(char* text, size_t bufferSize)
{
    QUIB_ASSERT(text);
    QUIB_ASSERT(bufferSize);
    unsigned char* position = reinterpret_cast<unsigned char*>(text);
    size_t remaining = bufferSize;
    for (;;)
    {
        unsigned lead = position[0];
        if (lead == 0)
        {
            return true;
        }
        size_t length;
        if (lead < 0x80)
        {
            length = 1;
        }
        else if (lead >= 0xC0 && lead <= 0xDF)
        {
            length = 2;
        }
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            length = 3;
        }
        else if (lead >= 0xF0 && lead <= 0xF7)
        {
            length = 4;
        }
        else
        {
            length = 0;
        }
        bool valid = length != 0 && remaining >= length + 1;
        for (size_t i = 1; valid && i < length; ++i)
        {
            valid = (position[i] & 0xC0) == 0x80;
        }
        if (!valid)
        {
            position[0] = 0;
            if (!reportingTruncation)
            {
                reportingTruncation = true;
                WarningPrintf("UTF8Truncate -- truncation occurred.  bufferSize: %zu\n", bufferSize);
                reportingTruncation = false;
            }
            return false;
        }
        position += length;
        remaining -= length;
    }
}
} // namespace Velmora

bool QuibUTF8Snprintf(char* buffer, size_t bufferSize, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    bool result = Velmora::UTF8Vsnprintf(buffer, bufferSize, format, arguments);
    va_end(arguments);
    return result;
}

bool QuibUTF8Vsnprintf(char* buffer, size_t bufferSize, const char* format, va_list arguments)
{
    return Velmora::UTF8Vsnprintf(buffer, bufferSize, format, arguments);
}
