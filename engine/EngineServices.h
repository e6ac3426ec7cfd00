#pragma once
// The engine's services started in one order and stopped in the reverse, for the programs that
// run the engine without the application frame (the tools, the benchmarks, the tests): the events
// and the window, the keyboard, the mice, the texture, image, progression-curve, sprite and
// particle managers, the scripts, the fonts, the texts and the sound. Which of them start, and the
// window's parameters, are the caller's.
//
// Failures: as each service's own Init (the window's are fatal). Stop stops only what Start
// started, so it is safe after a start that ended part-way (an Init that threw) and when called
// again. Leaves untouched the memory, the clock, the files, the alerts and whatever else the
// caller starts (the widget toolkit, say: started after Start, stopped before Stop). Main thread
// only.

namespace Velmora
{
struct ScreenParameters;

class EngineServices
{
public:
    // The services, each a bit, in the order they start: the events and the screen, the keyboard and
    // the mice, the managers that pictures and sprites are drawn from, the particles, the scripts, the
    // fonts, the texts and the sound.
    static constexpr unsigned EVENTS = 1u << 0, SCREEN = 1u << 1;
    static constexpr unsigned KEYBOARD = 1u << 2, MICE = 1u << 3;
    static constexpr unsigned TEXTURES = 1u << 4, IMAGES = 1u << 5, PROGRESSIONS = 1u << 6, SPRITES = 1u << 7;
    static constexpr unsigned PARTICLES = 1u << 8, SCRIPTS = 1u << 9, FONTS = 1u << 10, TEXTS = 1u << 11;
    static constexpr unsigned SOUND = 1u << 12;
    // The events and the screen, which opens the window.
    static constexpr unsigned WINDOW = EVENTS | SCREEN;
    // The managers that pictures and sprites are drawn from.
    static constexpr unsigned PICTURES = TEXTURES | IMAGES | PROGRESSIONS | SPRITES;

    // Starts each service of services in the order above; the screen with window's parameters
    // (asserted when SCREEN is asked for), the scripts over the files theFiles names then. Once
    // between two Stops.
    void Start(unsigned services, ScreenParameters* window = nullptr);
    // Stops what Start started, in the reverse order.
    void Stop();

private:
    // The services started and not yet stopped.
    unsigned started = 0;
};
} // namespace Velmora
