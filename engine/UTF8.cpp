/*
 * Formats, copies, splits and converts text in buffers of a given size. The UTF8 variants of the
 * bounded functions run the byte-based Quib function first and then UTF8Truncate, which removes a
 * character cut in half at the end. Whole-string conversions and size counts loop over the
 * single-character converters, which return the bytes used or written, or -1 on failure. Problems
 * are reported through WarningPrintf and the return value, and the functions at the end forward to
 * the ones in the namespace.
 */
#include "UTF8.h"

#include "Debug.h"

#include <cstdint>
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

// ---- Bounded formatting and copying ---------------------------------------------------------

bool QuibSnprintf(char* buffer, size_t bufferSize, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    bool result = QuibVsnprintf(buffer, bufferSize, format, arguments);
    va_end(arguments);
    return result;
}

// Returns true only when the whole text and its terminator fit. The argument list is used up by
// the call, so a caller that needs it again must copy it first.
bool QuibVsnprintf(char* buffer, size_t bufferSize, const char* format, va_list arguments)
{
    QUIB_ASSERT(buffer);
    QUIB_ASSERT(bufferSize);
    QUIB_ASSERT(format);
    int length = vsnprintf(buffer, bufferSize, format, arguments);
    // vsnprintf returns the length the full text needs, without the terminator. With a bufferSize
    // of 8, length 7 fits and length 8 has lost its last character.
    if (length >= 0 && static_cast<size_t>(length) < bufferSize)
    {
        return true;
    }
    if (length < 0)
    {
        // After a formatting error the buffer's contents are not reliable, so the result becomes
        // an empty string.
        buffer[0] = 0;
    }
    buffer[bufferSize - 1] = 0;
    // The flag is per thread, so a warning in progress on one thread does not silence another's.
    if (!reportingTruncation)
    {
        reportingTruncation = true;
        WarningPrintf("QuibVsnprintf -- truncation or error occurred\n   bufferSize: %zu\n   format: %s\n",
                      bufferSize, format);
        reportingTruncation = false;
    }
    return false;
}

bool QuibStrncpy(char* destination, const char* source, size_t destinationSize)
{
    QUIB_ASSERT(destination);
    QUIB_ASSERT(destinationSize);
    QUIB_ASSERT(source);
    // Fills the rest of the destination with zeros, as strncpy does.
    strncpy(destination, source, destinationSize);
    // Because of the zero fill, the last byte is zero exactly when the source fitted. With size 4,
    // "abc" ends in zero, while "abcd" puts 'd' there and is cut to "abc".
    if (destination[destinationSize - 1] == 0)
    {
        return true;
    }
    destination[destinationSize - 1] = 0;
    WarningPrintf("QuibStrncpy -- truncation or error occurred\n   destinationSize: %zu\n", destinationSize);
    return false;
}

// Here destinationSize is the size of the whole buffer, not the space left in it as for strncat.
bool QuibStrncat(char* destination, const char* source, size_t destinationSize)
{
    QUIB_ASSERT(destination);
    QUIB_ASSERT(destinationSize);
    QUIB_ASSERT(source);
    size_t length = strnlen(destination, destinationSize);
    // No terminator lies within the buffer, so there is no end to append at. The old text is cut
    // by one byte and nothing is added.
    if (length >= destinationSize)
    {
        destination[destinationSize - 1] = 0;
        WarningPrintf(
            "QuibStrncat -- destination was not null-terminated.  truncating\n   destinationSize: %zu\n",
            destinationSize);
        return false;
    }
    // One byte is kept for the terminator that strncat writes after the copied bytes. Size 8 with
    // 5 bytes of text leaves room for 2.
    size_t room = destinationSize - 1 - length;
    strncat(destination, source, room);
    // Looks at no more than room + 1 bytes, enough to tell whether the source was longer than the
    // room. With room 2, "ab" passes and "abc" fails.
    if (strnlen(source, room + 1) <= room)
    {
        return true;
    }
    WarningPrintf("QuibStrncat -- truncation or error occurred\n   destinationSize: %zu\n", destinationSize);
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
    // Runs even after a failed format, since that is when a character may be split. In a buffer of
    // 4, "ab" followed by a two-byte character is first cut to "ab" and a lone lead byte, which is
    // removed here.
    bool truncated = UTF8Truncate(buffer, bufferSize);
    return formatted && truncated;
}

bool UTF8Strncpy(char* destination, const char* source, size_t destinationSize)
{
    bool copied = QuibStrncpy(destination, source, destinationSize);
    bool truncated = UTF8Truncate(destination, destinationSize);
    return copied && truncated;
}

bool UTF8Strncat(char* destination, const char* source, size_t destinationSize)
{
    bool appended = QuibStrncat(destination, source, destinationSize);
    // Walks the whole buffer from its start, so a malformed character in the text that was already
    // there also cuts the result.
    bool truncated = UTF8Truncate(destination, destinationSize);
    return appended && truncated;
}

// Walks character by character and ends the text at the first one that is malformed or leaves no
// space for a terminator. It checks the lead byte and the continuation bits, not the character
// number they encode. Returns true when nothing was cut.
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
            // Continuation bytes 0x80 to 0xBF and bytes from 0xF8 up cannot start a character.
            length = 0;
        }
        // Asking for one byte more than the character keeps remaining at 1 or above, so the next
        // lead byte is always inside the buffer. If the last byte is not zero, remaining is 1, the
        // test fails and that byte becomes the terminator.
        bool valid = length != 0 && remaining >= length + 1;
        for (size_t i = 1; valid && i < length; ++i)
        {
            // A terminator is not a continuation byte, so a character cut short by the end of the
            // text fails here.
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

// Keeps no state and leaves the list unchanged: the caller passes the returned pointer to the next
// call until it gets null. For "a,,b" with delimiter ",", the calls give "a", then "b", then null.
// Delimiters are matched byte by byte.
const char* UTF8Strtok(const char* nextListPosition, const char* delimiters, char* token,
                       size_t tokenBufferSize, bool* success)
{
    QUIB_ASSERT(nextListPosition);
    QUIB_ASSERT(delimiters && delimiters[0]);
    QUIB_ASSERT(token);
    QUIB_ASSERT(tokenBufferSize);
    // Skips a whole run of delimiters, so neighbouring ones yield no empty token.
    const char* start = nextListPosition + strspn(nextListPosition, delimiters);
    // No token is left. This counts as success, and the token buffer is not written.
    if (*start == 0)
    {
        if (success)
        {
            *success = true;
        }
        return nullptr;
    }
    size_t length = strcspn(start, delimiters);
    // Leaves one byte for the terminator: with a buffer of 4, a token of 5 bytes is cut to 3.
    size_t copied = length < tokenBufferSize - 1 ? length : tokenBufferSize - 1;
    memcpy(token, start, copied);
    token[copied] = 0;
    // UTF8Truncate must come first, or a token that is too long would skip it and could end in
    // half a character.
    bool complete = UTF8Truncate(token, tokenBufferSize) && length < tokenBufferSize;
    if (!complete)
    {
        WarningPrintf("UTF8Strtok -- truncation occurred.\n   tokenBufferSize: %zu\n   delimiters: %s\n",
                      tokenBufferSize, delimiters);
    }
    if (success)
    {
        *success = complete;
    }
    // Advances by the full length, not the copied one, so the rest of a cut token is not returned
    // as the next token.
    return start + length;
}

// ---- Owned strings --------------------------------------------------------------------------

char* StringClone(const char* text, HeapID)
{
    if (!text)
    {
        return nullptr;
    }
    size_t size = strlen(text) + 1;
    char* copy = new char[size];
    QuibStrncpy(copy, text, size);
    // The copy has room for the whole text, so only a malformed character shortens it here.
    UTF8Truncate(copy, size);
    return copy;
}

// Copies exactly length bytes, zeros included, without a UTF-8 check. The text needs no
// terminator, but all length bytes must be readable.
char* StringClone(const char* text, size_t length, HeapID)
{
    if (!text)
    {
        return nullptr;
    }
    char* copy = new char[length + 1];
    memcpy(copy, text, length);
    copy[length] = 0;
    return copy;
}

// Taking the pointer by reference lets it be set to null, so a second call on the same variable
// does nothing. The overload below is needed because a char* variable cannot bind to this
// parameter type.
void StringDelete(const char*& text)
{
    delete[] text;
    text = nullptr;
}

void StringDelete(char*& text)
{
    delete[] text;
    text = nullptr;
}

// Orders strings by content rather than by address, as a sorted container or sort needs; equal
// strings give false. Neither pointer may be null.
bool StringComparator(const char* const& a, const char* const& b)
{
    return strcmp(a, b) < 0;
}

char* QuibStrupr(char* text)
{
    if (!text)
    {
        return nullptr;
    }
    for (char* position = text; *position; ++position)
    {
        // Only ASCII letters change. Bytes of longer UTF-8 characters lie outside this range, so
        // they stay intact.
        if (*position >= 'a' && *position <= 'z')
        {
            *position = static_cast<char>(*position - 'a' + 'A');
        }
    }
    return text;
}

void ReplaceDangerousCharactersUTF8(unsigned char* text)
{
    if (!text)
    {
        return;
    }
    for (unsigned char* position = text; *position; ++position)
    {
        // These four are single ASCII bytes that never occur inside a longer UTF-8 character, so
        // replacing them keeps the text valid and its length unchanged.
        if (*position == '"' || *position == '[' || *position == '\\' || *position == ']')
        {
            *position = '?';
        }
    }
}

// ---- Character conversions ------------------------------------------------------------------

int UTF8CharacterToUnicode(unsigned* dest, const char* src)
{
    QUIB_ASSERT(dest);
    QUIB_ASSERT(src);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(src);
    unsigned lead = bytes[0];
    int length;
    unsigned code;
    if (lead < 0x80)
    {
        *dest = lead;
        return 1;
    }
    else if ((lead & 0xE0) == 0xC0)
    {
        length = 2;
        code = lead & 0x1F;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 3;
        code = lead & 0x0F;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 4;
        code = lead & 0x07;
    }
    else
    {
        WarningPrintf("UTF8CharacterToUnicode -- invalid starting byte of UTF-8 character.\n");
        return -1;
    }
    // Stops at the first byte that is not a continuation byte, so a terminator ends the walk.
    for (int i = 1; i < length; ++i)
    {
        if ((bytes[i] & 0xC0) != 0x80)
        {
            WarningPrintf("UTF8CharacterToUnicode -- invalid continuation byte of %d-byte character.\n",
                          length);
            return -1;
        }
        // Each continuation byte adds six bits. For E2 82 AC, code goes from 2 to 0x82 and then to
        // 0x20AC.
        code = code << 6 | (bytes[i] & 0x3F);
    }
    *dest = code;
    return length;
}

// Returns bytes, 2 or 4, not units, so callers halve the result to advance their pointer.
int UTF16CharacterToUnicode(unsigned* dest, const short* src)
{
    QUIB_ASSERT(dest);
    QUIB_ASSERT(src);
    // Read as unsigned, because units from 0x8000 up would be negative as short and miss the
    // surrogate range test.
    const uint16_t* units = reinterpret_cast<const uint16_t*>(src);
    unsigned first = units[0];
    if (first < 0xD800 || first > 0xDFFF)
    {
        *dest = first;
        return 2;
    }
    // Read only after a surrogate, so an ordinary last unit is not overrun. If the text ends here,
    // this is the terminator and fails the test below.
    unsigned second = units[1];
    if (second < 0xDC00 || second > 0xDFFF)
    {
        WarningPrintf("UTF16CharacterToUnicode -- invalid low surrogate.\n");
        return -1;
    }
    *dest = 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
    return 4;
}

// Writes no terminator of its own; code 0 simply gives one zero byte. Returns the bytes written,
// or -1 with dest untouched.
int UnicodeCharacterToUTF8(char* dest, unsigned code, size_t destSizeBytes)
{
    QUIB_ASSERT(dest);
    QUIB_ASSERT(destSizeBytes);
    unsigned char* bytes = reinterpret_cast<unsigned char*>(dest);
    if (code < 0x80)
    {
        bytes[0] = static_cast<unsigned char>(code);
        return 1;
    }
    int length;
    if (code < 0x800)
    {
        length = 2;
    }
    else if (code < 0x10000)
    {
        length = 3;
    }
    else if (code <= 0x10FFFF)
    {
        length = 4;
    }
    else
    {
        WarningPrintf("UnicodeCharacterToUTF8 -- invalid Unicode character number: %u.\n", code);
        return -1;
    }
    if (destSizeBytes < static_cast<size_t>(length))
    {
        WarningPrintf("UnicodeCharacterToUTF8 -- not enough room for %d-byte character.\n", length);
        return -1;
    }
    // Indexed by length; entries 0 and 1 are not used, since one-byte characters have already
    // returned.
    static const unsigned char LEAD_MARKS[5] = {0, 0, 0xC0, 0xE0, 0xF0};
    // The lead byte takes the highest bits and each later byte the next six. For 0x20AC, length is
    // 3 and the shifts of 12, 6 and 0 give E2, 82 and AC.
    bytes[0] = static_cast<unsigned char>(LEAD_MARKS[length] | code >> (6 * (length - 1)));
    for (int i = 1; i < length; ++i)
    {
        bytes[i] = static_cast<unsigned char>(0x80 | (code >> (6 * (length - 1 - i)) & 0x3F));
    }
    return length;
}

int UnicodeCharacterToUTF16(short* dest, unsigned code, size_t destSizeBytes)
{
    QUIB_ASSERT(dest);
    QUIB_ASSERT(destSizeBytes);
    uint16_t* units = reinterpret_cast<uint16_t*>(dest);
    // The surrogate numbers 0xD800 to 0xDFFF fail both this test and the next, and end in the
    // warning at the bottom.
    if (code < 0xD800 || (code >= 0xE000 && code <= 0xFFFF))
    {
        if (destSizeBytes < 2)
        {
            WarningPrintf("UnicodeCharacterToUTF16 -- Not enough room for 2-byte character.\n");
            return -1;
        }
        units[0] = static_cast<uint16_t>(code);
        return 2;
    }
    if (code >= 0x10000 && code <= 0x10FFFF)
    {
        if (destSizeBytes < 4)
        {
            WarningPrintf("UnicodeCharacterToUTF16 -- Not enough room for 4-byte character.\n");
            return -1;
        }
        units[0] = static_cast<uint16_t>(0xD800 + ((code - 0x10000) >> 10));
        // Subtracting 0x10000 would not change the low ten bits, so code is used directly. 0x1F600
        // becomes D83D and DE00.
        units[1] = static_cast<uint16_t>(0xDC00 + (code & 0x3FF));
        return 4;
    }
    WarningPrintf("UnicodeCharacterToUTF16 -- invalid Unicode character number: %u.\n", code);
    return -1;
}

// ---- String conversions ---------------------------------------------------------------------

bool UTF8ToUTF16(short* dest, const char* src, size_t destSizeBytes)
{
    QUIB_ASSERT(dest);
    QUIB_ASSERT(src);
    QUIB_ASSERT(destSizeBytes >= 2);
    // Two bytes stay free for the terminator.
    size_t room = destSizeBytes - 2;
    uint16_t* output = reinterpret_cast<uint16_t*>(dest);
    for (;;)
    {
        unsigned code;
        int used = UTF8CharacterToUnicode(&code, src);
        if (used < 0)
        {
            *output = 0;
            WarningPrintf("UTF8ToUTF16 -- Problem occurred while converting string.\n");
            return false;
        }
        if (code == 0)
        {
            *output = 0;
            return true;
        }
        // Also keeps a zero size from reaching the encoder, which asserts on it. A surrogate pair
        // with only 2 bytes left passes here and fails in the encoder.
        if (room < 2)
        {
            *output = 0;
            WarningPrintf("UTF8ToUTF16 -- Truncation occurred while converting string.\n");
            return false;
        }
        int written = UnicodeCharacterToUTF16(reinterpret_cast<short*>(output), code, room);
        if (written < 0)
        {
            *output = 0;
            WarningPrintf("UTF8ToUTF16 -- Problem occurred while converting string.\n");
            return false;
        }
        // The encoder never writes more than room, so this unsigned value cannot wrap, and the
        // space kept for the terminator stays free.
        room -= written;
        output += written / 2;
        src += used;
    }
}

bool UTF16ToUTF8(char* dest, const short* src, size_t destSizeBytes)
{
    QUIB_ASSERT(dest);
    QUIB_ASSERT(src);
    QUIB_ASSERT(destSizeBytes);
    // One byte stays free for the terminator.
    size_t room = destSizeBytes - 1;
    char* output = dest;
    for (;;)
    {
        unsigned code;
        int used = UTF16CharacterToUnicode(&code, src);
        if (used < 0)
        {
            *output = 0;
            WarningPrintf("UTF16ToUTF8 -- Problem occurred while converting string.\n");
            return false;
        }
        if (code == 0)
        {
            *output = 0;
            return true;
        }
        // Catches only a completely full buffer; a three-byte character with 2 bytes left is
        // refused by the encoder instead.
        if (room == 0)
        {
            *output = 0;
            WarningPrintf("UTF16ToUTF8 -- Truncation occurred while converting string.\n");
            return false;
        }
        int written = UnicodeCharacterToUTF8(output, code, room);
        if (written < 0)
        {
            *output = 0;
            WarningPrintf("UTF16ToUTF8 -- Problem occurred while converting string.\n");
            return false;
        }
        room -= written;
        output += written;
        src += used / 2;
    }
}

// Returns the bytes UTF8ToUTF16 needs, terminator included: one two-byte character gives 2 + 2 =
// 4. Check for 0xFFFFFFFF, the failure value, before using the result as a size.
unsigned UTF8ToUTF16Size(const char* text)
{
    QUIB_ASSERT(text);
    unsigned total = 0;
    for (;;)
    {
        unsigned code;
        int used = UTF8CharacterToUnicode(&code, text);
        short scratch[2];
        // The encoder is skipped after a failed decode, when code has no value. Four bytes hold
        // the longest UTF-16 character, so only an invalid number can fail.
        int written = used < 0 ? -1 : UnicodeCharacterToUTF16(scratch, code, sizeof(scratch));
        if (written < 0)
        {
            WarningPrintf("UTF8ToUTF16Size -- Problem encountered for string.\n");
            return 0xFFFFFFFF;
        }
        total += written;
        // Tested after the addition so that the terminator is counted.
        if (code == 0)
        {
            return total;
        }
        text += used;
    }
}

// The counterpart for UTF16ToUTF8: the single unit 0x00E9 needs 2 bytes plus 1 for the terminator,
// so the result is 3.
unsigned UTF16ToUTF8Size(const short* text)
{
    QUIB_ASSERT(text);
    unsigned total = 0;
    for (;;)
    {
        unsigned code;
        int used = UTF16CharacterToUnicode(&code, text);
        if (used < 0)
        {
            WarningPrintf("UTF16ToUTF8Size -- Problem decoding a UTF-16 character.\n");
            return 0xFFFFFFFF;
        }
        char scratch[4];
        int written = UnicodeCharacterToUTF8(scratch, code, sizeof(scratch));
        if (written < 0)
        {
            WarningPrintf("UTF16ToUTF8Size -- Problem encoding a character as UTF-8.\n");
            return 0xFFFFFFFF;
        }
        total += written;
        if (code == 0)
        {
            return total;
        }
        text += used / 2;
    }
}
} // namespace Velmora

// ---- The C-style entry points ---------------------------------------------------------------

bool QuibUTF8Snprintf(char* buffer, size_t bufferSize, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // Calls the va_list form, because variable arguments cannot be passed on to another variadic
    // function.
    bool result = Velmora::UTF8Vsnprintf(buffer, bufferSize, format, arguments);
    va_end(arguments);
    return result;
}

bool QuibUTF8Vsnprintf(char* buffer, size_t bufferSize, const char* format, va_list arguments)
{
    return Velmora::UTF8Vsnprintf(buffer, bufferSize, format, arguments);
}

bool QuibUTF8Strncpy(char* destination, const char* source, size_t destinationSize)
{
    return Velmora::UTF8Strncpy(destination, source, destinationSize);
}

bool QuibUTF8Strncat(char* destination, const char* source, size_t destinationSize)
{
    return Velmora::UTF8Strncat(destination, source, destinationSize);
}
