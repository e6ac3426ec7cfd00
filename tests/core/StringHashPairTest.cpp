#include "CRC.h"
#include "StringHashPair.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Velmora;

namespace
{
TEST(StringHashPairTest, SetKeepsThePointerAndTheChecksum)
{
    const char* name = "Sprites/Cursor";
    StringHashPair key;
    EXPECT_EQ(key.checksum, 0u);
    EXPECT_EQ(key.name, nullptr);
    key.Set(name);
    EXPECT_EQ(key.name, name);
    EXPECT_EQ(key.checksum, CRC::Str(name));
    StringHashPair direct(name);
    EXPECT_EQ(direct.checksum, key.checksum);
}

TEST(StringHashPairTest, OrdersByChecksumThenByName)
{
    // Sorting by the key must equal sorting by (checksum, text).
    std::vector<std::string> names = {"MainMenu",     "a",           "b",    "",
                                      "GUI/MainGame", "Fonts/Title", "ab",   "ba",
                                      "HighScores",   "SetupMenu",   "Help", "LoadingScreen"};
    std::vector<StringHashPair> keys;
    for (const std::string& name : names)
    {
        keys.emplace_back(name.c_str());
    }
    std::sort(keys.begin(), keys.end());
    for (size_t i = 1; i < keys.size(); ++i)
    {
        ASSERT_LE(keys[i - 1].checksum, keys[i].checksum);
        EXPECT_TRUE(keys[i - 1] < keys[i]);
        EXPECT_FALSE(keys[i] < keys[i - 1]);
    }
}

TEST(StringHashPairTest, EqualChecksumsFallBackToTheText)
{
    // Keys with the same checksum but different texts (a forged checksum) are told apart by the
    // text; equal texts at different addresses are equal keys.
    std::string first = "alpha";
    std::string second = "alpha";
    StringHashPair a(first.c_str());
    StringHashPair b(second.c_str());
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    StringHashPair c("beta");
    c.checksum = a.checksum;
    EXPECT_TRUE(a < c);
    EXPECT_FALSE(c < a);
    StringHashPair empty;
    StringHashPair nameless(nullptr);
    EXPECT_FALSE(empty < nameless);
    EXPECT_FALSE(nameless < empty);
}
} // namespace
