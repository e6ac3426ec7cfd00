/*
 * Blends one colour into another over time and paints the result across the game view. FadeToColor
 * or ColorSet picks the target, Update moves the clock, and ColorCurrentGet derives the colour
 * from elapsed and duration, both for Draw and as the start of the next fade. Once fading is
 * false, only toColor counts.
 */
#include "FadeManager.h"

#include "Platform/Screen.h"

namespace Velmora
{
FadeManager FadeManager::instance;

void FadeManager::Init()
{
    fading = false;
    duration = 0;
    elapsed = 0;
    fromColor = COLOR_RGBA8_TRANSPARENT;
    toColor = COLOR_RGBA8_TRANSPARENT;
    const Point2<int>& size = Screen::instance.gameSize;
    area = Box2<float>(0.0f, 0.0f, static_cast<float>(size.x), static_cast<float>(size.y));
}

void FadeManager::FadeToColor(const ColorRGBA8& colour, unsigned int milliseconds)
{
    // Must run before the fields below change, so that a fade begun during another starts from the
    // blended colour.
    fromColor = ColorCurrentGet();
    fading = true;
    elapsed = 0;
    duration = milliseconds;
    toColor = colour;
}

void FadeManager::ColorSet(const ColorRGBA8& colour)
{
    fading = false;
    toColor = colour;
}

ColorRGBA8 FadeManager::ColorCurrentGet() const
{
    if (!fading)
    {
        return toColor;
    }
    // A zero duration gives t = 0, so fromColor shows until the next Update ends the fade. At 250
    // of 1000 ms, t is 0.25 and a channel going from 0 to 255 gives 63, the fraction being
    // dropped.
    float t = duration ? static_cast<float>(elapsed) / static_cast<float>(duration) : 0.0f;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    auto channel = [t](unsigned char from, unsigned char to)
    { return static_cast<unsigned char>(static_cast<int>(from * (1.0f - t) + to * t)); };
    return ColorRGBA8(channel(fromColor.red, toColor.red), channel(fromColor.green, toColor.green),
                      channel(fromColor.blue, toColor.blue), channel(fromColor.alpha, toColor.alpha));
}

void FadeManager::Update(unsigned int milliseconds)
{
    if (!fading)
    {
        return;
    }
    elapsed += milliseconds;
    if (elapsed >= duration)
    {
        fading = false;
    }
}

void FadeManager::Draw()
{
    const ColorRGBA8 colour = ColorCurrentGet();
    if (colour.alpha != 0)
    {
        Screen::instance.RectangleFilledDraw(area, colour);
    }
}
} // namespace Velmora
