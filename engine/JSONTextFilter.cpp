#include "JSONTextFilter.h"

#include <cstdio>
#include <cstring>

namespace Velmora
{
namespace
{
const char* const BLANK_MESSAGE = "lexical error: invalid char in json text.\n";
const char* const UTF8_MESSAGE = "lexical error: invalid bytes in UTF8 string.\n";
const char* const NUL_MESSAGE = "lexical error: NUL character (\\u0000) inside string.\n";
const char* const SURROGATE_FORMAT = "lexical error: unpaired surrogate escape (\\u%04x) inside string.\n";

// The bytes that end a run of bytes the filter lets pass unlooked at, between tokens and in a
// string.
struct StopTable
{
    bool blank[256];
    bool string[256];

    constexpr StopTable() : blank(), string()
    {
        blank[static_cast<unsigned char>('"')] = true;
        blank[static_cast<unsigned char>('/')] = true;
        blank[0x0B] = true;
        blank[0x0C] = true;
        string[static_cast<unsigned char>('"')] = true;
        string[static_cast<unsigned char>('\\')] = true;
        for (int byte = 0x80; byte < 0x100; ++byte)
        {
            string[byte] = true;
        }
    }
};

constexpr StopTable STOPS;

int HexDigitGet(unsigned char c)
{
    if (c >= '0' && c <= '9')
    {
        return c - '0';
    }
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f')
    {
        return (c | 0x20) - 'a' + 10;
    }
    return -1;
}

bool HighSurrogateCheck(unsigned value)
{
    return value >= 0xD800 && value <= 0xDBFF;
}

bool LowSurrogateCheck(unsigned value)
{
    return value >= 0xDC00 && value <= 0xDFFF;
}
} // namespace

const char* const JSONTextFilter::TRAILING_MESSAGE = "parse error: trailing garbage\n";

void JSONTextFilter::Init()
{
    state = STATE_BLANK;
    sequenceLeft = 0;
    sequenceLow = 0;
    sequenceHigh = 0;
    hexCount = 0;
    lowExpected = false;
    hexValue = 0;
    highValue = 0;
    fault = nullptr;
    faultText[0] = 0;
}

size_t JSONTextFilter::ByteOrderMarkLengthGet(const unsigned char* bytes, size_t count)
{
    return count >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
}

bool JSONTextFilter::EndCheck() const
{
    return state == STATE_BLANK || state == STATE_LINE_COMMENT;
}

size_t JSONTextFilter::FaultSet(size_t position, const char* message)
{
    state = STATE_FAULT;
    fault = message;
    return position;
}

bool JSONTextFilter::SequenceStart(unsigned char lead)
{
    // Well-formed sequences only: the first continuation byte's range rules out overlong forms,
    // surrogates and code points above U+10FFFF.
    sequenceLow = 0x80;
    sequenceHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        sequenceLeft = 1;
    }
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        sequenceLeft = 2;
        sequenceLow = lead == 0xE0 ? 0xA0 : 0x80;
        sequenceHigh = lead == 0xED ? 0x9F : 0xBF;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        sequenceLeft = 3;
        sequenceLow = lead == 0xF0 ? 0x90 : 0x80;
        sequenceHigh = lead == 0xF4 ? 0x8F : 0xBF;
    }
    else
    {
        return false;
    }
    state = STATE_UTF8;
    return true;
}

bool JSONTextFilter::EscapeEnd()
{
    const unsigned value = hexValue;
    if (lowExpected)
    {
        lowExpected = false;
        if (!LowSurrogateCheck(value))
        {
            snprintf(faultText, sizeof(faultText), SURROGATE_FORMAT, highValue);
            return false;
        }
        state = STATE_STRING;
        return true;
    }
    if (value == 0)
    {
        snprintf(faultText, sizeof(faultText), "%s", NUL_MESSAGE);
        return false;
    }
    if (LowSurrogateCheck(value))
    {
        snprintf(faultText, sizeof(faultText), SURROGATE_FORMAT, value);
        return false;
    }
    if (HighSurrogateCheck(value))
    {
        highValue = value;
        state = STATE_HIGH;
        return true;
    }
    state = STATE_STRING;
    return true;
}

size_t JSONTextFilter::Scan(unsigned char* bytes, size_t count)
{
    size_t i = 0;
    while (i < count)
    {
        const unsigned char c = bytes[i];
        switch (state)
        {
            case STATE_BLANK:
                if (!STOPS.blank[c])
                {
                    ++i;
                    while (i < count && !STOPS.blank[bytes[i]])
                    {
                        ++i;
                    }
                    continue;
                }
                if (c == '"')
                {
                    state = STATE_STRING;
                }
                else if (c == '/')
                {
                    state = STATE_SLASH;
                }
                else
                {
                    return FaultSet(i, BLANK_MESSAGE);
                }
                break;
            case STATE_SLASH:
                if (c != '/' && c != '*')
                {
                    // Not a comment: YAJL refuses the "/"; the byte is read between tokens.
                    state = STATE_BLANK;
                    continue;
                }
                state = c == '/' ? STATE_LINE_COMMENT : STATE_BLOCK_COMMENT;
                break;
            case STATE_LINE_COMMENT:
                if (c == '\r')
                {
                    bytes[i] = '\n';
                    state = STATE_BLANK;
                }
                else if (c == '\n')
                {
                    state = STATE_BLANK;
                }
                break;
            case STATE_BLOCK_COMMENT:
                if (c == '*')
                {
                    state = STATE_BLOCK_STAR;
                }
                break;
            case STATE_BLOCK_STAR:
                state = c == '/' ? STATE_BLANK : c == '*' ? STATE_BLOCK_STAR : STATE_BLOCK_COMMENT;
                break;
            case STATE_STRING:
                if (!STOPS.string[c])
                {
                    ++i;
                    while (i < count && !STOPS.string[bytes[i]])
                    {
                        ++i;
                    }
                    continue;
                }
                if (c == '"')
                {
                    state = STATE_BLANK;
                }
                else if (c == '\\')
                {
                    state = STATE_ESCAPE;
                }
                else if (!SequenceStart(c))
                {
                    return FaultSet(i, UTF8_MESSAGE);
                }
                break;
            case STATE_UTF8:
                if (c < sequenceLow || c > sequenceHigh)
                {
                    return FaultSet(i, UTF8_MESSAGE);
                }
                sequenceLow = 0x80;
                sequenceHigh = 0xBF;
                if (--sequenceLeft == 0)
                {
                    state = STATE_STRING;
                }
                break;
            case STATE_ESCAPE:
                if (c == 'u')
                {
                    state = STATE_HEX;
                    hexCount = 0;
                    hexValue = 0;
                }
                else if (lowExpected)
                {
                    snprintf(faultText, sizeof(faultText), SURROGATE_FORMAT, highValue);
                    return FaultSet(i, faultText);
                }
                else
                {
                    // YAJL checks the other escapes itself.
                    state = STATE_STRING;
                }
                break;
            case STATE_HEX:
            {
                const int digit = HexDigitGet(c);
                if (digit < 0)
                {
                    // YAJL refuses the escape at this byte.
                    state = STATE_STRING;
                    lowExpected = false;
                    continue;
                }
                hexValue = hexValue * 16 + static_cast<unsigned>(digit);
                if (++hexCount == 4 && !EscapeEnd())
                {
                    return FaultSet(i, faultText);
                }
                break;
            }
            case STATE_HIGH:
                if (c != '\\')
                {
                    snprintf(faultText, sizeof(faultText), SURROGATE_FORMAT, highValue);
                    return FaultSet(i, faultText);
                }
                state = STATE_ESCAPE;
                lowExpected = true;
                break;
            case STATE_FAULT:
                return i;
        }
        ++i;
    }
    return count;
}
} // namespace Velmora
