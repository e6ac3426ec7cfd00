// The layer check (scripts/layer-check.py) run on a small tree of its own: a game that includes
// another game's header is refused with the file, the line and both games named, however the
// header is reached; its own headers, the shared kit's and the layers below pass.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace Velmora;
namespace fs = std::filesystem;

namespace
{
class LayerCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = folder.PathGet() + "tree/";
        fs::create_directories(root + "scripts");
        fs::copy_file(std::string(VELMORA_SOURCE_DIR) + "/scripts/layer-check.py",
                      root + "scripts/layer-check.py");
        for (const char* header :
             {"engine/Table.h", "engine/Vorn/VornSprite.h", "frame/MenuState.h", "games/common/ConstReader.h",
              "games/tavelin/Player.h", "games/tavelin/constants/TavelinConstants.h",
              "games/corvath/Player.h", "games/corvath/Ship.h", "games/corvath/constants/CorvathConstants.h"})
        {
            Write(header, "#pragma once\n");
        }
        ASSERT_EQ(TestSupport::CommandRun("git init -q " + root), 0);
    }
    void Write(const std::string& name, const std::string& text)
    {
        fs::create_directories(fs::path(root + name).parent_path());
        TestSupport::FileWrite(root + name, text);
    }
    // The check's exit status; its output in output.
    int Check(std::string* output)
    {
        return TestSupport::CommandRun("python3 " + root + "scripts/layer-check.py 2>&1", output);
    }

    TestSupport::TemporaryFolder folder;
    std::string root;
};

TEST_F(LayerCheckTest, AGameIncludingAnotherGamesHeaderIsRefused)
{
    struct Case
    {
        const char* file;
        const char* include;
        // Empty when the check passes.
        const char* fault;
    };
    const Case cases[] = {
        {"games/tavelin/Main.cpp", "CorvathConstants.h",
         "tavelin includes CorvathConstants.h of the game corvath"},
        {"games/tavelin/Main.cpp", "Ship.h", "tavelin includes Ship.h of the game corvath"},
        {"games/tavelin/Main.cpp", "../corvath/Player.h",
         "tavelin includes ../corvath/Player.h of the game corvath"},
        {"games/tavelin/constants/TavelinConstants.cpp", "../../corvath/Ship.h",
         "tavelin includes ../../corvath/Ship.h of the game corvath"},
        {"tests/tavelin/PlayerTest.cpp", "CorvathConstants.h",
         "tavelin includes CorvathConstants.h of the game corvath"},
        {"tests/support/tavelin/Bot.h", "games/corvath/Ship.h",
         "tavelin includes games/corvath/Ship.h of the game corvath"},
        {"bench/TavelinBench.cpp", "Ship.h", "tavelin includes Ship.h of the game corvath"},
        // Its own headers (a name other games have too), the kit's and the layers below.
        {"games/tavelin/Main.cpp", "Player.h", ""},
        {"games/tavelin/Main.cpp", "TavelinConstants.h", ""},
        {"tests/tavelin/PlayerTest.cpp", "Player.h", ""},
        {"games/tavelin/Main.cpp", "ConstReader.h", ""},
        {"games/tavelin/Main.cpp", "Vorn/VornSprite.h", ""},
        {"games/tavelin/Main.cpp", "MenuState.h", ""},
        // No game's file: the data tests and the tools check every game.
        {"tests/data/CorvathDataTest.cpp", "CorvathConstants.h", ""},
        {"tools/datacheck/GameModules.cpp", "CorvathConstants.h", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.file) + " including " + c.include);
        Write(c.file, std::string("#include \"Table.h\"\n#include \"") + c.include + "\"\n");
        std::string output;
        const int status = Check(&output);
        if (*c.fault)
        {
            EXPECT_EQ(status, 1) << output;
            EXPECT_NE(output.find(std::string(c.file) + ":2: " + c.fault), std::string::npos) << output;
        }
        else
        {
            EXPECT_EQ(status, 0) << output;
        }
        fs::remove(root + c.file);
    }
}
} // namespace
