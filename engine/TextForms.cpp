/*
 * Converts points, boxes and colours to and from text with "|" between the numbers. An Extract
 * function checks its pointers, then lets a FieldReader walk the text from left to right; the
 * float shapes go through FloatsRead with a list of member addresses, whose order is the order of
 * the fields in the text. A Print function is a single UTF8Snprintf call, and its arguments must
 * keep that same order or a printed value would read back into the wrong members.
 */
#include "TextForms.h"

#include "UTF8.h"

#include <climits>
#include <cstdlib>

namespace Velmora
{
namespace
{
// Reads fields separated by "|" from a text, one number at a time.
class FieldReader
{
public:
    // Keeps only a pointer into the text, so the text must outlive the reader.
    explicit FieldReader(const char* text) : position(text), first(true) {}

    // Reads the next integer field in the given base (0: decimal, "0x" hexadecimal or leading-0
    // octal). Out-of-range values saturate to the int range.
    bool IntRead(int* field, int base)
    {
        if (!SeparatorSkip())
        {
            return false;
        }
        char* end = nullptr;
        long number = std::strtol(position, &end, base);
        // strtol leaves end at the start when it finds no number, so "5|" fails here on its second
        // field.
        if (end == position)
        {
            return false;
        }
        position = end;
        // Where long has 64 bits, 3000000000 arrives intact and the cast below would mangle it, so
        // it becomes 2147483647 here. Where long has 32 bits, strtol has already saturated and
        // neither branch runs.
        if (number > INT_MAX)
        {
            number = INT_MAX;
        }
        else if (number < INT_MIN)
        {
            number = INT_MIN;
        }
        *field = static_cast<int>(number);
        return true;
    }

    // Reads the next float field; out-of-range values become infinities or denormals.
    bool FloatRead(float* field)
    {
        if (!SeparatorSkip())
        {
            return false;
        }
        char* end = nullptr;
        float number = std::strtof(position, &end);
        if (end == position)
        {
            return false;
        }
        position = end;
        *field = number;
        return true;
    }

private:
    // Every field after the first must be preceded directly by "|".
    bool SeparatorSkip()
    {
        if (first)
        {
            first = false;
            return true;
        }
        // The terminating zero fails this test too, so a text with too few fields ends here and
        // position never moves past its end.
        if (*position != '|')
        {
            return false;
        }
        ++position;
        return true;
    }

    const char* position;
    bool first;
};

bool FloatsRead(const char* text, float* const* fields, int count)
{
    FieldReader reader(text);
    for (int i = 0; i < count; ++i)
    {
        if (!reader.FloatRead(fields[i]))
        {
            return false;
        }
    }
    return true;
}
} // namespace

bool Point2IExtract(const char* text, Point2<int>* value)
{
    if (!text || !value)
    {
        return false;
    }
    FieldReader reader(text);
    // The && fixes the order: y is read only after x succeeded. With base 0, "0x10|010" gives 16
    // and 8.
    return reader.IntRead(&value->x, 0) && reader.IntRead(&value->y, 0);
}

bool Point2IPrint(char* buffer, size_t bufferSize, const Point2<int>& value)
{
    return UTF8Snprintf(buffer, bufferSize, "%i|%i", value.x, value.y);
}

bool Point2FExtract(const char* text, Point2<float>* value)
{
    if (!text || !value)
    {
        return false;
    }
    float* const fields[] = {&value->x, &value->y};
    return FloatsRead(text, fields, 2);
}

bool Point2FPrint(char* buffer, size_t bufferSize, const Point2<float>& value)
{
    // Nine significant digits are enough to tell any two floats apart, so a finite value printed
    // with ten reads back unchanged.
    return UTF8Snprintf(buffer, bufferSize, "%.10g|%.10g", value.x, value.y);
}

bool Point3FExtract(const char* text, Point3<float>* value)
{
    if (!text || !value)
    {
        return false;
    }
    float* const fields[] = {&value->x, &value->y, &value->z};
    return FloatsRead(text, fields, 3);
}

bool Point3FPrint(char* buffer, size_t bufferSize, const Point3<float>& value)
{
    return UTF8Snprintf(buffer, bufferSize, "%.10g|%.10g|%.10g", value.x, value.y, value.z);
}

bool Box2FExtract(const char* text, Box2<float>* value)
{
    if (!text || !value)
    {
        return false;
    }
    float* const fields[] = {&value->x, &value->y, &value->width, &value->height};
    return FloatsRead(text, fields, 4);
}

bool Box2FPrint(char* buffer, size_t bufferSize, const Box2<float>& value)
{
    return UTF8Snprintf(buffer, bufferSize, "%.10g|%.10g|%.10g|%.10g", value.x, value.y, value.width,
                        value.height);
}

bool Box3FExtract(const char* text, Box3<float>* value)
{
    if (!text || !value)
    {
        return false;
    }
    float* const fields[] = {&value->x, &value->y, &value->z, &value->width, &value->height, &value->depth};
    return FloatsRead(text, fields, 6);
}

bool Box3FPrint(char* buffer, size_t bufferSize, const Box3<float>& value)
{
    return UTF8Snprintf(buffer, bufferSize, "%.10g|%.10g|%.10g|%.10g|%.10g|%.10g", value.x, value.y, value.z,
                        value.width, value.height, value.depth);
}

bool ColorRGBA8Extract(const char* text, ColorRGBA8* value)
{
    if (!text || !value)
    {
        return false;
    }
    FieldReader reader(text);
    // Collected here first, so that "1|2|3|300" fails on its last channel without touching the
    // caller's colour.
    int channels[4];
    for (int& channel : channels)
    {
        // Base 10 makes "010" ten, not eight. The range is checked before the casts below, which
        // would turn 256 into 0.
        if (!reader.IntRead(&channel, 10) || channel < 0 || channel > 255)
        {
            return false;
        }
    }
    *value = ColorRGBA8(static_cast<unsigned char>(channels[0]), static_cast<unsigned char>(channels[1]),
                        static_cast<unsigned char>(channels[2]), static_cast<unsigned char>(channels[3]));
    return true;
}

bool ColorRGBA8Print(char* buffer, size_t bufferSize, const ColorRGBA8& value)
{
    return UTF8Snprintf(buffer, bufferSize, "%hhu|%hhu|%hhu|%hhu", value.red, value.green, value.blue,
                        value.alpha);
}
} // namespace Velmora
