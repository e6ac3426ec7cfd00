// The constants and settings documents of the application object, and the set-up screen's
// part in them: settings made from the defaults, volumes clamped only where they are applied,
// the file written only after a user's change and never lost when a write fails.
#include "Debug.h"
#include "EventManager.h"
#include "FileManagerStdio.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "MainUpdate.h"
#include "Memory.h"
#include "SetupMenu.h"
#include "SoundManagerOpenAL.h"
#include "TestSupport.h"
#include "WholeNumber.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

using namespace Velmora;

namespace
{
class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuibMemoryInit();
        saveFolder.Init(folder.PathGet().c_str());
        theFilesPersistence = &saveFolder;
        ConstsSet("{\"MusicVolumeDefault\": 150, \"SoundVolumeDefault\": -5}");
    }
    void TearDown() override
    {
        MainUpdate::instance.SettingsDeinit();
        MainUpdate::instance.ConstsDeinit();
        // A log the test's messages opened in the save folder ends with it.
        DebugDeinit();
        theFilesPersistence = nullptr;
    }

    static JSONValue* Parse(const std::string& text)
    {
        TestSupport::MemoryFileManager files;
        files.files["Document.json"] = text;
        JSONParser parser;
        return parser.Load("Document", &files, HEAP_DEFAULT, HEAP_TEMP);
    }
    void ConstsSet(const std::string& text)
    {
        MainUpdate::instance.ConstsDeinit();
        theConsts = Parse(text);
    }
    std::string SettingsFileGet() { return TestSupport::FileRead(folder.PathGet() + "Settings.json"); }
    bool SettingsFileCheck() { return saveFolder.FileCheck("Settings.json"); }
    static int Volume(const char* key) { return WholeNumber::IntRead(theSettings->Get(key), nullptr); }

    TestSupport::TemporaryFolder folder;
    FileManagerStdio saveFolder;
};

TEST_F(SettingsTest, NewSettingsHoldTheDefaultsAsTheyAreAndAreNotWritten)
{
    struct Row
    {
        const char* consts;
        int music;
        int effects;
    };
    for (const Row& row : {Row{"{\"MusicVolumeDefault\": 150, \"SoundVolumeDefault\": -5}", 150, -5},
                           Row{"{\"MusicVolumeDefault\": 70}", 70, 0}, Row{"{}", 0, 0}})
    {
        ConstsSet(row.consts);
        MainUpdate::instance.SettingsDeinit();
        MainUpdate::instance.SettingsInit();
        ASSERT_NE(theSettings, nullptr);
        EXPECT_EQ(Volume("MusicVolume"), row.music) << row.consts;
        EXPECT_EQ(Volume("SFXVolume"), row.effects) << row.consts;
    }
    EXPECT_FALSE(SettingsFileCheck());
    // Without a save folder the settings are made the same way and saving writes nothing: the
    // set-up of the save folder told the player so, naming the folder that could not be made, and
    // the save adds nothing.
    TestSupport::FileWrite(folder.PathGet() + "file", "x");
    FileManagerStdio unmade;
    TestSupport::AlertRecorder recorder;
    EXPECT_FALSE(FileManagerStdio::PersistenceFileManagerInit(
        &unmade, (folder.PathGet() + "file/base").c_str(), "Developer", "Game"));
    MainUpdate::instance.SettingsDeinit();
    MainUpdate::instance.SettingsInit();
    EXPECT_EQ(theSettings->SizeGet(), 2);
    MainUpdate::instance.SettingsSave();
    EXPECT_FALSE(SettingsFileCheck());
    ASSERT_EQ(recorder.alerts.size(), 1u);
    EXPECT_NE(recorder.alerts[0].find("\"" + folder.PathGet() + "file/base\" (Not a directory)"),
              std::string::npos)
        << recorder.alerts[0];
}

TEST_F(SettingsTest, AStoredFileIsReadAndOneThatIsNotAnObjectGivesTheDefaults)
{
    struct Row
    {
        const char* file;
        int music;
        int effects;
    };
    for (const Row& row :
         {Row{"{\"MusicVolume\": 40, \"SFXVolume\": 60}", 40, 60}, Row{"{\"MusicVolume\": 40}", 40, 0},
          Row{"[1, 2]", 150, -5}, Row{"{\"MusicVolume\": ", 150, -5}})
    {
        TestSupport::FileWrite(folder.PathGet() + "Settings.json", row.file);
        MainUpdate::instance.SettingsDeinit();
        MainUpdate::instance.SettingsInit();
        ASSERT_NE(theSettings, nullptr) << row.file;
        EXPECT_EQ(Volume("MusicVolume"), row.music) << row.file;
        EXPECT_EQ(Volume("SFXVolume"), row.effects) << row.file;
    }
}

TEST_F(SettingsTest, SavingWritesTheDocumentWithAThreeBlankIndent)
{
    MainUpdate::instance.SettingsInit();
    theSettings->Set("MusicVolume", 35);
    MainUpdate::instance.SettingsSave();
    EXPECT_EQ(SettingsFileGet(), "{\n   \"MusicVolume\": 35,\n   \"SFXVolume\": -5\n}\n");
    EXPECT_FALSE(saveFolder.FileCheck("Settings.json.tmp"));
}

TEST_F(SettingsTest, AFailedWriteKeepsThePreviousSettings)
{
    TestSupport::FileWrite(folder.PathGet() + "Settings.json", "{\"MusicVolume\": 40, \"SFXVolume\": 60}");
    MainUpdate::instance.SettingsInit();
    theSettings->Set("MusicVolume", 90);
    // The new document cannot be made: a folder stands in its place.
    ASSERT_EQ(mkdir((folder.PathGet() + "Settings.json.tmp").c_str(), 0700), 0);
    DebugWarningEncounteredReset();
    TestSupport::AlertRecorder alerts;
    MainUpdate::instance.SettingsSave();
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_NE(alerts.alerts[0].find("Settings.json"), std::string::npos) << alerts.alerts[0];
    EXPECT_EQ(SettingsFileGet(), "{\"MusicVolume\": 40, \"SFXVolume\": 60}");
    rmdir((folder.PathGet() + "Settings.json.tmp").c_str());
}

// The sound manager on the null device, for the volumes.
class VolumesTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        setenv("ALSOFT_DRIVERS", "null", 0);
        EventManager::instance.Init(HEAP_DEFAULT);
        SoundManagerOpenAL::instance.Init(HEAP_DEFAULT, HEAP_SOUND_THREAD, theAllocatorSoundData);
    }
    void TearDown() override
    {
        SoundManagerOpenAL::instance.Deinit();
        EventManager::instance.Deinit();
        SetupMenu::instance.settingsChanged = false;
        SettingsTest::TearDown();
    }
    static int Applied(Sound::Usage usage) { return SoundManagerOpenAL::instance.UsageVolumeGet(usage); }
};

TEST_F(VolumesTest, VolumesAreClampedWhereTheyAreAppliedAndTheDocumentKeepsTheRawValues)
{
    TestSupport::FileWrite(folder.PathGet() + "Settings.json", "{\"MusicVolume\": 150, \"SFXVolume\": -5}");
    MainUpdate::instance.SettingsInit();
    MainUpdate::instance.VolumesApply();
    EXPECT_EQ(Applied(Sound::USAGE_MUSIC), 100);
    EXPECT_EQ(Applied(Sound::USAGE_EFFECTS), 0);
    EXPECT_EQ(Volume("MusicVolume"), 150);
    EXPECT_EQ(Volume("SFXVolume"), -5);
    // Without "SFXVolume" the effects play at 0.
    TestSupport::FileWrite(folder.PathGet() + "Settings.json", "{\"MusicVolume\": 30}");
    MainUpdate::instance.SettingsDeinit();
    MainUpdate::instance.SettingsInit();
    MainUpdate::instance.VolumesApply();
    EXPECT_EQ(Applied(Sound::USAGE_MUSIC), 30);
    EXPECT_EQ(Applied(Sound::USAGE_EFFECTS), 0);
}

TEST_F(VolumesTest, OnlyTheUsersSliderChangesCountAndOnlyThenIsTheFileWrittenOnLeaving)
{
    MainUpdate::instance.SettingsInit();
    SetupMenu& setup = SetupMenu::instance;
    // Changes made by code change nothing; leaving writes nothing.
    setup.Init();
    SetupMenu::OnMusicVolumeChange(20.0f, 10.0f, false, nullptr, nullptr);
    SetupMenu::OnSFXVolumeChange(20.0f, 10.0f, false, nullptr, nullptr);
    EXPECT_FALSE(setup.settingsChanged);
    EXPECT_EQ(Volume("MusicVolume"), 150);
    setup.Deinit();
    EXPECT_FALSE(SettingsFileCheck());

    // The user's changes are stored (truncated), applied, and written when the screen is left.
    setup.Init();
    SetupMenu::OnMusicVolumeChange(42.9f, 10.0f, true, nullptr, nullptr);
    SetupMenu::OnSFXVolumeChange(77.5f, 10.0f, true, nullptr, nullptr);
    EXPECT_TRUE(setup.settingsChanged);
    EXPECT_EQ(Volume("MusicVolume"), 42);
    EXPECT_EQ(Volume("SFXVolume"), 77);
    EXPECT_EQ(Applied(Sound::USAGE_MUSIC), 42);
    EXPECT_EQ(Applied(Sound::USAGE_EFFECTS), 77);
    EXPECT_FALSE(SettingsFileCheck());
    setup.Deinit();
    EXPECT_EQ(SettingsFileGet(), "{\n   \"MusicVolume\": 42,\n   \"SFXVolume\": 77\n}\n");
}
} // namespace
