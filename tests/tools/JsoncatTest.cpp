/*
 * Runs the JSON printing tool through the shell on small files and compares exit status, standard
 * output and standard error exactly or by the expected warning. Each run goes through one helper,
 * which keeps the two streams apart so that a failure can be shown to print nothing as output.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmora;

namespace
{
struct RunResult
{
    int status;
    std::string output;
    std::string errors;
};

// Runs the tool with the arguments; standard error goes to a file in folder.
RunResult JsoncatRun(const TestSupport::TemporaryFolder& folder, const std::string& arguments)
{
    const std::string errorPath = folder.PathGet() + "stderr.txt";
    // The arguments reach the shell unquoted, so a caller can add a redirection of its own. The
    // error file is emptied by each run, so one folder serves several runs.
    std::string command = std::string(VELMORA_BIN_DIR) + "/jsoncat " + arguments + " 2>" + errorPath;
    RunResult result = {-1, std::string(), std::string()};
    result.status = TestSupport::CommandRun(command, &result.output);
    result.errors = TestSupport::FileRead(errorPath);
    return result;
}

TEST(JsoncatTest, WritesTheDocumentBackCompactOrIndented)
{
    TestSupport::TemporaryFolder folder;
    // The input has a comment line, keys out of order and a trailing zero; the output drops the
    // comment, sorts the keys and prints 2.50 as 2.5.
    TestSupport::FileWrite(folder.PathGet() + "doc.json", "// settings\n{\"b\": [1, 2.50], \"a\": \"x\"}");
    RunResult compact = JsoncatRun(folder, folder.PathGet() + "doc.json");
    EXPECT_EQ(compact.status, 0);
    EXPECT_EQ(compact.output, "{\"a\":\"x\",\"b\":[1,2.5]}");
    EXPECT_EQ(compact.errors, "");

    RunResult indented = JsoncatRun(folder, folder.PathGet() + "doc.json --indent");
    EXPECT_EQ(indented.status, 0);
    // Indented output ends with a newline, compact output does not.
    EXPECT_EQ(indented.output, "{\n   \"a\": \"x\",\n   \"b\": [\n      1,\n      2.5\n   ]\n}\n");

    // Any file name will do.
    TestSupport::FileWrite(folder.PathGet() + "data.txt", "[true]");
    RunResult other = JsoncatRun(folder, "--indent " + folder.PathGet() + "data.txt");
    EXPECT_EQ(other.status, 0);
    EXPECT_EQ(other.output, "[\n   true\n]\n");
}

TEST(JsoncatTest, FailuresExitWith1AfterTheEnginesWarning)
{
    TestSupport::TemporaryFolder folder;
    RunResult missing = JsoncatRun(folder, folder.PathGet() + "absent.json");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.output, "");
    // The warning gives the file's name without its folder.
    EXPECT_NE(missing.errors.find("JSONParser::Load -- unable to find file: \"absent.json\"\n"),
              std::string::npos)
        << missing.errors;

    TestSupport::FileWrite(folder.PathGet() + "bad.json", "{\"a\": [1, 2}");
    RunResult malformed = JsoncatRun(folder, folder.PathGet() + "bad.json");
    EXPECT_EQ(malformed.status, 1);
    EXPECT_EQ(malformed.output, "");
    EXPECT_NE(malformed.errors.find("JSONParser parse error: after array element, I expect ',' or ']'\n"),
              std::string::npos)
        << malformed.errors;

    TestSupport::FileWrite(folder.PathGet() + "ok.json", "[1]");
    EXPECT_EQ(JsoncatRun(folder, "").status, 1);
    EXPECT_EQ(JsoncatRun(folder, folder.PathGet() + "ok.json extra").status, 1);
    // Every write to /dev/full fails for lack of space, so a valid document must still end in
    // status 1 when its output is lost.
    RunResult full = JsoncatRun(folder, folder.PathGet() + "ok.json >/dev/full");
    EXPECT_EQ(full.status, 1);
}
} // namespace
