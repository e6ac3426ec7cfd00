// Each game's frame screens in the data sources: the loading, set-up, help, high-score and
// name-entry layouts follow the shared ones but for their colours, which are the game's own (its pause
// screen's title colour), and each game's default high scores have names of its own that the high-score file
// can hold (8 bytes).
#include "GameDataTestSupport.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "Memory.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace Velmora;

namespace
{
const std::string DATA = VELMORA_SOURCE_DIR "/data/";
const char* const GAMES[] = {"tavelin", "corvath", "dusmere", "pellivar",
                             "quenlow", "rastiva", "selvane", "umbrith"};
const char* const LAYERS[] = {"LoadingScreen", "HighScores", "NameEnter", "Setup", "Help"};

bool FileCheck(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// The source the game's build takes for a name: its own file, else the shared one.
std::string SourcePath(const std::string& game, const std::string& name)
{
    const std::string own = DATA + game + "/" + name;
    return FileCheck(own) ? own : DATA + "common/" + name;
}

class FrameDataTest : public ::testing::Test
{
protected:
    void SetUp() override { QuibMemoryInit(); }
    void TearDown() override { documents.Release(); }

    JSONValue* Load(const std::string& path)
    {
        TestSupport::MemoryFileManager files;
        files.files["Document.json"] = TestSupport::FileRead(path);
        JSONValue* document = documents.Keep(JSONParser().Load("Document", &files, HEAP_DEFAULT, HEAP_TEMP));
        EXPECT_NE(document, nullptr) << path;
        return document;
    }
    // The text colour of the layout's first widget named "Title", nearest the layer first.
    std::string TitleColour(const std::string& path)
    {
        std::vector<JSONValue*> level = {Load(path)};
        while (!level.empty() && level[0])
        {
            std::vector<JSONValue*> next;
            for (JSONValue* widget : level)
            {
                JSONValue* children = widget->Get("Children");
                for (int i = 0; children->ArrayCheck() && i < children->SizeGet(); ++i)
                {
                    JSONValue* child = children->Get(i);
                    const char* name = static_cast<const char*>(*child->Get("Name"));
                    if (name && std::string(name) == "Title")
                    {
                        const char* colour = static_cast<const char*>(*child->Get("TextColor"));
                        return colour ? colour : "(none)";
                    }
                    next.push_back(child);
                }
            }
            level = next;
        }
        return "(no title)";
    }

    TestSupport::KeptDocuments documents;
};

TEST_F(FrameDataTest, EachGamesScreensFollowTheSharedLayoutsInItsOwnTitleColour)
{
    for (const char* game : GAMES)
    {
        const std::string colour = TitleColour(SourcePath(game, "Graphics/GUI/Pause/Widgets.json"));
        for (const char* layer : LAYERS)
        {
            const std::string name = std::string("Graphics/GUI/") + layer + "/Widgets.json";
            const std::string path = SourcePath(game, name);
            EXPECT_EQ(TitleColour(path), colour) << path;
            // Changed lines are colours only: a change to the shared layout reaches every game.
            const std::vector<std::string> own = TestSupport::LinesGet(TestSupport::FileRead(path));
            const std::vector<std::string> shared =
                TestSupport::LinesGet(TestSupport::FileRead(DATA + "common/" + name));
            ASSERT_EQ(own.size(), shared.size()) << path;
            for (size_t i = 0; i < own.size(); ++i)
            {
                if (own[i] != shared[i])
                {
                    EXPECT_NE(own[i].find("\"TextColor\""), std::string::npos) << path << ":" << i + 1;
                }
            }
        }
    }
}

TEST_F(FrameDataTest, EachGameHasDefaultHighScoresOfItsOwnThatTheFileCanHold)
{
    std::map<std::string, std::string> gameOfName;
    for (const char* game : GAMES)
    {
        const std::string path = SourcePath(game, "Scripts/HighScoresDefault.json");
        JSONValue* document = Load(path);
        ASSERT_NE(document, nullptr);
        JSONValue* list = document->Get("HighScores");
        ASSERT_TRUE(list->ArrayCheck()) << path;
        EXPECT_GE(list->SizeGet(), 5) << path;
        double previous = 1e300;
        for (int i = 0; i < list->SizeGet(); ++i)
        {
            const double score = static_cast<double>(*list->Get(i)->Get("Score"));
            const char* name = static_cast<const char*>(*list->Get(i)->Get("Name"));
            ASSERT_NE(name, nullptr) << path << " entry " << i;
            EXPECT_GT(score, 0.0) << path << " entry " << i << " would not be shown";
            EXPECT_LE(score, previous) << path << " entry " << i;
            previous = score;
            const std::string text = name;
            EXPECT_TRUE(!text.empty() && text.size() <= 8) << path << ": \"" << text << "\"";
            const auto taken = gameOfName.emplace(text, game);
            EXPECT_TRUE(taken.second || taken.first->second == game)
                << "\"" << text << "\" of " << game << " is also " << taken.first->second << "'s";
        }
    }
}
} // namespace
