#pragma once
// The keys a player holds during one frame: what a game's bot chooses and what a frame's input
// records. Key codes are the world manager's actions and the menu key. Header only (the
// benchmarks use it too); no state.

#include <cstdint>

namespace Velmora
{
namespace TestSupport
{
const int KEY_UP = 126;
const int KEY_DOWN = 125;
const int KEY_LEFT = 123;
const int KEY_RIGHT = 124;
const int KEY_ACTION = 49;
const int KEY_SECONDARY = 11;
const int KEY_ESCAPE = 53;

// One bit per key, in the order of HELD_KEY_CODES.
enum HeldKey : uint16_t
{
    HELD_UP = 1 << 0,
    HELD_DOWN = 1 << 1,
    HELD_LEFT = 1 << 2,
    HELD_RIGHT = 1 << 3,
    HELD_ACTION = 1 << 4,
    HELD_SECONDARY = 1 << 5,
    HELD_ESCAPE = 1 << 6
};
const int HELD_KEY_COUNT = 7;
const int HELD_KEY_CODES[HELD_KEY_COUNT] = {KEY_UP,     KEY_DOWN,      KEY_LEFT,  KEY_RIGHT,
                                            KEY_ACTION, KEY_SECONDARY, KEY_ESCAPE};

// A bot's choice for the next frame.
struct BotKeys
{
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    bool action = false;
    bool secondary = false;

    uint16_t HeldGet() const
    {
        return static_cast<uint16_t>((up ? HELD_UP : 0) | (down ? HELD_DOWN : 0) | (left ? HELD_LEFT : 0) |
                                     (right ? HELD_RIGHT : 0) | (action ? HELD_ACTION : 0) |
                                     (secondary ? HELD_SECONDARY : 0));
    }
};
} // namespace TestSupport
} // namespace Velmora
