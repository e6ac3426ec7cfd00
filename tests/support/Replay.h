#pragma once
// Replays of a game, for any game's fixture: a recording starts from a header (the seed and the
// state the game's rules carry over from one game to the next, which the seed does not set),
// then each frame's input (its time and held keys) is recorded and the frame runs from the
// recorded copy, and a hash of the game's state is kept after each frame. Two runs from one
// header, or a run and a replay of its recording, must give the same hashes, and hashes that vary
// from frame to frame (HashesVaryCheck). Header only; no state beyond the objects.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Velmora
{
namespace TestSupport
{
// A frame's whole input.
struct FrameInput
{
    unsigned dt;
    uint16_t held;
};

// FNV-1a over the bytes of the values added, in order.
class StateHash
{
public:
    template <class T>
    void Add(const T& value)
    {
        unsigned char bytes[sizeof(T)];
        memcpy(bytes, &value, sizeof(T));
        for (unsigned char byte : bytes)
        {
            hash = (hash ^ byte) * 1099511628211ull;
        }
    }
    uint64_t Get() const { return hash; }

private:
    uint64_t hash = 14695981039346656037ull;
};

// What a recording starts from: the seed, and the carried-over state as the game's fixture lists
// it (each value's bits in a 64-bit word, in the fixture's order).
struct ReplayHeader
{
    unsigned seed = 0;
    std::vector<uint64_t> carried;
};

// The bits of a value of up to 64 bits as a header word, and back.
template <class T>
uint64_t CarriedWordGet(const T& value)
{
    static_assert(sizeof(T) <= sizeof(uint64_t), "a carried value fits one word");
    uint64_t word = 0;
    memcpy(&word, &value, sizeof(T));
    return word;
}
template <class T>
T CarriedValueGet(uint64_t word)
{
    static_assert(sizeof(T) <= sizeof(uint64_t), "a carried value fits one word");
    T value;
    memcpy(&value, &word, sizeof(T));
    return value;
}

// Where a play has got to: its level (or stage), lives and score.
struct PlayProgress
{
    int level = 0;
    int lives = 0;
    int score = 0;
};

struct Replay
{
    ReplayHeader header;
    std::vector<FrameInput> inputs;
    // The state's hash after each frame.
    std::vector<uint64_t> hashes;
    // What the play went through: the levels begun after its first, the lives lost, whether the
    // game ended (its screen left) before the frames ran out, where it ended, and the carried
    // state it left for the next game.
    int levelChanges = 0;
    int livesLost = 0;
    bool ended = false;
    PlayProgress end;
    std::vector<uint64_t> carriedLeft;

    // The number of different hashes among the frames'.
    size_t HashesDistinctCountGet() const
    {
        std::vector<uint64_t> sorted = hashes;
        std::sort(sorted.begin(), sorted.end());
        return static_cast<size_t>(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
    }
    // Whether the hashes follow the play: more than half of the frames give different hashes. A
    // hash that stays the same (a fixture's 0) or misses what moves agrees with any play.
    bool HashesVaryCheck() const { return HashesDistinctCountGet() > hashes.size() / 2; }

    // The first frame whose hash differs from other's (or that only one of them has); -1 when
    // they agree.
    int FirstDifferenceGet(const Replay& other) const
    {
        const size_t common = hashes.size() < other.hashes.size() ? hashes.size() : other.hashes.size();
        for (size_t i = 0; i < common; ++i)
        {
            if (hashes[i] != other.hashes[i])
            {
                return static_cast<int>(i);
            }
        }
        return hashes.size() == other.hashes.size() ? -1 : static_cast<int>(common);
    }
};
} // namespace TestSupport
} // namespace Velmora
