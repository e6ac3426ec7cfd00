#pragma once
// The keys a player holds during one frame: what a game's bot chooses and what a frame's input
// records. Key codes are the world manager's actions, the menu key and the letters A and Z (a
// game's own keys). Header only (the benchmarks use it too); no state.

#include <cstdint>
#include <vector>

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
const int KEY_A = 0;
const int KEY_Z = 6;

// One bit per key, in the order of HELD_KEY_CODES.
enum HeldKey : uint16_t
{
    HELD_UP = 1 << 0,
    HELD_DOWN = 1 << 1,
    HELD_LEFT = 1 << 2,
    HELD_RIGHT = 1 << 3,
    HELD_ACTION = 1 << 4,
    HELD_SECONDARY = 1 << 5,
    HELD_ESCAPE = 1 << 6,
    HELD_A = 1 << 7,
    HELD_Z = 1 << 8
};
const int HELD_KEY_COUNT = 9;
const int HELD_KEY_CODES[HELD_KEY_COUNT] = {KEY_UP,        KEY_DOWN,   KEY_LEFT, KEY_RIGHT, KEY_ACTION,
                                            KEY_SECONDARY, KEY_ESCAPE, KEY_A,    KEY_Z};

// The HeldKey bits of key codes; false (held untouched) when a code has no bit.
inline bool HeldFromCodes(const std::vector<int>& codes, uint16_t* held)
{
    uint16_t bits = 0;
    for (int code : codes)
    {
        int i = 0;
        while (i < HELD_KEY_COUNT && HELD_KEY_CODES[i] != code)
        {
            i++;
        }
        if (i == HELD_KEY_COUNT)
        {
            return false;
        }
        bits = static_cast<uint16_t>(bits | (1u << i));
    }
    *held = bits;
    return true;
}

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
