#pragma once
// Bounded UTF-8 text in fixed-size buffers: formatting, copying, appending, truncation,
// conversions between UTF-8, UTF-16 and code points, a tokenizer and owned copies.
// Buffer sizes include the terminator; outputs are always terminated. Failures warn and
// return false, -1 or 0xFFFFFFFF. Null pointers and zero sizes are assertion failures.
// Every function may be called from any thread.

#include "HeapID.h"

#include <cstdarg>
#include <cstddef>

namespace Velmora
{
bool QuibSnprintf(char* buffer, size_t bufferSize, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
bool QuibVsnprintf(char* buffer, size_t bufferSize, const char* format, va_list arguments);
bool QuibStrncpy(char* destination, const char* source, size_t destinationSize);
bool QuibStrncat(char* destination, const char* source, size_t destinationSize);

bool UTF8Snprintf(char* buffer, size_t bufferSize, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
bool UTF8Vsnprintf(char* buffer, size_t bufferSize, const char* format, va_list arguments);
bool UTF8Strncpy(char* destination, const char* source, size_t destinationSize);
bool UTF8Strncat(char* destination, const char* source, size_t destinationSize);

bool UTF8Truncate(char* text, size_t bufferSize);
const char* UTF8Strtok(const char* nextListPosition, const char* delimiters, char* token,
                       size_t tokenBufferSize, bool* success);

char* StringClone(const char* text, HeapID heap = HEAP_DEFAULT);
char* StringClone(const char* text, size_t length, HeapID heap);
void StringDelete(const char*& text);
void StringDelete(char*& text);
bool StringComparator(const char* const& a, const char* const& b);

char* QuibStrupr(char* text);
void ReplaceDangerousCharactersUTF8(unsigned char* text);

int UTF8CharacterToUnicode(unsigned* dest, const char* src);
int UTF16CharacterToUnicode(unsigned* dest, const short* src);
int UnicodeCharacterToUTF8(char* dest, unsigned code, size_t destSizeBytes);
int UnicodeCharacterToUTF16(short* dest, unsigned code, size_t destSizeBytes);
bool UTF8ToUTF16(short* dest, const char* src, size_t destSizeBytes);
bool UTF16ToUTF8(char* dest, const short* src, size_t destSizeBytes);
unsigned UTF8ToUTF16Size(const char* text);
unsigned UTF16ToUTF8Size(const short* text);
} // namespace Velmora

// Plain-named forms for the libraries the engine hooks (the JSON generator).
bool QuibUTF8Snprintf(char* buffer, size_t bufferSize, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
bool QuibUTF8Vsnprintf(char* buffer, size_t bufferSize, const char* format, va_list arguments);
bool QuibUTF8Strncpy(char* destination, const char* source, size_t destinationSize);
bool QuibUTF8Strncat(char* destination, const char* source, size_t destinationSize);
