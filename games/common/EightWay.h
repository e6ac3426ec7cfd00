#pragma once
// The eight steering directions of the four direction keys, numbered 1 right, 2 up-right, 3 up,
// 4 up-left, 5 left, 6 down-left, 7 down, 8 down-right (0 none). With both vertical keys, down
// wins; with up or down held, right wins over left; with neither, left wins over right. What a
// direction means (its angle) is each game's table. Any thread.

namespace Velmora
{
class EightWay
{
public:
    enum Direction
    {
        NONE = 0,
        RIGHT,
        UP_RIGHT,
        UP,
        UP_LEFT,
        LEFT,
        DOWN_LEFT,
        DOWN,
        DOWN_RIGHT,
        COUNT
    };

    static Direction FromKeys(bool up, bool down, bool left, bool right);
    // Whether d steers towards +x (1, 2, 8) or towards -x (4, 5, 6).
    static bool RightwardsCheck(int d) { return d == RIGHT || d == UP_RIGHT || d == DOWN_RIGHT; }
    static bool LeftwardsCheck(int d) { return d == LEFT || d == UP_LEFT || d == DOWN_LEFT; }
};
} // namespace Velmora
