// The sound manager without an audio device: one line in the log, no alert, and every request
// still goes through the sound thread.
#include "Debug.h"
#include "OwnProcess.h"
#include "SoundManagerTestSupport.h"

#include <cstdlib>

using namespace Velmora;
using namespace SoundTestSupport;

namespace
{
TEST(SoundSilentTest, RunsWithoutSoundAndWithoutAnAlert)
{
    // Without a device OpenAL runs on no driver: a process of its own.
    OWN_PROCESS_ENTER();
    TestSupport::AlertRecorder recorder;
    TestSupport::LogRecorder log;
    // Recording starts before SetUp, since the one expected line is written while the manager
    // initialises.
    log.Start();
    DebugWarningEncounteredReset();

    // A fixture built by hand inside a plain TEST: the empty TestBody makes the class concrete,
    // and the using declarations make the inherited members callable from here. The framework does
    // not run SetUp and TearDown for it, so the test calls both.
    struct Fixture : SoundManagerFixture
    {
        void TestBody() override {}
        bool DriverPrepare() override { return DriverChoose("none"); }
        using SoundManagerFixture::Load;
        using SoundManagerFixture::manager;
        using SoundManagerFixture::MusicPlay;
        using SoundManagerFixture::Play;
        using SoundManagerFixture::SetUp;
        using SoundManagerFixture::TearDown;
    } fixture;
    fixture.SetUp();
    // A failed ASSERT inside SetUp returns only from SetUp, so the test has to look for it and
    // still tear down.
    if (HasFatalFailure())
    {
        fixture.TearDown();
        return;
    }
    SoundManagerOpenAL& manager = fixture.manager;
    EXPECT_TRUE(manager.SilentCheck());

    Sound* sound = fixture.Load("Sounds/Long");
    ASSERT_NE(sound, nullptr);
    // The second load returns the same object and counts again, so the single Unload below only
    // lowers the count from 2 to 1.
    EXPECT_EQ(fixture.Load("Sounds/Long"), sound);
    SoundSourceOpenAL* source = manager.SoundSourceCreate(HEAP_DEFAULT);
    fixture.Play(sound, source, true);
    fixture.Play(sound);
    manager.Flush();
    // Plays end at once.
    EXPECT_EQ(sound->PlayingCountGet(), 0);
    EXPECT_TRUE(source->StoppedCheck());
    fixture.MusicPlay("Music/Loop", true);
    manager.Flush();
    EXPECT_TRUE(manager.musicSource.StoppedCheck());

    EventManager::instance.Trigger("OnOSFocusLose", nullptr);
    EventManager::instance.Trigger("OnOSFocusGain", nullptr);
    manager.UsageVolumeSet(Sound::USAGE_MUSIC, 30);
    EXPECT_EQ(manager.UsageVolumeGet(Sound::USAGE_MUSIC), 30);
    manager.ListenerPositionSet(Sound::POSITION_DEFAULT);
    manager.AllNonStreamingOneShotsStop();
    // The source has already stopped here, so these requests act on a source with no running play.
    source->Pause();
    source->Unpause();
    source->Stop();
    delete source;
    manager.Unload(sound);
    fixture.TearDown();

    EXPECT_TRUE(recorder.alerts.empty());
    EXPECT_FALSE(DebugWarningEncounteredCheck());
    // The whole log is compared, so an extra line from any request above would fail the test.
    EXPECT_EQ(log.Get(), "SoundManagerOpenAL::Init -- no audio device; running without sound\n");
    log.Stop();
}
} // namespace
