// A text of the game data used as a format: used only when it takes exactly one integer,
// otherwise shown followed by the number.
#include "CheckedFormat.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmora;

namespace
{
TEST(CheckedFormatTest, OnlyATextTakingOneIntegerIsUsedAsTheFormat)
{
    const struct
    {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Level %i", "Level 7"},
        {"Niveau %d !", "Niveau 7 !"},
        {"Level %03i", "Level 007"},
        {"100%% Level %i", "100% Level 7"},
        {"Level", "Level 7"},
        {"Level %s", "Level %s 7"},
        {"%i of %i", "%i of %i 7"},
        {"Level %n", "Level %n 7"},
        {nullptr, " 7"},
    };
    for (const auto& c : cases)
    {
        char out[64];
        CheckedFormat::IntegerFormat(out, sizeof(out), c.text, 7);
        EXPECT_EQ(std::string(out), c.shown) << (c.text ? c.text : "(null)");
    }
}
} // namespace
