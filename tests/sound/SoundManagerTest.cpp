// The sound manager on OpenAL-soft's null output (mixing in real time, nothing heard).
#include "Debug.h"
#include "SoundManagerTestSupport.h"
#include "SoundStreamOpenAL.h"

#include <AL/al.h>

#include <cstdlib>
#include <thread>

using namespace Velmora;
using namespace SoundTestSupport;

namespace
{
class SoundManagerTest : public SoundManagerFixture
{
};

TEST_F(SoundManagerTest, MessagesAreCarriedOutInOrderAndFlushWaitsForThem)
{
    ASSERT_FALSE(manager.SilentCheck());
    Sound* sound = Load("Sounds/Long");
    ASSERT_NE(sound, nullptr);
    // A play followed by a stop of the same sound never leaves the play running.
    for (int i = 0; i < 20; ++i)
    {
        Play(sound);
        sound->Stop();
        EXPECT_EQ(sound->PlayingCountGet(), 0);
    }
    Play(sound);
    EXPECT_EQ(sound->PlayingCountGet(), 1);
    manager.AllStop();
    EXPECT_EQ(sound->PlayingCountGet(), 0);

    // The pool: with every message taken, the next one waits until one is given back.
    std::vector<SoundManagerCommon::Message*> taken;
    for (int i = 0; i < SoundManagerCommon::MESSAGE_COUNT; ++i)
    {
        taken.push_back(manager.AvailableMessageGet(true));
    }
    EXPECT_EQ(manager.AvailableMessageGet(false), nullptr);
    SoundManagerCommon::Message* waited = nullptr;
    std::thread waiter([&] { waited = manager.AvailableMessageGet(true); });
    ThreadTinyThread::Sleep(20);
    manager.AvailableMessagePush(taken.back());
    waiter.join();
    EXPECT_EQ(waited, taken.back());
    taken.back() = waited;
    for (SoundManagerCommon::Message* message : taken)
    {
        manager.AvailableMessagePush(message);
    }
    EXPECT_NE(manager.AvailableMessageGet(false), nullptr);
}

TEST_F(SoundManagerTest, VolumesAreClampedAndReadBackOnTheCallersThread)
{
    manager.UsageVolumeSet(Sound::USAGE_EFFECTS, 150);
    EXPECT_EQ(manager.UsageVolumeGet(Sound::USAGE_EFFECTS), 100);
    manager.UsageVolumeSet(Sound::USAGE_EFFECTS, -5);
    EXPECT_EQ(manager.UsageVolumeGet(Sound::USAGE_EFFECTS), 0);
    manager.UsageVolumeSet(Sound::USAGE_MUSIC, 40);
    manager.UsageVolumeSet(static_cast<Sound::Usage>(3), 50);
    EXPECT_EQ(manager.UsageVolumeGet(Sound::USAGE_MUSIC), 40);
    EXPECT_EQ(manager.UsageVolumeGet(Sound::USAGE_OTHER), 100);
    EXPECT_EQ(manager.UsageVolumeGet(static_cast<Sound::Usage>(3)), 0);

    // The gain of a play is usage volume × own volume; a usage change reaches playing sounds.
    manager.UsageVolumeSet(Sound::USAGE_EFFECTS, 50);
    Sound* sound = Load("Sounds/Long");
    SoundSourceOpenAL* source = manager.SoundSourceCreate(HEAP_DEFAULT);
    Play(sound, source, true, 250);
    manager.Flush();
    float gain = 0.0f;
    alGetSourcef(source->sourceID, AL_GAIN, &gain);
    EXPECT_FLOAT_EQ(gain, 0.5f);
    source->VolumeSet(40);
    manager.UsageVolumeSet(Sound::USAGE_EFFECTS, 25);
    manager.Flush();
    alGetSourcef(source->sourceID, AL_GAIN, &gain);
    EXPECT_FLOAT_EQ(gain, 0.1f);
    source->Stop();
    delete source;
}

TEST_F(SoundManagerTest, SourcesAreSharedByThirtyTwoPlays)
{
    Sound* sound = Load("Sounds/Long");
    for (int i = 0; i < 33; ++i)
    {
        Play(sound);
    }
    manager.Flush();
    // The 33rd found no source and was dropped.
    EXPECT_EQ(sound->PlayingCountGet(), 32);
    manager.AllStop();
    EXPECT_EQ(sound->PlayingCountGet(), 0);

    // A music stream holds a name, leaving 31.
    MusicPlay("Music/Loop", true);
    for (int i = 0; i < 32; ++i)
    {
        Play(sound);
    }
    manager.Flush();
    EXPECT_FALSE(manager.musicSource.StoppedCheck());
    EXPECT_EQ(sound->PlayingCountGet(), 31);
    manager.musicSource.Stop();

    // With every name in use music does not start, silently.
    Play(sound);
    MusicPlay("Music/Loop", true);
    manager.Flush();
    EXPECT_TRUE(manager.musicSource.StoppedCheck());
    manager.AllStop();
}

TEST_F(SoundManagerTest, FinishedPlaysAreReapedAndNamesReusedOldestFirst)
{
    Sound* sound = Load("Sounds/Short");
    SoundSourceOpenAL* source = manager.SoundSourceCreate(HEAP_DEFAULT);
    std::vector<unsigned int> names;
    for (int i = 0; i < 3; ++i)
    {
        Play(sound, source);
        // The 50 ms play ends by itself: its source stops, its sound's count drops.
        EXPECT_TRUE(WaitFor([&] { return sound->PlayingCountGet() == 0; }));
        EXPECT_TRUE(source->StoppedCheck());
        names.push_back(source->sourceID);
    }
    // A freed name goes to the front of the free names, so the next play takes another one.
    EXPECT_LT(names[0], names[1]);
    EXPECT_LT(names[1], names[2]);

    // Playing a source that still plays stops its current play first.
    Sound* longSound = Load("Sounds/Long");
    Play(longSound, source, true);
    Play(longSound, source, true);
    manager.Flush();
    EXPECT_EQ(longSound->PlayingCountGet(), 1);
    source->Stop();
    EXPECT_EQ(longSound->PlayingCountGet(), 0);
    delete source;
}

TEST_F(SoundManagerTest, OneShotsStopWhileLoopsAndMusicGoOn)
{
    Sound* sound = Load("Sounds/Long");
    Sound* looping = manager.Load("Sounds/Short", &effects);
    Play(sound);
    Play(looping, nullptr, true);
    MusicPlay("Music/Loop", true);
    manager.AllNonStreamingOneShotsStop();
    EXPECT_EQ(sound->PlayingCountGet(), 0);
    EXPECT_EQ(looping->PlayingCountGet(), 1);
    EXPECT_FALSE(manager.musicSource.StoppedCheck());
    // The looping 50 ms effect is not reaped.
    ThreadTinyThread::Sleep(120);
    EXPECT_EQ(looping->PlayingCountGet(), 1);
}

TEST_F(SoundManagerTest, FocusLossPausesEverythingAndNewSoundsStartPaused)
{
    Sound* sound = Load("Sounds/Long");
    SoundSourceOpenAL* before = manager.SoundSourceCreate(HEAP_DEFAULT);
    SoundSourceOpenAL* during = manager.SoundSourceCreate(HEAP_DEFAULT);
    Play(sound, before, true);
    MusicPlay("Music/Loop", true);
    manager.Flush();
    EXPECT_EQ(SourceStateGet(before->sourceID), AL_PLAYING);

    EventManager::instance.Trigger("OnOSFocusLose", nullptr);
    EXPECT_EQ(SourceStateGet(before->sourceID), AL_PAUSED);
    EXPECT_EQ(SourceStateGet(manager.musicSource.stream->sourceID), AL_PAUSED);
    Play(sound, during, true);
    manager.Flush();
    EXPECT_EQ(SourceStateGet(during->sourceID), AL_INITIAL);
    // A direct pause nests with the focus pause.
    before->Pause();

    EventManager::instance.Trigger("OnOSFocusGain", nullptr);
    manager.Flush();
    EXPECT_EQ(SourceStateGet(before->sourceID), AL_PAUSED);
    EXPECT_EQ(SourceStateGet(during->sourceID), AL_PLAYING);
    EXPECT_EQ(SourceStateGet(manager.musicSource.stream->sourceID), AL_PLAYING);
    before->Unpause();
    manager.Flush();
    EXPECT_EQ(SourceStateGet(before->sourceID), AL_PLAYING);

    // A gain without a loss changes nothing.
    EventManager::instance.Trigger("OnOSFocusGain", nullptr);
    before->Pause();
    EXPECT_EQ(SourceStateGet(before->sourceID), AL_PAUSED);
    before->Unpause();
    manager.Flush();
    EXPECT_EQ(SourceStateGet(before->sourceID), AL_PLAYING);
    manager.AllStop();
    delete before;
    delete during;
}

TEST_F(SoundManagerTest, AProgramStartedWithoutFocusIsSilentUntilItGetsIt)
{
    manager.Deinit();
    // The sound manager reads the started screen's focus count itself.
    ScreenCommon screen;
    screen.osFocusCount = 0;
    ScreenCommon::started = &screen;
    manager.Init(HEAP_DEFAULT, HEAP_SOUND_THREAD, theAllocatorSoundData);
    Sound* sound = Load("Sounds/Long");
    SoundSourceOpenAL* source = manager.SoundSourceCreate(HEAP_DEFAULT);
    Play(sound, source, true);
    manager.Flush();
    EXPECT_EQ(SourceStateGet(source->sourceID), AL_INITIAL);
    EventManager::instance.Trigger("OnOSFocusGain", nullptr);
    manager.Flush();
    EXPECT_EQ(SourceStateGet(source->sourceID), AL_PLAYING);
    source->Stop();
    delete source;
}

TEST_F(SoundManagerTest, StreamsEndLoopAndRestartByTheMusicRule)
{
    // A stream shorter than a page plays once and stops after its four buffers.
    MusicPlay("Music/Short", false);
    EXPECT_FALSE(manager.musicSource.StoppedCheck());
    EXPECT_TRUE(WaitFor([&] { return manager.musicSource.StoppedCheck(); }));

    MusicPlay("Music/Loop", true);
    manager.Flush();
    unsigned int first = manager.musicSource.stream->sourceID;
    // Still playing after more than its four pages.
    ThreadTinyThread::Sleep(1200);
    EXPECT_FALSE(manager.musicSource.StoppedCheck());
    // The same music from the same file manager goes on; from another it starts again (on
    // another source name, since freed names are reused last).
    MusicPlay("Music/Loop", true);
    manager.Flush();
    EXPECT_EQ(manager.musicSource.stream->sourceID, first);
    TestSupport::MemoryFileManager otherMusic;
    otherMusic.files = music.files;
    MusicPlay("Music/Loop", true, &otherMusic);
    manager.Flush();
    EXPECT_NE(manager.musicSource.stream->sourceID, first);
    manager.musicSource.Stop();
    EXPECT_TRUE(manager.musicSource.StoppedCheck());
    EXPECT_EQ(manager.musicSource.stream, nullptr);
}

TEST_F(SoundManagerTest, StreamsThatCannotPlayWarnAndLeaveTheSourceStopped)
{
    TestSupport::AlertRecorder recorder;
    std::string otherEncoding = music.files["Music/Loop.snd"];
    WordSet(otherEncoding, 0, 2);
    music.files["Music/Other.snd"] = otherEncoding;
    std::string noRate = music.files["Music/Loop.snd"];
    WordSet(noRate, 4, 0);
    music.files["Music/NoRate.snd"] = noRate;
    struct Case
    {
        const char* name;
        std::string warning;
    } cases[] = {
        {"Music/None", "SoundManagerOpenAL::StreamPlayHelper -- unable to find sound stream file: "
                       "\"Music/None.snd\"\n"},
        {"Music/Other",
         "SoundManagerOpenAL::StreamPlayHelper -- Unsupported encoding (2) for file: Music/Other\n"},
        {"Music/NoRate", "SoundStreamOpenALCelt::Init -- Sample rate too low: 0\n"},
    };
    for (const Case& c : cases)
    {
        recorder.alerts.clear();
        DebugWarningEncounteredReset();
        MusicPlay(c.name, true);
        manager.Flush();
        EXPECT_TRUE(manager.musicSource.StoppedCheck()) << c.name;
        EXPECT_EQ(recorder.alerts, std::vector<std::string>{"Warning -- " + c.warning}) << c.name;
    }
    // Every failure closed its file.
    music.failOpen = true;
    recorder.alerts.clear();
    DebugWarningEncounteredReset();
    MusicPlay("Music/Loop", true);
    manager.Flush();
    EXPECT_EQ(recorder.alerts,
              std::vector<std::string>{"Warning -- SoundManagerOpenAL::StreamPlayHelper -- unable "
                                       "to open sound stream file: \"Music/Loop.snd\"\n"});
}

TEST_F(SoundManagerTest, RequestsForAStreamSourceWithoutAStreamAreDropped)
{
    SoundStreamSource handle;
    handle.Init();
    manager.StreamPlay("Music/Short", &handle, false, Sound::USAGE_OTHER, 100, Sound::POSITION_DEFAULT,
                       Sound::VELOCITY_DEFAULT, &music);
    EXPECT_TRUE(WaitFor([&] { return handle.StoppedCheck(); }));
    // The finished stream is gone; a request handled while the handle is starting again must not
    // reach it.
    handle.StateSet(SoundStreamSource::STATE_STARTING);
    handle.VolumeSet(50);
    handle.Pause();
    handle.Unpause();
    handle.PositionSet(Sound::POSITION_DEFAULT);
    handle.Stop();
    EXPECT_TRUE(handle.StoppedCheck());
}

TEST_F(SoundManagerTest, EffectsLoadSharedByNameAndFileManager)
{
    TestSupport::AlertRecorder recorder;
    std::string list = "LIST";
    WordAppend(list, 4);
    list += "INFO";
    effects.files["Sounds/Stereo.wav"] = WAVBytes(std::string(4000, '\0'), 2, 22050, 16, 1, 18, list);
    effects.files["Sounds/Float.wav"] = WAVBytes(std::string(4000, '\0'), 2, 22050, 32, 3);
    effects.files["Sounds/ADPCM.wav"] = WAVBytes(std::string(4000, '\0'), 1, 22050, 4, 2);

    SoundOpenAL* stereo = static_cast<SoundOpenAL*>(Load("Sounds/Stereo"));
    ASSERT_NE(stereo, nullptr);
    ALint frequency = 0;
    alGetBufferi(stereo->bufferID, AL_FREQUENCY, &frequency);
    EXPECT_EQ(frequency, 22050);
    EXPECT_EQ(stereo->format, AL_FORMAT_STEREO16);
    EXPECT_EQ(Load("Sounds/Stereo"), stereo);
    EXPECT_EQ(manager.Get("Sounds/Stereo", &effects), stereo);
    TestSupport::MemoryFileManager otherEffects;
    otherEffects.files = effects.files;
    Sound* other = manager.Load("Sounds/Stereo", &otherEffects);
    EXPECT_NE(other, stereo);
    EXPECT_TRUE(recorder.alerts.empty());

    // Loaded twice: the first unload only lowers the count.
    manager.Unload(stereo);
    EXPECT_EQ(manager.Get("Sounds/Stereo", &effects), stereo);
    manager.Unload("Sounds/Stereo", &effects);
    EXPECT_EQ(manager.Get("Sounds/Stereo", &effects), nullptr);
    manager.Unload("Sounds/Stereo", &effects);

    struct Case
    {
        const char* name;
        std::vector<std::string> warnings;
    } cases[] = {
        {"Sounds/None", {"SoundManagerOpenAL::Load -- unable to find sound file: \"Sounds/None.wav\"\n"}},
        {"Sounds/Float",
         {"SoundManagerOpenAL::Load -- Failed to load Sounds/Float.  The file is probably "
          "incompatible.\n"}},
        {"Sounds/ADPCM",
         {"SoundManager::WAVLoad -- ADPCM not currently supported.  filename: Sounds/ADPCM\n",
          "SoundManagerOpenAL::Load -- Failed to load Sounds/ADPCM.  The file is probably incompatible.\n"}},
    };
    for (const Case& c : cases)
    {
        recorder.alerts.clear();
        DebugWarningEncounteredReset();
        DebugAlertSet(nullptr);
        TestSupport::AlertRecorder caseRecorder;
        EXPECT_EQ(Load(c.name), nullptr) << c.name;
        std::vector<std::string> expected;
        // Only the first warning of a run is an alert.
        expected.push_back("Warning -- " + c.warnings[0]);
        EXPECT_EQ(caseRecorder.alerts, expected) << c.name;
        EXPECT_EQ(manager.Get(c.name, &effects), nullptr);
    }

    // A sound that is not registered is deleted by its first unload.
    File* file = effects.Open("Sounds/Short.wav", FileManager::OPEN_READ, HEAP_TEMP);
    SoundOpenAL* unregistered = manager.WAVLoad(file, "Sounds/Short");
    effects.Close(file);
    ASSERT_NE(unregistered, nullptr);
    Play(unregistered, nullptr, true);
    manager.Unload(unregistered);
}

TEST_F(SoundManagerTest, DeinitStopsAndReleasesEverything)
{
    Sound* sound = Load("Sounds/Long");
    Load("Sounds/Long");
    Load("Sounds/Short");
    Play(sound, nullptr, true);
    Play(sound);
    MusicPlay("Music/Loop", true);
    manager.Deinit();
    EXPECT_FALSE(manager.InitializedCheck());
    // Requests after Deinit are ignored instead of waiting for ever.
    manager.AllStop();
    MusicPlay("Music/Loop", true);
    manager.UsageVolumeSet(Sound::USAGE_MUSIC, 10);
    manager.Init(HEAP_DEFAULT, HEAP_SOUND_THREAD, theAllocatorSoundData);
    EXPECT_EQ(manager.Get("Sounds/Long", &effects), nullptr);
}
} // namespace
