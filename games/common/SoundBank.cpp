/*
 * Keeps a numbered table of sounds that the shared OpenAL sound manager loads and unloads. Playing
 * goes through one bounds-checked lookup, so a number outside the table and an empty entry end
 * alike, in silence.
 */
#include "SoundBank.h"

#include "Sound.h"
#include "SoundManagerOpenAL.h"

namespace Velmora
{
void SoundBank::Load(const char* const* paths, int count, FileManager* files)
{
    Unload();
    sounds.reserve(count);
    for (int i = 0; i < count; i++)
    {
        // An empty result is stored too: skipping it would shift the number of each later sound
        // away from its path.
        sounds.push_back(SoundManagerOpenAL::instance.Load(paths[i], files));
    }
}

Sound* SoundBank::Get(int n) const
{
    if (n < 0 || n >= CountGet())
    {
        return nullptr;
    }
    return sounds[n];
}

void SoundBank::Play(int n)
{
    Sound* sound = Get(n);
    if (!sound || sound->PlayingCountGet() != 0)
    {
        return;
    }
    sound->Play(nullptr, false, Sound::USAGE_EFFECTS, 100, Sound::POSITION_DEFAULT, Sound::VELOCITY_DEFAULT);
}

void SoundBank::Restart(int n)
{
    Sound* sound = Get(n);
    if (sound)
    {
        sound->Play(nullptr, false, Sound::USAGE_EFFECTS, 100, Sound::POSITION_DEFAULT,
                    Sound::VELOCITY_DEFAULT);
    }
}

void SoundBank::Unload()
{
    for (Sound* sound : sounds)
    {
        if (sound)
        {
            SoundManagerOpenAL::instance.Unload(sound);
        }
    }
    sounds.clear();
}
} // namespace Velmora
