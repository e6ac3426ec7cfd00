/*
 * Turns four key states into one direction, testing the vertical keys first so that opposite keys
 * never cancel out.
 */
#include "EightWay.h"

namespace Velmora
{
EightWay::Direction EightWay::FromKeys(bool up, bool down, bool left, bool right)
{
    if (down)
    {
        return right ? DOWN_RIGHT : (left ? DOWN_LEFT : DOWN);
    }
    if (up)
    {
        return right ? UP_RIGHT : (left ? UP_LEFT : UP);
    }
    return left ? LEFT : (right ? RIGHT : NONE);
}
} // namespace Velmora
