#pragma once
// A game's sound table: the sounds of a path list, loaded in order, so that an index into the
// list is the sound's number. An entry that failed to load stays empty and is skipped when
// played and when released. Main thread only.

#include <vector>

namespace Velmora
{
class FileManager;
class Sound;

class SoundBank
{
public:
    // Loads every path through the sound manager (a failure is the manager's warning and leaves
    // an empty entry). Releases what was loaded before.
    void Load(const char* const* paths, int count, FileManager* files);
    // Plays sound n as an effect at volume 100, not looping, unless an instance of it is still
    // playing; nothing for an empty entry or an index outside the table.
    void Play(int n);
    // Plays sound n even when it is playing already; nothing for an empty entry.
    void Restart(int n);
    // Unloads every loaded entry and empties the table; nothing when empty.
    void Unload();

    // For tests and callers that play with their own settings; null for empty or outside.
    Sound* Get(int n) const;
    int CountGet() const { return static_cast<int>(sounds.size()); }
    // Replaces the table (the bank does not own what it is given; Unload releases it).
    void Set(const std::vector<Sound*>& table) { sounds = table; }

private:
    std::vector<Sound*> sounds;
};
} // namespace Velmora
