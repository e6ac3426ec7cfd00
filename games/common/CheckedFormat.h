#pragma once
// Texts of the game data used as printf formats ("Level %i"): a text is used as the format only
// when its conversions are exactly the ones the caller passes; any other text is shown followed by
// the values ("%s %i"). Any thread (pure).

#include <cstddef>

namespace Velmora
{
class CheckedFormat
{
public:
    // Whether format's conversions are exactly count integer conversions (d or i with optional
    // flags, width and precision; "%%" is text).
    static bool IntegersCheck(const char* format, int count);
    // format with n when it takes exactly one integer, else "<format> <n>"; a null format reads
    // as "". out is always terminated (size above 0).
    static void IntegerFormat(char* out, size_t size, const char* format, int n);
    // format with a and b when it takes exactly two integers, else fallback (a literal format
    // taking two integers) with them. out is always terminated (size above 0).
    static void IntegerPairFormat(char* out, size_t size, const char* format, const char* fallback, int a,
                                  int b);
};
} // namespace Velmora
