#include "JSONTextFilter.h"

#include <cstdio>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Velmora
{
namespace
{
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
    tokenStart = nullptr;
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

#if defined(__SSE2__)
// Inlined into Scan: most of a document passes here.
namespace
{
// Per byte of 16: what matters between tokens: "/", and a backslash (left to the byte steps
// wherever it is).
inline __m128i BlankStopsGet(__m128i bytes)
{
    return _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('/')),
                        _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')));
}

uint64_t MaskGet(__m128i bytes, unsigned part)
{
    return static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(bytes))) << (part * 16);
}
} // namespace

__attribute__((always_inline)) inline bool JSONTextFilter::BlockPass(const unsigned char* block)
{
    const unsigned parts = BLOCK_SIZE / 16;
    __m128i bytes[parts];
    uint64_t quotes = 0;
    // Most blocks hold nothing that matters but quotes, wherever their strings are: no byte
    // that stops a run between tokens, none of 0x80 or above.
    __m128i any = _mm_setzero_si128();
    for (unsigned part = 0; part < parts; ++part)
    {
        bytes[part] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + part * 16));
        quotes |= MaskGet(_mm_cmpeq_epi8(bytes[part], _mm_set1_epi8('"')), part);
        any = _mm_or_si128(any, _mm_or_si128(bytes[part], BlankStopsGet(bytes[part])));
    }
    if (_mm_movemask_epi8(any) != 0)
    {
        // Without a backslash every quote opens or closes a string: a bit is set from an
        // opening quote up to the byte before the closing one.
        uint64_t inside = quotes;
        for (unsigned shift = 1; shift < 64; shift *= 2)
        {
            inside ^= inside << shift;
        }
        if (state == STATE_STRING)
        {
            inside = ~inside;
        }
        // What matters in a string: a byte of 0x80 or above, and a backslash.
        uint64_t stops = 0;
        for (unsigned part = 0; part < parts; ++part)
        {
            const __m128i backslashes = _mm_cmpeq_epi8(bytes[part], _mm_set1_epi8('\\'));
            stops |= MaskGet(BlankStopsGet(bytes[part]), part) & ~inside;
            stops |= MaskGet(_mm_or_si128(bytes[part], backslashes), part) & inside;
        }
        if (stops != 0)
        {
            return false;
        }
    }
    if (__builtin_parityll(quotes))
    {
        state = state == STATE_STRING ? STATE_BLANK : STATE_STRING;
    }
    // A string open after the block began at its last quote, if the block has one.
    if (state == STATE_STRING && quotes != 0)
    {
        tokenStart = block + (63 - __builtin_clzll(quotes));
    }
    return true;
}
#else
inline bool JSONTextFilter::BlockPass(const unsigned char*)
{
    return false;
}
#endif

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
            return SurrogateFault(highValue);
        }
        state = STATE_STRING;
        return true;
    }
    if (value == 0)
    {
        fault = NUL_MESSAGE;
        return false;
    }
    if (LowSurrogateCheck(value))
    {
        return SurrogateFault(value);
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

bool JSONTextFilter::ByteCheck(unsigned char* byte)
{
    const unsigned char c = *byte;
    switch (state)
    {
        case STATE_BLANK:
            if (STOPS.blank[c])
            {
                state = c == '"' ? STATE_STRING : STATE_SLASH;
                tokenStart = byte;
            }
            return true;
        case STATE_SLASH:
            if (c != '/' && c != '*')
            {
                // Not a comment: YAJL refuses the "/"; the byte is read between tokens.
                state = STATE_BLANK;
                return ByteCheck(byte);
            }
            state = c == '/' ? STATE_LINE_COMMENT : STATE_BLOCK_COMMENT;
            return true;
        case STATE_LINE_COMMENT:
            if (c == '\r')
            {
                *byte = '\n';
                state = STATE_BLANK;
            }
            else if (c == '\n')
            {
                state = STATE_BLANK;
            }
            return true;
        case STATE_BLOCK_COMMENT:
            if (c == '*')
            {
                state = STATE_BLOCK_STAR;
            }
            return true;
        case STATE_BLOCK_STAR:
            state = c == '/' ? STATE_BLANK : c == '*' ? STATE_BLOCK_STAR : STATE_BLOCK_COMMENT;
            return true;
        case STATE_STRING:
            if (STOPS.string[c])
            {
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
                    fault = UTF8_MESSAGE;
                    return false;
                }
            }
            return true;
        case STATE_UTF8:
            if (c < sequenceLow || c > sequenceHigh)
            {
                fault = UTF8_MESSAGE;
                return false;
            }
            sequenceLow = 0x80;
            sequenceHigh = 0xBF;
            if (--sequenceLeft == 0)
            {
                state = STATE_STRING;
            }
            return true;
        case STATE_ESCAPE:
            if (c == 'u')
            {
                state = STATE_HEX;
                hexCount = 0;
                hexValue = 0;
                return true;
            }
            if (lowExpected)
            {
                return SurrogateFault(highValue);
            }
            // YAJL checks the other escapes itself.
            state = STATE_STRING;
            return true;
        case STATE_HEX:
        {
            const int digit = HexDigitGet(c);
            if (digit < 0)
            {
                // YAJL refuses the escape at this byte.
                state = STATE_STRING;
                lowExpected = false;
                return ByteCheck(byte);
            }
            hexValue = hexValue * 16 + static_cast<unsigned>(digit);
            return ++hexCount < 4 || EscapeEnd();
        }
        case STATE_HIGH:
            if (c != '\\')
            {
                return SurrogateFault(highValue);
            }
            state = STATE_ESCAPE;
            lowExpected = true;
            return true;
        case STATE_FAULT:
            break;
    }
    return false;
}

bool JSONTextFilter::SurrogateFault(unsigned value)
{
    snprintf(faultText, sizeof(faultText), SURROGATE_FORMAT, value);
    fault = faultText;
    return false;
}

size_t JSONTextFilter::Scan(unsigned char* bytes, size_t count)
{
    tokenStart = nullptr;
    size_t i = 0;
    while (i < count)
    {
        // Whole blocks in which only quotes matter pass at once; the others byte by byte.
        if (count - i >= BLOCK_SIZE && (state == STATE_BLANK || state == STATE_STRING) &&
            BlockPass(bytes + i))
        {
            i += BLOCK_SIZE;
            continue;
        }
        const size_t end = count - i >= BLOCK_SIZE ? i + BLOCK_SIZE : count;
        for (; i < end; ++i)
        {
            if (!ByteCheck(bytes + i))
            {
                state = STATE_FAULT;
                return i;
            }
        }
    }
    return count;
}
} // namespace Velmora
