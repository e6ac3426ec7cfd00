// The build's rule that no program takes two games' libraries: the project configured from a
// copy of its tree (the top folders linked in place) with one more small game and a program that
// links it beside Tavelin's library stops with an error naming the program and both libraries.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

using namespace Velmora;
namespace fs = std::filesystem;

namespace
{
const char* const SECOND_GAME_DELIVERABLE = R"(velmora_add_deliverable(second GAME second)
add_executable(twogames ${CMAKE_SOURCE_DIR}/frame/Linux/MainLinux.cpp)
velmora_program(twogames TOOLKIT first velmora_game_tavelin velmora_game_second velmora_frame)
)";

// The tree at root: every top entry of the source tree and every game linked in place, and the
// game "second".
void TreeMake(const fs::path& root)
{
    const fs::path source(VELMORA_SOURCE_DIR);
    for (const fs::directory_entry& entry : fs::directory_iterator(source))
    {
        const std::string name = entry.path().filename().string();
        if (name != "games" && name != "build" && name[0] != '.')
        {
            fs::create_directory_symlink(entry.path(), root / name);
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(source / "games"))
    {
        fs::create_directories(root / "games");
        fs::create_directory_symlink(entry.path(), root / "games" / entry.path().filename());
    }
    fs::create_directories(root / "games" / "second");
    TestSupport::FileWrite((root / "games" / "second" / "Second.cpp").string(),
                           "int SecondGameNumber() { return 2; }\n");
    TestSupport::FileWrite((root / "games" / "second" / "Deliverable.cmake").string(),
                           SECOND_GAME_DELIVERABLE);
}

// The words of text with single spaces between them (CMake wraps its messages).
std::string WordsGet(const std::string& text)
{
    std::istringstream in(text);
    std::string words, word;
    while (in >> word)
    {
        words += (words.empty() ? "" : " ") + word;
    }
    return words;
}

TEST(LinkIsolationTest, AProgramWithTwoGamesLibrariesIsRefusedNamingItAndBoth)
{
    TestSupport::TemporaryFolder folder;
    const fs::path root = fs::path(folder.PathGet()) / "tree";
    fs::create_directories(root);
    TreeMake(root);
    std::string output;
    const int status = TestSupport::CommandRun(
        std::string("'") + VELMORA_CMAKE + "' -S '" + root.string() + "' -B '" + folder.PathGet() +
            "build' -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF -DVELMORA_BUILD_DATA=OFF 2>&1",
        &output);
    EXPECT_NE(status, 0) << output;
    EXPECT_NE(
        WordsGet(output).find("The program twogames links two games' libraries: velmora_game_tavelin and "
                              "velmora_game_second"),
        std::string::npos)
        << output;
}
} // namespace
