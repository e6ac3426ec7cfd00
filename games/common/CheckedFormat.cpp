/*
 * Keeps game texts from reaching snprintf as formats unless their conversions fit the arguments.
 * IntegersCheck walks the text, with ConversionFind stepping over each conversion's modifiers, and
 * both format methods ask it first and switch to another format when it says no.
 */
#include "CheckedFormat.h"

#include <cctype>
#include <cstdio>

namespace Velmora
{
namespace
{
// Skips flags, width and precision after a '%'; the conversion character's position.
const char* ConversionFind(const char* p)
{
    while (*p == '-' || *p == '+' || *p == ' ' || *p == '#' || *p == '0')
    {
        p++;
    }
    while (isdigit(static_cast<unsigned char>(*p)))
    {
        p++;
    }
    if (*p == '.')
    {
        p++;
        while (isdigit(static_cast<unsigned char>(*p)))
        {
            p++;
        }
    }
    // A '*' width or a length modifier such as 'l' is not skipped, so it is returned as the
    // conversion character and the caller refuses it.
    return p;
}
} // namespace

bool CheckedFormat::IntegersCheck(const char* format, int count)
{
    if (!format)
    {
        return false;
    }
    int found = 0;
    for (const char* p = format; *p; p++)
    {
        if (*p != '%')
        {
            continue;
        }
        if (p[1] == '%')
        {
            p++;
            continue;
        }
        p = ConversionFind(p + 1);
        // A text that ends inside a conversion leaves p on the terminator; returning here keeps
        // the loop from stepping past it.
        if (*p != 'd' && *p != 'i')
        {
            return false;
        }
        found++;
    }
    return found == count;
}

void CheckedFormat::IntegerFormat(char* out, size_t size, const char* format, int n)
{
    if (IntegersCheck(format, 1))
    {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        snprintf(out, size, format, n);
#pragma GCC diagnostic pop
        return;
    }
    // The text is now an argument, so its percent signs print as they are: "50%" with 3 gives "50%
    // 3".
    snprintf(out, size, "%s %i", format ? format : "", n);
}

void CheckedFormat::IntegerPairFormat(char* out, size_t size, const char* format, const char* fallback, int a,
                                      int b)
{
    const char* used = IntegersCheck(format, 2) ? format : fallback;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    snprintf(out, size, used, a, b);
#pragma GCC diagnostic pop
}
} // namespace Velmora
