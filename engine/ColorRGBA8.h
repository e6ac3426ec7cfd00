#pragma once
// A colour of four 8-bit channels, in memory in the order red, green, blue, alpha. Plain value;
// any thread.

namespace Velmora
{
class ColorRGBA8
{
public:
    constexpr ColorRGBA8() : red(0), green(0), blue(0), alpha(0) {}
    constexpr ColorRGBA8(unsigned char redValue, unsigned char greenValue, unsigned char blueValue,
                         unsigned char alphaValue)
        : red(redValue), green(greenValue), blue(blueValue), alpha(alphaValue)
    {
    }

    constexpr bool operator==(const ColorRGBA8& other) const
    {
        return red == other.red && green == other.green && blue == other.blue && alpha == other.alpha;
    }
    constexpr bool operator!=(const ColorRGBA8& other) const { return !(*this == other); }

    unsigned char red;
    unsigned char green;
    unsigned char blue;
    unsigned char alpha;
};

inline constexpr ColorRGBA8 COLOR_RGBA8_WHITE(255, 255, 255, 255);
inline constexpr ColorRGBA8 COLOR_RGBA8_RED(255, 0, 0, 255);
inline constexpr ColorRGBA8 COLOR_RGBA8_GREEN(0, 255, 0, 255);
inline constexpr ColorRGBA8 COLOR_RGBA8_BLUE(0, 0, 255, 255);
inline constexpr ColorRGBA8 COLOR_RGBA8_YELLOW(255, 255, 0, 255);
inline constexpr ColorRGBA8 COLOR_RGBA8_MAGENTA(255, 0, 255, 255);
inline constexpr ColorRGBA8 COLOR_RGBA8_CYAN(0, 255, 255, 255);
inline constexpr ColorRGBA8 COLOR_RGBA8_ORANGE(255, 165, 0, 255);
inline constexpr ColorRGBA8 COLOR_RGBA8_BLACK(0, 0, 0, 255);
inline constexpr ColorRGBA8 COLOR_RGBA8_TRANSPARENT(0, 0, 0, 0);

// The channel-wise product: each channel (a / 255) * (b / 255) * 255 in single precision,
// truncated. Modulating with COLOR_RGBA8_WHITE leaves a colour unchanged.
ColorRGBA8 Modulate(const ColorRGBA8& a, const ColorRGBA8& b);
} // namespace Velmora
