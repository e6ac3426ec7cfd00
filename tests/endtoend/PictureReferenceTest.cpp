// The pictures the engine draws, compared with reference screenshots kept beside this file
// ("references/<name>.png"): the engine demo, the level viewer on Tavelin's level 1 alone and with
// a play scene's sprites and interface over it, and a scrolled text document. Each must match
// its reference but for a few pixels (rounding on the edges of placed and turned pictures).
// With VELMORA_REFERENCE_WRITE set, the references are written instead of compared.
#include "DisplayTestSupport.h"
#include "GUIManager.h"
#include "GUITestSupport.h"
#include "Memory.h"
#include "Platform/Screen.h"
#include "ProgramShots.h"
#include "TextDocumentWidget.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace Velmora;
using TestSupport::Shot;

namespace
{
const std::string REFERENCE_FOLDER = VELMORA_SOURCE_DIR "/tests/endtoend/references/";
const std::string ARTEFACT_FOLDER = VELMORA_BIN_DIR "/../artefacts/pictures/";
const std::string TAVELIN_ROOT = VELMORA_BIN_DIR "/../share/velmora/tavelin/";
// A pixel differs when its channels differ by more than this in sum; at most SHARE_MAX of the
// pixels may.
const int TOLERANCE = 24;
const double SHARE_MAX = 0.002;

// Compares the picture at path with the named reference (or makes it the reference).
void ReferenceCheck(const std::string& name, const std::string& path)
{
    Shot shot;
    ASSERT_TRUE(TestSupport::ProgramShots::ShotRead(path, &shot)) << path;
    if (getenv("VELMORA_REFERENCE_WRITE"))
    {
        TestSupport::ProgramShots::Keep(shot, REFERENCE_FOLDER, name);
        return;
    }
    Shot reference;
    ASSERT_TRUE(TestSupport::ProgramShots::ShotRead(REFERENCE_FOLDER + name + ".png", &reference)) << name;
    const double share = shot.ChangedShare(reference, reference.Whole(), 1, TOLERANCE);
    if (share > SHARE_MAX)
    {
        TestSupport::ProgramShots::Keep(shot, ARTEFACT_FOLDER, name);
    }
    EXPECT_LE(share, SHARE_MAX) << name << ": the picture kept in " << ARTEFACT_FOLDER;
}

// Runs a program that saves "shot.png" in its current folder and checks the shot.
void ProgramShotCheck(const char* name, const std::string& command)
{
    QuibMemoryInit();
    TestSupport::TemporaryFolder folder;
    std::string output;
    const int status = TestSupport::CommandRun("cd " + folder.PathGet() +
                                                   " && SDL_VIDEODRIVER=x11 VELMORA_ALERTS=stderr "
                                                   "timeout -k 5 200 " +
                                                   command + " 2>&1",
                                               &output);
    ASSERT_EQ(status, 0) << output;
    ReferenceCheck(name, folder.PathGet() + "shot.png");
}

TEST(PictureReferenceTest, EngineDemo)
{
    ProgramShotCheck("EngineDemo", VELMORA_BIN_DIR "/engine-demo --shot shot --frames 90");
}

TEST(PictureReferenceTest, TavelinLevel1)
{
    ProgramShotCheck("TavelinLevel1",
                     VELMORA_BIN_DIR "/vornview " + TAVELIN_ROOT + " 1 --shot shot --frames 3");
}

// The game's camera behind the player, bugs, shots, a bomb, a flower and a score around, the
// game's interface over them.
TEST(PictureReferenceTest, TavelinPlayScene)
{
    ProgramShotCheck("TavelinPlay",
                     VELMORA_BIN_DIR "/vornview " + TAVELIN_ROOT +
                         " 1 --shot shot --frames 40 --eye '76|70|268' --target '76|0|158'"
                         " --layer MainGame --sprite 2 '76|0|198' --sprite 69 '60|0|170'"
                         " --sprite 75 '95|0|180' --sprite 76 '84|14|150' --sprite 20 '76|6|185'"
                         " --sprite 20 '76|6|175' --sprite 300 '50|0|190' --sprite 65 '100|0|200'"
                         " --sprite 133 '66|20|160' --sprite 35 '40|0|140'");
}

class TextDocumentPictureTest : public TestSupport::GUIDrawFixture
{
};

TEST_F(TextDocumentPictureTest, ScrolledDocumentDrawsItsReferencePicture)
{
    FileWrite("Graphics/Fonts/Demo.json",
              TestSupport::FileRead(VELMORA_SOURCE_DIR "/data/Graphics/Fonts/Demo.json"));
    FileWrite("Graphics/Fonts/Demo.png",
              TestSupport::FileRead(VELMORA_SOURCE_DIR "/data/Graphics/Fonts/Demo.png"));
    LayerWrite("Help", R"({"Font": "Demo", "Children": [{"Type": "TextDocument", "Name": "HelpText",
        "Position": "112|84", "ClipContainer": {"ClipArea": "0|0|800|600"}}]})");
    Push("Help");
    TextDocumentWidget* document = As<TextDocumentWidget>("Help.HelpText");
    ASSERT_TRUE(document);
    std::string text;
    for (int line = 0; line < 80; ++line)
    {
        if (line % 10 == 0)
        {
            text += "<TextColor=255|200|80|255>Section " + std::to_string(line / 10 + 1) + "</TextColor>\n";
            continue;
        }
        text +=
            "Line " + std::to_string(line) + ": move the paddle with the arrow keys, catch the falling gems";
        text += line % 7 == 0 ? " and <TextScale=1.5|1.5>bonus</TextScale> points for speed!\n" : ".\n";
    }
    document->TextSet(text.c_str());
    document->ScrollPositionSet(Point2<float>(0.0f, 137.0f));
    Frame();
    Screen& screen = Screen::instance;
    screen.PreDraw();
    GUIManager::instance.Draw();
    TestSupport::Picture frame = TestSupport::FrameRead();
    screen.PostDraw();
    TestSupport::TemporaryFolder folder;
    TestSupport::FileWrite(folder.PathGet() + "shot.png", TestSupport::PngBytes(frame, false));
    ReferenceCheck("TextDocument", folder.PathGet() + "shot.png");
}
} // namespace
