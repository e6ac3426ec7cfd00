// The keys a widget reads as whole numbers, in one list: each reads through the float as the
// widget reads it, naming a number read as another; a key the list does not hold is refused, so
// that no widget reads a whole number the data check does not.
#include "WidgetWholeNumbers.h"

#include "JSONValue.h"
#include "Memory.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmora;

namespace
{
TEST(WidgetWholeNumbersTest, AListedKeyReadsAsItsWidgetReadsItAndAnUnlistedOneIsRefused)
{
    QuibMemoryInit();
    TestSupport::LogRecorder log;
    log.Start();
    struct Case
    {
        const char* key;
        double written;
        long long read;
        const char* warning; // null: silent
    };
    const Case cases[] = {
        {"HoldStartDelay", -20, 0,
         "HoldStartDelay is -20, not a whole number from 0 to 4294967295: it reads as 0\n"},
        {"HoldIntervalDuration", 1e10, 4294967295LL,
         "HoldIntervalDuration is 10000000000, not a whole number from 0 to 4294967295: it reads as "
         "4294967295\n"},
        {"TextLengthMax", -20, -20, nullptr},
        {"TextBounceXPauseDuration", 0.5, 0,
         "TextBounceXPauseDuration is 0.5, not a whole number from -2147483648 to 2147483647: it reads as "
         "0\n"},
    };
    ASSERT_EQ(WidgetWholeNumbers::KEY_COUNT, 4);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        JSONValue value;
        value.Set(c.written);
        log.Clear();
        EXPECT_EQ(WidgetWholeNumbers::Read(&value, c.key, 7.0f), c.read);
        EXPECT_EQ(log.Get(), c.warning ? std::string("a document built in code: ") + c.warning : "");
    }
    JSONValue none;
    EXPECT_EQ(WidgetWholeNumbers::Read(&none, "TextLengthMax", 7.0f), 7) << "no number: the default";
    JSONValue number;
    number.Set(5.0);
    EXPECT_DEATH(WidgetWholeNumbers::Read(&number, "FontSize", 0.0f), "listed");
    log.Stop();
}
} // namespace
