// Each deliverable's frame forms, as its build selects them (the listing the configuration
// writes), against the table of which form of each operation every game takes.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
// One row of the table: an operation, or several defined in the same source, with the sources that
// can supply it and the one each game must take. Every path in "chosen" has to be among "forms"
// too, because only the sources in "forms" are looked for in a game's listing.
struct Operation
{
    // Used in the failure messages only; nothing is looked up by it.
    const char* name;
    // The sources of the operation's forms.
    std::vector<std::string> forms;
    // The form each game takes, by game.
    std::map<std::string, std::string> chosen;
};

// The folder of the forms that games share; a game's own forms are under "games/<game>/forms/".
// Paths are compared as plain text, so the table must spell them exactly as the listing does.
const std::string BASE = "frame/forms/";

// Reads the listing into the set of sources each game selects. Fields are split at white space, a
// game and then a source, so neither may contain a space. A pair listed twice counts once, and the
// order of the lines does not matter. A listing that cannot be opened gives an empty map, which
// the test then reports as the first game selecting no forms.
std::map<std::string, std::set<std::string>> ListingRead()
{
    std::map<std::string, std::set<std::string>> forms;
    // The path is fixed when the test is compiled: one folder above the programs' folder.
    std::ifstream listing(VELMORA_BIN_DIR "/../deliverable-forms.txt");
    std::string game, source;
    // Ends at the first pair that cannot be read whole, so a game at the end without a source adds
    // nothing.
    while (listing >> game >> source)
    {
        forms[game].insert(source);
    }
    return forms;
}

// Goes through the games and, for each, through the table, keeping those of an operation's forms
// that the game's listing holds. There must be exactly one, and it must be the chosen one. For
// dusmere and "MainUpdate::Init", of the three forms only "MainUpdateLater.cpp" should be found,
// which is what its row asks for. A listed source that no row names is not noticed, so a new form
// has to be added to its row's "forms" to be checked.
TEST(FormsTableTest, EveryDeliverableTakesItsFormOfEachOperation)
{
    // The forms that belong to a single game, named once here because each appears twice in its
    // row: among the forms and as that game's choice.
    const std::string corvathMenu = "games/corvath/forms/MainMenuInit.cpp";
    const std::string dusmereMenu = "games/dusmere/forms/MainMenuInit.cpp";
    const std::string dusmereScores = "games/dusmere/forms/HighScoresScreenInit.cpp";
    const std::string pellivarMenu = "games/pellivar/forms/MainMenuInit.cpp";
    const std::string pellivarScores = "games/pellivar/forms/HighScoresScreenInit.cpp";
    const std::string selvaneMenu = "games/selvane/forms/MainMenuInit.cpp";
    const std::string selvaneMenuEnd = "games/selvane/forms/MainMenuDeinit.cpp";
    const std::string selvaneMenuLayer = "games/selvane/forms/MainMenuLayer.cpp";
    const std::string quenlowMenu = "games/quenlow/forms/MainMenuInit.cpp";
    const std::string rastivaMenu = "games/rastiva/forms/MainMenuInit.cpp";
    const std::string umbrithMenu = "games/umbrith/forms/MainMenuInit.cpp";
    // A source may supply more than one row: "MainUpdateLater.cpp" is a form of both MainUpdate
    // rows, and dusmere, pellivar, rastiva and umbrith take it in both. Moving one of them to
    // another form of MainUpdate::Init therefore means changing its choice in the next row as
    // well, since the listing would no longer hold the shared source. Each row needs an entry for
    // every game in the loop below.
    const std::vector<Operation> table = {
        {"CursorSimple::Init",
         {BASE + "CursorSimpleInit.cpp", BASE + "CursorSimpleInitImageOnly.cpp"},
         {{"tavelin", BASE + "CursorSimpleInit.cpp"},
          {"corvath", BASE + "CursorSimpleInitImageOnly.cpp"},
          {"dusmere", BASE + "CursorSimpleInitImageOnly.cpp"},
          {"pellivar", BASE + "CursorSimpleInitImageOnly.cpp"},
          {"quenlow", BASE + "CursorSimpleInit.cpp"},
          {"rastiva", BASE + "CursorSimpleInitImageOnly.cpp"},
          {"selvane", BASE + "CursorSimpleInit.cpp"},
          {"umbrith", BASE + "CursorSimpleInitImageOnly.cpp"}}},
        {"CursorSimple::Draw",
         {BASE + "CursorSimpleDraw.cpp", BASE + "CursorSimpleDrawLoaded.cpp"},
         {{"tavelin", BASE + "CursorSimpleDraw.cpp"},
          {"corvath", BASE + "CursorSimpleDraw.cpp"},
          {"dusmere", BASE + "CursorSimpleDrawLoaded.cpp"},
          {"pellivar", BASE + "CursorSimpleDrawLoaded.cpp"},
          {"quenlow", BASE + "CursorSimpleDraw.cpp"},
          {"rastiva", BASE + "CursorSimpleDrawLoaded.cpp"},
          {"selvane", BASE + "CursorSimpleDraw.cpp"},
          {"umbrith", BASE + "CursorSimpleDrawLoaded.cpp"}}},
        {"MainUpdate::Init",
         {BASE + "MainUpdateInit.cpp", BASE + "MainUpdateInitUnseeded.cpp", BASE + "MainUpdateLater.cpp"},
         {{"tavelin", BASE + "MainUpdateInit.cpp"},
          {"corvath", BASE + "MainUpdateInitUnseeded.cpp"},
          {"dusmere", BASE + "MainUpdateLater.cpp"},
          {"pellivar", BASE + "MainUpdateLater.cpp"},
          {"quenlow", BASE + "MainUpdateInit.cpp"},
          {"rastiva", BASE + "MainUpdateLater.cpp"},
          {"selvane", BASE + "MainUpdateInit.cpp"},
          {"umbrith", BASE + "MainUpdateLater.cpp"}}},
        {"MainUpdate::Deinit, MainUpdate::Update",
         {BASE + "MainUpdateRun.cpp", BASE + "MainUpdateLater.cpp"},
         {{"tavelin", BASE + "MainUpdateRun.cpp"},
          {"corvath", BASE + "MainUpdateRun.cpp"},
          {"dusmere", BASE + "MainUpdateLater.cpp"},
          {"pellivar", BASE + "MainUpdateLater.cpp"},
          {"quenlow", BASE + "MainUpdateRun.cpp"},
          {"rastiva", BASE + "MainUpdateLater.cpp"},
          {"selvane", BASE + "MainUpdateRun.cpp"},
          {"umbrith", BASE + "MainUpdateLater.cpp"}}},
        {"LoadingScreen",
         {BASE + "LoadingScreenRun.cpp", BASE + "LoadingScreenRunSeeded.cpp"},
         {{"tavelin", BASE + "LoadingScreenRun.cpp"},
          {"corvath", BASE + "LoadingScreenRunSeeded.cpp"},
          {"dusmere", BASE + "LoadingScreenRun.cpp"},
          {"pellivar", BASE + "LoadingScreenRun.cpp"},
          {"quenlow", BASE + "LoadingScreenRun.cpp"},
          {"rastiva", BASE + "LoadingScreenRun.cpp"},
          {"selvane", BASE + "LoadingScreenRun.cpp"},
          {"umbrith", BASE + "LoadingScreenRun.cpp"}}},
        {"HighScoresScreen::Init",
         {BASE + "HighScoresScreenInit.cpp", dusmereScores, pellivarScores},
         {{"tavelin", BASE + "HighScoresScreenInit.cpp"},
          {"corvath", BASE + "HighScoresScreenInit.cpp"},
          {"dusmere", dusmereScores},
          {"pellivar", pellivarScores},
          {"quenlow", BASE + "HighScoresScreenInit.cpp"},
          {"rastiva", BASE + "HighScoresScreenInit.cpp"},
          {"selvane", BASE + "HighScoresScreenInit.cpp"},
          {"umbrith", BASE + "HighScoresScreenInit.cpp"}}},
        {"MainMenu::Init",
         {BASE + "MainMenuInit.cpp", corvathMenu, dusmereMenu, pellivarMenu, quenlowMenu, rastivaMenu,
          selvaneMenu, umbrithMenu},
         {{"tavelin", BASE + "MainMenuInit.cpp"},
          {"corvath", corvathMenu},
          {"dusmere", dusmereMenu},
          {"pellivar", pellivarMenu},
          {"quenlow", quenlowMenu},
          {"rastiva", rastivaMenu},
          {"selvane", selvaneMenu},
          {"umbrith", umbrithMenu}}},
        {"MainMenu::Update",
         {BASE + "MainMenuUpdate.cpp", BASE + "MainMenuUpdateMusic.cpp", BASE + "MainMenuUpdateMusic6.cpp"},
         {{"tavelin", BASE + "MainMenuUpdate.cpp"},
          {"corvath", BASE + "MainMenuUpdate.cpp"},
          {"dusmere", BASE + "MainMenuUpdateMusic.cpp"},
          {"pellivar", BASE + "MainMenuUpdateMusic.cpp"},
          {"quenlow", BASE + "MainMenuUpdateMusic6.cpp"},
          {"rastiva", BASE + "MainMenuUpdateMusic6.cpp"},
          {"selvane", BASE + "MainMenuUpdate.cpp"},
          {"umbrith", BASE + "MainMenuUpdateMusic6.cpp"}}},
        {"MainMenu::Deinit",
         {BASE + "MainMenuDeinit.cpp", BASE + "MainMenuDeinitBackgroundOff.cpp", selvaneMenuEnd},
         {{"tavelin", BASE + "MainMenuDeinit.cpp"},
          {"corvath", BASE + "MainMenuDeinitBackgroundOff.cpp"},
          {"dusmere", BASE + "MainMenuDeinitBackgroundOff.cpp"},
          {"pellivar", BASE + "MainMenuDeinitBackgroundOff.cpp"},
          {"quenlow", BASE + "MainMenuDeinit.cpp"},
          {"rastiva", BASE + "MainMenuDeinitBackgroundOff.cpp"},
          {"selvane", selvaneMenuEnd},
          {"umbrith", BASE + "MainMenuDeinit.cpp"}}},
        {"MainMenu::OnGUILayerInit, MainMenu::OnPlayClick",
         {BASE + "MainMenuLayer.cpp", selvaneMenuLayer},
         {{"tavelin", BASE + "MainMenuLayer.cpp"},
          {"corvath", BASE + "MainMenuLayer.cpp"},
          {"dusmere", BASE + "MainMenuLayer.cpp"},
          {"pellivar", BASE + "MainMenuLayer.cpp"},
          {"quenlow", BASE + "MainMenuLayer.cpp"},
          {"rastiva", BASE + "MainMenuLayer.cpp"},
          {"selvane", selvaneMenuLayer},
          {"umbrith", BASE + "MainMenuLayer.cpp"}}},
        {"SetupMenu::OnGUILayerInit",
         {BASE + "SetupMenuLayer.cpp", BASE + "SetupMenuLayerMenuChange.cpp"},
         {{"tavelin", BASE + "SetupMenuLayer.cpp"},
          {"corvath", BASE + "SetupMenuLayerMenuChange.cpp"},
          {"dusmere", BASE + "SetupMenuLayerMenuChange.cpp"},
          {"pellivar", BASE + "SetupMenuLayerMenuChange.cpp"},
          {"quenlow", BASE + "SetupMenuLayerMenuChange.cpp"},
          {"rastiva", BASE + "SetupMenuLayerMenuChange.cpp"},
          {"selvane", BASE + "SetupMenuLayer.cpp"},
          {"umbrith", BASE + "SetupMenuLayerMenuChange.cpp"}}},
    };
    const std::map<std::string, std::set<std::string>> selected = ListingRead();
    // The games checked are the ones written here, not those found in the listing: a new game
    // needs its name here and an entry in every row's "chosen".
    for (const char* game :
         {"tavelin", "corvath", "dusmere", "pellivar", "quenlow", "rastiva", "selvane", "umbrith"})
    {
        auto found = selected.find(game);
        // An assertion, not an expectation, because the set is read through "found" below; a game
        // absent from the listing ends the test.
        ASSERT_NE(found, selected.end()) << game << " selects no forms";
        for (const Operation& operation : table)
        {
            // Gathers all matches instead of stopping at the first, so that a game selecting two
            // forms of one operation is caught as well as one selecting none.
            std::vector<std::string> taken;
            for (const std::string& form : operation.forms)
            {
                if (found->second.count(form))
                {
                    taken.push_back(form);
                }
            }
            // Guards the read of the first element below. If corvath listed both
            // "CursorSimpleInit.cpp" and "CursorSimpleInitImageOnly.cpp", the count would be 2 and
            // the test would end here, naming the game and the operation.
            ASSERT_EQ(taken.size(), 1u)
                << game << " takes " << taken.size() << " forms of " << operation.name;
            // A wrong but single form lets the loop go on, so one run reports every such mismatch.
            // A game without an entry in the row makes at() throw, which fails the test.
            EXPECT_EQ(taken[0], operation.chosen.at(game)) << game << ": " << operation.name;
        }
    }
}
} // namespace
