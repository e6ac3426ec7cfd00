// The unity check (scripts/unity-check.py) run on small projects of its own: each target whose
// files clash once compiled together fails the check, named with the clash, whatever its own
// unity settings and batches and with its own definitions; a name repeated only across targets
// or in a file kept out of unity builds passes. A project with nothing to check fails too.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Velmora;

namespace
{
// The project's list file: its targets, as add_library lines and settings.
std::string ProjectText(const std::string& targets)
{
    return "cmake_minimum_required(VERSION 3.25)\nproject(Fixture CXX)\n"
           "if(VELMORA_WERROR)\n  add_compile_options(-Werror)\nendif()\n" +
           targets;
}

// A file with a constant at file scope.
std::string Named(const std::string& name, const std::string& type = "int", const std::string& value = "1")
{
    return "namespace\n{\nconst " + type + " " + name + " = " + value + ";\n}\n";
}

class UnityCheckTest : public ::testing::Test
{
protected:
    void Write(const std::string& name, const std::string& text)
    {
        TestSupport::FileWrite(folder.PathGet() + name, text);
    }
    // The check's exit status; its output in output.
    int Check(std::string* output)
    {
        return TestSupport::CommandRun("UNITY_CHECK_BUILD_DIR='" + folder.PathGet() + "build' python3 '" +
                                           VELMORA_SOURCE_DIR + "/scripts/unity-check.py' '" +
                                           folder.PathGet() + "' 2>&1",
                                       output);
    }

    TestSupport::TemporaryFolder folder;
};

TEST_F(UnityCheckTest, EachTargetWhoseFilesClashAsOneUnitIsNamed)
{
    struct Case
    {
        const char* target;
        // Its settings beyond its sources, and its files with their texts.
        const char* settings;
        std::vector<std::pair<std::string, std::string>> files;
        // What the check says of it; empty when it passes.
        std::vector<std::string> said;
    } const cases[] = {
        {"clash",
         "",
         {{"ClashA.cpp", Named("SIZE")}, {"ClashB.cpp", Named("SIZE")}},
         {"redefinition", "SIZE"}},
        {"retyped",
         "",
         {{"RetypedA.cpp", Named("LIMIT")}, {"RetypedB.cpp", Named("LIMIT", "double", "2.5")}},
         {"conflicting declaration", "LIMIT"}},
        {"staticfunction",
         "",
         {{"StaticA.cpp", "static int Helper() { return 1; }\nint A() { return Helper(); }\n"},
          {"StaticB.cpp", "static int Helper() { return 2; }\nint B() { return Helper(); }\n"}},
         {"redefinition", "Helper"}},
        {"macro",
         "",
         {{"MacroA.cpp", "#define STEP 1\nint A() { return STEP; }\n"},
          {"MacroB.cpp", "#define STEP 2\nint B() { return STEP; }\n"}},
         {"STEP", "redefined"}},
        // Kept one file to an object, or two to a batch with the clashing files apart: the check
        // puts every file of the target in one unit.
        {"unityoff",
         "set_target_properties(unityoff PROPERTIES UNITY_BUILD OFF)\n",
         {{"OffA.cpp", Named("COUNT")}, {"OffB.cpp", Named("COUNT")}},
         {"redefinition", "COUNT"}},
        {"batches",
         "set_target_properties(batches PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 2)\n",
         {{"BatchA.cpp", Named("WIDTH")}, {"BatchB.cpp", Named("HEIGHT")}, {"BatchC.cpp", Named("WIDTH")}},
         {"redefinition", "WIDTH"}},
        // A clash only under the target's own definition.
        {"later",
         "target_compile_definitions(later PRIVATE FIXTURE_LATER=1)\n",
         {{"LaterA.cpp", Named("FORM")},
          {"LaterB.cpp", "#if FIXTURE_LATER\n" + Named("FORM") + "#endif\nint B() { return 0; }\n"}},
         {"redefinition", "FORM"}},
        {"distinct", "", {{"DistinctA.cpp", Named("FIRST")}, {"DistinctB.cpp", Named("SECOND")}}, {}},
        // The same name in two targets' files.
        {"left", "", {{"LeftA.cpp", Named("SHARED")}, {"LeftB.cpp", Named("LEFT_ONLY")}}, {}},
        {"right", "", {{"RightA.cpp", Named("SHARED")}, {"RightB.cpp", Named("RIGHT_ONLY")}}, {}},
        // A file no unity build takes.
        {"skipped",
         "set_source_files_properties(SkippedB.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)\n",
         {{"SkippedA.cpp", Named("ALONE")},
          {"SkippedB.cpp", Named("ALONE")},
          {"SkippedC.cpp", Named("OTHER")}},
         {}},
    };
    std::string targets;
    for (const Case& c : cases)
    {
        targets += std::string("add_library(") + c.target + " STATIC";
        for (const auto& file : c.files)
        {
            targets += " " + file.first;
            Write(file.first, file.second);
        }
        targets += ")\n" + std::string(c.settings);
    }
    Write("CMakeLists.txt", ProjectText(targets));
    std::string output;
    EXPECT_EQ(Check(&output), 1) << output;
    int failing = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.target);
        const std::string heading = std::string("unity-check: ") + c.target + ": ";
        const size_t at = output.find(heading);
        EXPECT_EQ(at != std::string::npos, !c.said.empty()) << output;
        if (at == std::string::npos)
        {
            continue;
        }
        failing++;
        // The target's report runs to the next one.
        const size_t end = output.find("\nunity-check: ", at + 1);
        const std::string report = output.substr(at, end == std::string::npos ? std::string::npos : end - at);
        for (const std::string& said : c.said)
        {
            EXPECT_NE(report.find(said), std::string::npos) << said << "\n" << report;
        }
    }
    EXPECT_NE(output.find("unity-check: " + std::to_string(failing) + " of " +
                          std::to_string(sizeof(cases) / sizeof(cases[0])) + " targets clash"),
              std::string::npos)
        << output;
}

TEST_F(UnityCheckTest, AProjectWithoutClashPassesAndOneWithNothingToCheckFails)
{
    Write("A.cpp", Named("FIRST"));
    Write("B.cpp", Named("SECOND"));
    Write("C.cpp", Named("FIRST"));
    Write("CMakeLists.txt",
          ProjectText("add_library(both STATIC A.cpp B.cpp)\nadd_library(alone STATIC C.cpp)\n"));
    std::string output;
    EXPECT_EQ(Check(&output), 0) << output;
    EXPECT_NE(output.find("unity-check: 1 targets, 2 files, no clash"), std::string::npos) << output;

    // Only a target of one file: nothing that could clash, and no check made.
    Write("CMakeLists.txt", ProjectText("add_library(alone STATIC C.cpp)\n"));
    EXPECT_EQ(Check(&output), 1) << output;
    EXPECT_NE(output.find("no target has two files to check"), std::string::npos) << output;
}

TEST_F(UnityCheckTest, EachScriptItsFilesNameIsThere)
{
    // The check's script, its CMake part and the test script that runs it name one another.
    const char* const files[] = {"scripts/unity-check.py", "scripts/unity-check.cmake", "scripts/test.sh"};
    const std::regex named("scripts/([A-Za-z0-9_.-]+)");
    for (const char* file : files)
    {
        SCOPED_TRACE(file);
        const std::string text = TestSupport::FileRead(std::string(VELMORA_SOURCE_DIR) + "/" + file);
        int count = 0;
        for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it, ++count)
        {
            const std::string script = std::string(VELMORA_SOURCE_DIR) + "/scripts/" + (*it)[1].str();
            EXPECT_EQ(access(script.c_str(), F_OK), 0) << (*it)[0].str();
        }
        EXPECT_GT(count, 0);
    }
}
} // namespace
