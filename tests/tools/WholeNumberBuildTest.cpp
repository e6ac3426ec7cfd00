// A data value converted to int or unsigned anywhere but in the whole-number reader stops the
// build (the project builds with warnings as errors), with a message that points to the reader,
// and so does any read of its number payload around the named readers; the same value read
// through the readers compiles.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmora;

namespace
{
TEST(WholeNumberBuildTest, ABareConversionOfADataValueStopsTheBuildAndTheReaderDoesNot)
{
    struct Case
    {
        const char* body;
        // null: it compiles
        const char* message;
    };
    const Case cases[] = {
        {"int Read(const JSONValue* value) { return *value; }",
         "through WholeNumber::IntRead (WholeNumber.h)"},
        {"unsigned Read(const JSONValue* value) { return static_cast<unsigned>(*value); }",
         "through WholeNumber::UnsignedRead (WholeNumber.h)"},
        {"bool Read(const JSONValue* value) { return 3 == static_cast<int>(*value); }",
         "through WholeNumber::IntRead (WholeNumber.h)"},
        {"unsigned Read(const JSONValue* value) { return static_cast<unsigned>(value->numberValue); }",
         "private"},
        {"double Read(const JSONValue* value) { return value->numberValue; }", "private"},
        {"int Read(const JSONValue* value) { return WholeNumber::IntRead(value, \"Count\"); }", nullptr},
        {"float Read(const JSONValue* value) { return *value; }", nullptr},
        {"double Read(const JSONValue* value) { return value->NumberRawGet(); }", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.body);
        TestSupport::TemporaryFolder folder;
        const std::string source = folder.PathGet() + "Reader.cpp";
        TestSupport::FileWrite(source, std::string("#include \"JSONValue.h\"\n#include \"WholeNumber.h\"\n"
                                                   "using namespace Velmora;\n") +
                                           c.body + "\n");
        std::string output;
        const int status = TestSupport::CommandRun(std::string(VELMORA_CXX) +
                                                       " -std=c++17 -fsyntax-only -Wall -Wextra -Werror -I " +
                                                       VELMORA_SOURCE_DIR + "/engine " + source + " 2>&1",
                                                   &output);
        EXPECT_EQ(status == 0, c.message == nullptr) << output;
        if (c.message)
        {
            EXPECT_NE(output.find(c.message), std::string::npos) << output;
        }
    }
}
} // namespace
