// The eight steering directions of the four direction keys.
#include "EightWay.h"

#include <gtest/gtest.h>

using namespace Velmora;

namespace
{
// The table holds all 16 states of the four keys, so each tie between opposite keys is pinned
// down. The winner of left against right depends on the vertical keys: left and right alone steer
// LEFT, but with up held as well they steer UP_RIGHT. Up and down together count as down, so all
// four keys give DOWN_RIGHT.
TEST(EightWayTest, EveryKeyCombinationSteersByTheKitsPrecedence)
{
    typedef EightWay E;
    struct Case
    {
        bool up, down, left, right;
        E::Direction expected;
    } cases[] = {
        // Neither vertical key: left wins over right.
        {false, false, false, false, E::NONE},
        {false, false, false, true, E::RIGHT},
        {false, false, true, false, E::LEFT},
        {false, false, true, true, E::LEFT},
        // With up or down, right wins over left.
        {true, false, false, false, E::UP},
        {true, false, false, true, E::UP_RIGHT},
        {true, false, true, false, E::UP_LEFT},
        {true, false, true, true, E::UP_RIGHT},
        {false, true, false, false, E::DOWN},
        {false, true, false, true, E::DOWN_RIGHT},
        {false, true, true, false, E::DOWN_LEFT},
        {false, true, true, true, E::DOWN_RIGHT},
        // Both vertical keys: down wins.
        {true, true, false, false, E::DOWN},
        {true, true, false, true, E::DOWN_RIGHT},
        {true, true, true, false, E::DOWN_LEFT},
        {true, true, true, true, E::DOWN_RIGHT},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(E::FromKeys(c.up, c.down, c.left, c.right), c.expected)
            << "up " << c.up << " down " << c.down << " left " << c.left << " right " << c.right;
    }
}

// The two checks exclude each other: no row expects both, and NONE, UP and DOWN expect neither.
// Diagonals count by their horizontal half, so UP_LEFT is leftwards just as LEFT is. COUNT is no
// direction to steer in, yet both checks must answer false for it.
TEST(EightWayTest, EachDirectionIsRightwardsLeftwardsOrNeither)
{
    typedef EightWay E;
    struct Case
    {
        E::Direction direction;
        bool rightwards, leftwards;
    } cases[] = {
        {E::NONE, false, false},     {E::RIGHT, true, false},   {E::UP_RIGHT, true, false},
        {E::UP, false, false},       {E::UP_LEFT, false, true}, {E::LEFT, false, true},
        {E::DOWN_LEFT, false, true}, {E::DOWN, false, false},   {E::DOWN_RIGHT, true, false},
        {E::COUNT, false, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(E::RightwardsCheck(c.direction), c.rightwards) << c.direction;
        EXPECT_EQ(E::LeftwardsCheck(c.direction), c.leftwards) << c.direction;
    }
}
} // namespace
