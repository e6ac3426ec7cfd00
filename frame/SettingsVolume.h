#pragma once
// The default volumes a player without settings starts at: "MusicVolumeDefault" and
// "SoundVolumeDefault" of the constants, read as the file holds them. A missing default is 0; a
// whole number from MINIMUM to MAXIMUM is kept; any other number is clamped into that range and
// truncated, and a text or other kind reads as 0, each with one warning quoting the value and what
// it reads as. Changes no document; main thread only.

namespace Velmora
{
class JSONValue;

class SettingsVolume
{
public:
    static const int MINIMUM = 0;
    static const int MAXIMUM = 100;

    // The constant key of consts (which may be null) as a default volume.
    static int DefaultRead(JSONValue* consts, const char* key);
};
} // namespace Velmora
