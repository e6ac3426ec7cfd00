/*
 * Multiplies two colours channel by channel.
 */
#include "ColorRGBA8.h"

namespace Velmora
{
namespace
{
unsigned char ChannelModulate(unsigned char a, unsigned char b)
{
    // Channels are scaled to 0 to 1 first: 128 with 128 gives about 64.25, stored as 64.
    float product = (a / 255.0f) * (b / 255.0f) * 255.0f;
    return static_cast<unsigned char>(product);
}
} // namespace

ColorRGBA8 Modulate(const ColorRGBA8& a, const ColorRGBA8& b)
{
    return ColorRGBA8(ChannelModulate(a.red, b.red), ChannelModulate(a.green, b.green),
                      ChannelModulate(a.blue, b.blue), ChannelModulate(a.alpha, b.alpha));
}
} // namespace Velmora
