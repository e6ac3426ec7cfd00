// The program "tavelin" whose save folder cannot be made (its data folder lies under a file), on
// a private X server of its own with alerts on standard error: one alert as it starts, naming the
// folder and why on a line of its own; screenshots asked for (F9) until the main menu's Quit has
// ended the program add none.
#include "ProgramEndToEnd.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmora;

namespace
{
class SaveFolderAlertTest : public TestSupport::ProgramEndToEndTest
{
protected:
    SaveFolderAlertTest() : ProgramEndToEndTest("tavelin", "Tavelin") {}
    std::string ArtefactFolderGet() const override { return VELMORA_BIN_DIR "/../artefacts/frame"; }
    std::string ShotPrefix() const override { return "SaveFolder-"; }
};

TEST_F(SaveFolderAlertTest, AnUnusableSaveFolderIsToldInOneAlertAsTheProgramStarts)
{
    TestSupport::FileWrite(home.PathGet() + "file", "x");
    const std::string dataHome = home.PathGet() + "file/data";
    environmentMore = {"XDG_DATA_HOME=" + dataHome};
    ProgramStart();
    ASSERT_FALSE(HasFailure());

    // F9, then a click on Quit (a click taken before the main menu stands does nothing), until the
    // program has ended: the screenshots asked for before the click that ended it were taken in.
    for (int attempt = 0; attempt < TestSupport::WAIT_FRAMES / RETRY_FRAMES && program.RunningCheck();
         ++attempt)
    {
        KeyHold("F9", 1);
        Click(quit.CentreX(), quit.CentreY());
        const uint32_t from = frames.BegunGet();
        TestSupport::ProgramDriver::Await(
            [&] { return !program.RunningCheck() || frames.BegunGet() >= from + RETRY_FRAMES; });
    }
    EXPECT_EQ(program.Wait(), 0) << Output();

    const std::string output = Output();
    EXPECT_EQ(TestSupport::OccurrenceCountGet(output, "Warning -- "), 1) << output;
    EXPECT_NE(output.find("Warning -- FileManagerStdio::PersistenceFileManagerInit -- Failed to create the "
                          "grandparent of the game's persistence folder: \"" +
                          dataHome + "\" (Not a directory); nothing is saved\n"),
              std::string::npos)
        << output;
}
} // namespace
