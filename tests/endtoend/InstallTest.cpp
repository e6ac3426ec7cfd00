// `cmake --install` of the build into a fresh prefix: each game's desktop entry passes
// desktop-file-validate and names a program in bin/ with its archive under share/velmora/ and a
// 256 x 256 icon; the installed Tavelin starts from there and shows its main menu.
#include "Bitmap.h"
#include "BitmapLoaderPNG.h"
#include "BitmapManagerDefault.h"
#include "DisplayTestSupport.h"
#include "File.h"
#include "FileManagerStdio.h"
#include "Memory.h"
#include "ProgramDriver.h"
#include "ProgramShots.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Velmora;

namespace
{
// The "Key=value" lines of a desktop entry.
std::map<std::string, std::string> EntryRead(const std::string& path)
{
    std::map<std::string, std::string> keys;
    std::istringstream lines(TestSupport::FileRead(path));
    std::string line;
    while (std::getline(lines, line))
    {
        // Only the first '=' splits the line, so a value may hold more of them: "Exec=a=b" gives
        // the key "Exec" and the value "a=b". Blank lines and group headings such as "[Desktop
        // Entry]" have none and are passed over. Groups are not told apart: a key that comes twice
        // keeps its last value.
        const size_t equals = line.find('=');
        if (equals != std::string::npos)
        {
            keys[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return keys;
}

// The names of the files in folder.
std::vector<std::string> FilesList(const std::string& folder)
{
    std::vector<std::string> names;
    // A folder that cannot be opened gives an empty list, not a failure, so a caller that loops
    // over the names has to check that it got some. The names come in the order readdir gives
    // them, unsorted.
    if (DIR* directory = opendir(folder.c_str()))
    {
        while (dirent* entry = readdir(directory))
        {
            // Drops "." and ".." along with hidden files.
            if (entry->d_name[0] != '.')
            {
                names.push_back(entry->d_name);
            }
        }
        closedir(directory);
    }
    return names;
}

// The size of the PNG picture at path; 0 x 0 when it does not decode.
Point2<int> PictureSizeGet(const std::string& path)
{
    FileManagerStdio files;
    files.Init("");
    File* file = files.Open(path.c_str(), FileManager::OPEN_READ, HEAP_TEMP);
    // A file that did not open skips the decoding and leaves the bitmap null, so a missing icon
    // and a broken one end in the same size.
    Bitmap* bitmap =
        file ? BitmapLoaderPNG::instance.Load(file, theAllocatorDefault, HEAP_DEFAULT, HEAP_TEMP) : nullptr;
    if (file)
    {
        files.Close(file);
    }
    Point2<int> size;
    if (bitmap)
    {
        // Copied out before the bitmap is unloaded, since the size is read through it.
        size = bitmap->SizeGet();
        BitmapManagerDefault::instance.Unload(bitmap);
    }
    return size;
}

// True for a folder as well as a file; a link whose target is gone counts as absent.
bool ExistsCheck(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

// Each test installs into a temporary folder of its own, as the framework builds a new fixture for
// each, so neither test sees what the other left.
class InstallTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuibMemoryInit();
        std::string output;
        // The build folder is the parent of the program folder. Errors are folded into the output
        // so that a failed install shows its reason, and a failure here keeps the test body from
        // running.
        ASSERT_EQ(TestSupport::CommandRun(
                      "cmake --install " VELMORA_BIN_DIR "/.. --prefix " + prefix + " 2>&1", &output),
                  0)
            << output;
    }

    TestSupport::TemporaryFolder folder;
    // Built from folder's path, so it must stay declared after folder: members are initialised in
    // the order of their declaration.
    const std::string prefix = folder.PathGet() + "usr";
};

TEST_F(InstallTest, EveryGameHasAValidDesktopEntryBesideItsProgramDataAndIcon)
{
    const std::string applications = prefix + "/share/applications/";
    const std::vector<std::string> entries = FilesList(applications);
    // Guards the loop below, which would pass without checking anything if the list were empty.
    EXPECT_NE(std::find(entries.begin(), entries.end(), "velmora-tavelin.desktop"), entries.end());
    for (const std::string& name : entries)
    {
        SCOPED_TRACE(name);
        std::string output;
        EXPECT_EQ(TestSupport::CommandRun("desktop-file-validate " + applications + name + " 2>&1", &output),
                  0);
        // The validator can print warnings and still exit with 0, so its silence is checked too.
        EXPECT_EQ(output, "");
        // Not const, because looking up a key with [] adds it with an empty value when it is
        // absent. An entry without Exec thus gives an empty game, and the name check fails against
        // "velmora-.desktop".
        std::map<std::string, std::string> keys = EntryRead(applications + name);
        const std::string game = keys["Exec"];
        EXPECT_EQ(name, "velmora-" + game + ".desktop");
        EXPECT_FALSE(keys["Name"].empty());
        EXPECT_TRUE(access((prefix + "/bin/" + game).c_str(), X_OK) == 0) << game;
        EXPECT_TRUE(ExistsCheck(prefix + "/share/velmora/" + game + "/resource.dat")) << game;
        EXPECT_EQ(PictureSizeGet(prefix + "/share/icons/hicolor/256x256/apps/" + keys["Icon"] + ".png"),
                  Point2<int>(256, 256))
            << keys["Icon"];
    }
    EXPECT_EQ(EntryRead(applications + "velmora-tavelin.desktop")["Name"], "Tavelin");
}

TEST_F(InstallTest, TheInstalledGameStartsOnItsInstalledData)
{
    TestSupport::PrivateDisplay display(TestSupport::ProgramScreenGet());
    ASSERT_TRUE(display.StartedCheck()) << "Xvfb did not start";
    TestSupport::TemporaryFolder home;
    const std::string saveFolder = home.PathGet() + "data/Velmora/Tavelin/";
    const std::string outputPath = home.PathGet() + "out.txt";
    TestSupport::ProgramDriver program;
    TestSupport::ProgramFrames frames;
    // Opened before the program starts, because the start below needs its variables and its
    // descriptor. The check holds a reference to program, which is therefore declared first and
    // outlives frames.
    ASSERT_TRUE(frames.Open([&program] { return program.RunningCheck(); }));
    // Both home variables point into the temporary folder, which keeps the player's own saves out
    // of the test and puts the log where saveFolder looks for it. The null sound driver lets the
    // program run on a machine without sound.
    std::vector<std::string> environment = {
        "HOME=" + home.PathGet(), "XDG_DATA_HOME=" + home.PathGet() + "data",
        "SDL_VIDEODRIVER=x11",    "ALSOFT_DRIVERS=null",
        "VELMORA_ALERTS=stderr",  "LSAN_OPTIONS=suppressions=" VELMORA_SOURCE_DIR "/scripts/lsan.supp"};
    for (const std::string& variable : frames.VariablesGet())
    {
        environment.push_back(variable);
    }
    ASSERT_TRUE(program.Start(prefix + "/bin/tavelin", environment, outputPath, {frames.DescriptorGet()}));
    ASSERT_TRUE(program.WindowAwait("Tavelin")) << TestSupport::FileRead(outputPath);
    // The main menu drawn from the installed archive: a bright picture, nothing logged.
    TestSupport::ProgramShots shots(saveFolder, &frames, program.PidGet());
    bool met = false;
    shots.Await([](const TestSupport::Shot& s) { return s.Brightness(s.Whole()) > 30; }, 240, &met);
    EXPECT_TRUE(met) << TestSupport::FileRead(outputPath);
    // Catches a program that drew its picture and then ended.
    EXPECT_TRUE(program.RunningCheck()) << TestSupport::FileRead(outputPath);
    EXPECT_EQ(TestSupport::FileRead(saveFolder + "Log.txt"), "") << TestSupport::FileRead(outputPath);
}
} // namespace
