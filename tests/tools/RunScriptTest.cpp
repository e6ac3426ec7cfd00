// The program runner (scripts/run.sh): a name that is no program of the build is told, with the
// programs it can run, before any package is looked at or any build folder made; a program's name
// goes on to the package check. That check, the package tools and CMake are stand-ins that only
// note they ran.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace Velmora;

namespace
{
TEST(RunScriptTest, ANameThatIsNoProgramIsToldWithTheProgramsBeforeAnythingIsInstalledOrBuilt)
{
    const std::string source = VELMORA_SOURCE_DIR;
    // Every game folder's program, every kind of program.
    std::string gameFolders;
    ASSERT_EQ(TestSupport::CommandRun("cd '" + source + "/games' && ls -d */", &gameFolders), 0);
    std::vector<std::string> listed = {"engine-demo", "datacheck", "vornview", "JSONBench", "toolsTests"};
    for (std::string folder : TestSupport::LinesGet(gameFolders))
    {
        folder.pop_back();
        if (folder != "common")
        {
            listed.push_back(folder);
        }
    }
    ASSERT_GT(listed.size(), 6u);
    struct Case
    {
        const char* name;
        bool program;
    } const cases[] = {
        {"nosuchprogram", false},
        // A library of the build, not a program.
        {"velmora_frame", false},
        {"tavelin", true},
        {"engine-demo", true},
        // Added by a name of its own in bench/Bench.cmake.
        {"StartupBenchCorvath", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestSupport::TemporaryFolder folder;
        const std::string bin = folder.PathGet() + "bin/";
        const std::string ran = folder.PathGet() + "ran";
        TestSupport::CommandRun("mkdir '" + bin + "'");
        // The package check is started with bash (its stand-in here), the script itself with the
        // real one.
        for (const char* tool : {"bash", "dpkg-query", "apt-get", "cmake"})
        {
            TestSupport::FileWrite(bin + tool, std::string("#!/bin/sh\necho ") + tool + " \"$@\" >>'" + ran +
                                                   "'\nexit 1\n");
            TestSupport::CommandRun("chmod +x '" + bin + tool + "'");
        }
        const std::string build = folder.PathGet() + "build";
        std::string output;
        const int status = TestSupport::CommandRun("BUILD_DIR='" + build + "' PATH='" + bin +
                                                       "':\"$PATH\" \"$(command -v bash)\" '" + source +
                                                       "/scripts/run.sh' " + c.name + " </dev/null 2>&1",
                                                   &output);
        EXPECT_NE(status, 0) << output;
        EXPECT_EQ(TestSupport::CommandRun("test -e '" + build + "'"), 1) << "no build folder is made";
        const bool told = output.find(std::string("run.sh: ") + c.name + " is no program of the build") == 0;
        const bool checked = output.find("run.sh: checking the Debian packages") != std::string::npos;
        if (c.program)
        {
            EXPECT_FALSE(told) << output;
            EXPECT_TRUE(checked) << output;
            EXPECT_NE(TestSupport::FileRead(ran), "") << "the package check is started";
            continue;
        }
        EXPECT_EQ(status, 1);
        EXPECT_TRUE(told) << output;
        EXPECT_FALSE(checked) << output;
        EXPECT_EQ(TestSupport::CommandRun("test -e '" + ran + "'"), 1) << TestSupport::FileRead(ran);
        std::set<std::string> words;
        std::istringstream said(output);
        for (std::string word; said >> word;)
        {
            words.insert(word);
        }
        for (const std::string& program : listed)
        {
            EXPECT_EQ(words.count(program), 1u) << program << "\n" << output;
        }
        // The test programs' line holds test programs only.
        const size_t tests = output.find("\n  tests:");
        ASSERT_NE(tests, std::string::npos) << output;
        std::istringstream line(output.substr(tests + 9, output.find('\n', tests + 1) - tests - 9));
        for (std::string word; line >> word;)
        {
            EXPECT_EQ(word.size() > 5 && word.compare(word.size() - 5, 5, "Tests") == 0, true) << word;
        }
    }
}

TEST(RunScriptTest, ThePackageCheckAsksThePackageDatabaseOnceAndInstallsOnlyWhatIsMissing)
{
    // A stand-in package database that knows every package asked for as installed but those of
    // MISSING, and notes each time it is asked; a stand-in apt-get that notes what it is asked.
    const std::string source = VELMORA_SOURCE_DIR;
    struct Case
    {
        const char* missing;
        const char* installed; // what apt-get is asked to install; null: nothing
    };
    const Case cases[] = {{"", nullptr}, {"cmake xvfb", "cmake xvfb"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.missing);
        TestSupport::TemporaryFolder folder;
        const std::string bin = folder.PathGet() + "bin/";
        const std::string asked = folder.PathGet() + "asked";
        TestSupport::CommandRun("mkdir '" + bin + "'");
        TestSupport::FileWrite(bin + "dpkg-query",
                               "#!/bin/bash\necho dpkg-query >>'" + asked +
                                   "'\nshift 2\nfor p in \"$@\"; do\n  case \" $MISSING \" in *\" $p \"*) ;; "
                                   "*) echo \"$p install ok installed\" ;; esac\ndone\n");
        TestSupport::FileWrite(bin + "apt-get", "#!/bin/sh\necho apt-get \"$@\" >>'" + asked + "'\n");
        TestSupport::FileWrite(bin + "id", "#!/bin/sh\necho 0\n");
        TestSupport::CommandRun("chmod +x '" + bin + "dpkg-query' '" + bin + "apt-get' '" + bin + "id'");
        std::string output;
        const int status =
            TestSupport::CommandRun("MISSING='" + std::string(c.missing) + "' PATH='" + bin +
                                        "':\"$PATH\" bash '" + source + "/scripts/deps.sh' 2>&1",
                                    &output);
        EXPECT_EQ(status, 0) << output;
        const std::vector<std::string> lines = TestSupport::LinesGet(TestSupport::FileRead(asked));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "dpkg-query");
        int queries = 0;
        std::string installs;
        for (const std::string& line : lines)
        {
            queries += line == "dpkg-query" ? 1 : 0;
            const std::string install = "apt-get install -y -qq --no-install-recommends ";
            installs += line.compare(0, install.size(), install) == 0 ? line.substr(install.size()) : "";
        }
        EXPECT_EQ(queries, 1);
        EXPECT_EQ(installs, c.installed ? c.installed : "");
    }
}
} // namespace
