#pragma once
// The sound manager on a real OpenAL device for the sound tests: memory, the event manager and
// in-memory effects and streams. Each test chooses its OpenAL driver before its device opens; the
// tests of one process share one choice: a test that chooses another than the null output runs in
// a process of its own (OwnProcess.h).

#include "Allocator.h"
#include "EventManager.h"
#include "Memory.h"
#include "ScreenCommon.h"
#include "SoundManagerOpenAL.h"
#include "SoundTestSupport.h"
#include "TestSupport.h"
#include "TinyThread/ThreadTinyThread.h"
#include "WAVHeader.h"

#include <gtest/gtest.h>

#include <AL/al.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace SoundTestSupport
{
// Chooses OpenAL-soft's drivers for this process: the list drivers, or the configuration file
// config when it is not empty. OpenAL-soft reads them once, at its first use: false when another
// choice was made before.
inline bool DriverChoose(const std::string& drivers, const std::string& config = "")
{
    static std::string chosen;
    const std::string choice = drivers + "|" + config;
    if (!chosen.empty())
    {
        return chosen == choice;
    }
    chosen = choice;
    if (config.empty())
    {
        unsetenv("ALSOFT_CONF");
        setenv("ALSOFT_DRIVERS", drivers.c_str(), 1);
    }
    else
    {
        unsetenv("ALSOFT_DRIVERS");
        setenv("ALSOFT_CONF", config.c_str(), 1);
    }
    return true;
}

class SoundManagerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!DriverPrepare())
        {
            FAIL() << "OpenAL runs on another driver in this process, chosen by an earlier test: run this "
                      "test in a process of its own";
        }
        started = true;
        Velmora::QuibMemoryInit();
        Velmora::EventManager::instance.Init(Velmora::HEAP_DEFAULT);
        FilesFill();
        manager.Init(Velmora::HEAP_DEFAULT, Velmora::HEAP_SOUND_THREAD, Velmora::theAllocatorSoundData);
    }
    void TearDown() override
    {
        if (!started)
        {
            return;
        }
        manager.Deinit();
        Velmora::EventManager::instance.Deinit();
        Velmora::ScreenCommon::started = nullptr;
    }
    // Effects are read on the main thread, streams on the sound thread: one file manager each.
    void FilesFill()
    {
        effects.files["Sounds/Short.wav"] = WAVBytes(SamplesBytes(Tone(440, 48000, 2400, 1)), 1, 48000, 16);
        std::string longSamples(8000 * 5, '\x80');
        effects.files["Sounds/Long.wav"] = WAVBytes(longSamples, 1, 8000, 8);
        music.files["Music/Short.snd"] = SndBytes(Tone(660, 48000, 3 * 960, 2), 48000, 960, 2, 160);
        music.files["Music/Loop.snd"] = SndBytes(Tone(660, 48000, 10 * 960, 2), 48000, 960, 2, 160);
    }
    // Polls until the condition holds, for at most 60 s (a loaded machine may starve the sound thread).
    static bool WaitFor(const std::function<bool()>& condition)
    {
        for (int i = 0; i < 12000; ++i)
        {
            if (condition())
            {
                return true;
            }
            Velmora::ThreadTinyThread::Sleep(5);
        }
        return condition();
    }
    static int SourceStateGet(unsigned int sourceID)
    {
        ALint state = 0;
        alGetSourcei(sourceID, AL_SOURCE_STATE, &state);
        return state;
    }
    Velmora::Sound* Load(const char* name) { return manager.Load(name, &effects); }
    static void Play(Velmora::Sound* sound, Velmora::SoundSourceOpenAL* source = nullptr, bool loop = false,
                     int volume = 100)
    {
        sound->Play(source, loop, Velmora::Sound::USAGE_EFFECTS, volume, Velmora::Sound::POSITION_DEFAULT,
                    Velmora::Sound::VELOCITY_DEFAULT);
    }
    void MusicPlay(const char* name, bool loop, Velmora::FileManager* fileManager = nullptr)
    {
        manager.MusicPlay(name, loop, 100, Velmora::Sound::POSITION_DEFAULT, Velmora::Sound::VELOCITY_DEFAULT,
                          fileManager ? fileManager : &music);
    }

    // The test's OpenAL driver (DriverChoose): the null output unless the test says otherwise.
    virtual bool DriverPrepare() { return DriverChoose("null"); }

    Velmora::SoundManagerOpenAL& manager = Velmora::SoundManagerOpenAL::instance;
    bool started = false;
    Velmora::TestSupport::MemoryFileManager effects;
    Velmora::TestSupport::MemoryFileManager music;
};
} // namespace SoundTestSupport
