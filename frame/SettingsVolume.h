#pragma once
// The default volumes a player without settings starts at: "MusicVolumeDefault" and
// "SoundVolumeDefault" of the constants, stored as they convert (a missing default is 0) and
// played within MINIMUM to MAXIMUM. Anything but a whole number in that range, read as the file
// holds it, is named once in the whole-number reader's words, with the file, the number written,
// the number read and the volume it plays at (WholeNumber::IntRangeRead). Changes no document;
// main thread only.

namespace Velmora
{
class JSONValue;

class SettingsVolume
{
public:
    static const int MINIMUM = 0;
    static const int MAXIMUM = 100;

    // The volume clamped to MINIMUM..MAXIMUM, as the sound plays it.
    static int Clamp(int volume)
    {
        return volume < MINIMUM ? MINIMUM : (volume > MAXIMUM ? MAXIMUM : volume);
    }
    // The constant key of consts (which may be null) as a default volume, as it is stored.
    static int DefaultRead(JSONValue* consts, const char* key);
};
} // namespace Velmora
