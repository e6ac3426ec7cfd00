/*
 * Checks that the text of the current language is loaded, replaced when the language changes, and
 * absent when its document is missing or malformed. The fixture builds a temporary folder with
 * English and French documents and an empty Spanish folder, then points the global file manager at
 * it. Tests switch the language through LanguageManager, whose change event makes TextManager
 * reload, and read the outcome from TextManager, the log and the alerts. The managers are
 * singletons that outlive a test, so teardown has to undo what setup did.
 */
#include "EventID.h"
#include "EventManager.h"
#include "EventRegistration.h"
#include "FileManagerStdio.h"
#include "LanguageManager.h"
#include "Memory.h"
#include "TestSupport.h"
#include "TextManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using namespace Velmora;

namespace
{
// Runs after the text manager (priority 0 against its 1) and records what it saw.
class ChangeRecorder
{
public:
    int OnChange()
    {
        // Get gives null when the key has no text, and a std::string must not be built from null,
        // so a marker is recorded instead.
        texts.push_back(TextManager::instance.Get("Play") ? TextManager::instance.Get("Play") : "(none)");
        return 0;
    }
    std::vector<std::string> texts;
};

class TextManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuibMemoryInit();
        EventManager::instance.Init(HEAP_DEFAULT);
        std::filesystem::create_directories(folder.PathGet() + "Text/English");
        std::filesystem::create_directories(folder.PathGet() + "Text/French");
        std::filesystem::create_directories(folder.PathGet() + "Text/Spanish");
        TestSupport::FileWrite(folder.PathGet() + "Text/English/Text.json",
                               "{ \"Play\": \"Play\", \"Count\": 3 }");
        TestSupport::FileWrite(folder.PathGet() + "Text/French/Text.json", "{ \"Play\": \"Jouer\" }");
        files.Init(folder.PathGet().c_str());
        theFiles = &files;
        LanguageManager::instance.Set(LANGUAGE_ENGLISH);
    }
    void TearDown() override
    {
        // The text manager goes before the language is reset, and the event manager after it,
        // because the reset can still raise a change event.
        TextManager::instance.Deinit();
        LanguageManager::instance.Set(LANGUAGE_ENGLISH);
        EventManager::instance.Deinit();
        theFiles = nullptr;
    }

    TestSupport::TemporaryFolder folder;
    FileManagerStdio files;
};

TEST_F(TextManagerTest, LoadsTheCurrentLanguageAndReloadsOnChange)
{
    TestSupport::AlertRecorder alerts;
    ChangeRecorder recorder;
    // The registration takes the address of this ID; static storage keeps that address valid after
    // the test body ends.
    static const EventID eventID("OnLanguageChange");
    EventManager::instance.Register(
        &eventID, new Method0EventRegistration<ChangeRecorder, int>(&recorder, &ChangeRecorder::OnChange),
        &recorder);
    TextManager::instance.Init();
    EXPECT_STREQ(TextManager::instance.Get("Play"), "Play");
    EXPECT_EQ(TextManager::instance.Get("Count"), nullptr) << "only strings are text";
    EXPECT_EQ(TextManager::instance.Get("Missing"), nullptr);

    LanguageManager::instance.Set(LANGUAGE_ENGLISH);
    // The recorder was registered before Init, so this also shows that the first load raised no
    // event that reached it.
    EXPECT_TRUE(recorder.texts.empty()) << "setting the current language raises nothing";
    LanguageManager::instance.Set(LANGUAGE_FRENCH);
    EXPECT_STREQ(LanguageManager::instance.NameGet(), "French");
    ASSERT_EQ(recorder.texts.size(), 1u);
    EXPECT_EQ(recorder.texts[0], "Jouer") << "the text is reloaded before priority-0 handlers run";

    // A language folder without a document leaves no text, and names the file it lacks once a run.
    TestSupport::LogRecorder log;
    log.Start();
    LanguageManager::instance.Set(LANGUAGE_SPANISH);
    // English in between makes the second switch to Spanish a real change. The log must still hold
    // the warning only once.
    LanguageManager::instance.Set(LANGUAGE_ENGLISH);
    LanguageManager::instance.Set(LANGUAGE_SPANISH);
    EXPECT_EQ(TextManager::instance.Get("Play"), nullptr);
    const std::string missing =
        "TextManager::OnLanguageChange -- \"Text/Spanish/Text.json\" is missing: the interface shows none of "
        "its texts.\n";
    EXPECT_EQ(log.Take(), missing);
    log.Stop();
    EXPECT_EQ(alerts.alerts, std::vector<std::string>{"Warning -- " + missing});
    // The language is Spanish at this point, so the reset in TearDown raises one more event, when
    // the local recorder is already gone.
    EventManager::instance.UnregisterHandlerHelper(&recorder);
}

TEST_F(TextManagerTest, NonObjectRootWarnsAndLeavesNoText)
{
    TestSupport::AlertRecorder alerts;
    // An array is valid JSON, so it is the type of the root that fails here, not the parsing.
    TestSupport::FileWrite(folder.PathGet() + "Text/English/Text.json", "[\"Play\"]");
    TextManager::instance.Init();
    EXPECT_EQ(TextManager::instance.Get("Play"), nullptr);
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(
        alerts.alerts[0],
        "Warning -- TextManager::OnLanguageChange -- Root of Text/English/Text is not a JSON object.\n");
}

TEST(LanguageManagerTest, NamesAndLookups)
{
    EXPECT_EQ(LanguageManager::GetByName("English"), LANGUAGE_ENGLISH);
    EXPECT_EQ(LanguageManager::GetByName("Spanish"), LANGUAGE_SPANISH);
    // The match is case-sensitive, and an unknown or null name gives LANGUAGE_NONE.
    EXPECT_EQ(LanguageManager::GetByName("english"), LANGUAGE_NONE);
    EXPECT_EQ(LanguageManager::GetByName(nullptr), LANGUAGE_NONE);
    LanguageManager manager;
    EXPECT_STREQ(manager.NameGet(), "English");
    QuibMemoryInit();
    EventManager::instance.Init(HEAP_DEFAULT);
    // Values outside the known languages are accepted by Set and have a null name.
    manager.Set(static_cast<Language>(-1));
    EXPECT_EQ(manager.NameGet(), nullptr);
    manager.Set(static_cast<Language>(7));
    EXPECT_EQ(manager.NameGet(), nullptr);
    EventManager::instance.Deinit();
}
} // namespace
