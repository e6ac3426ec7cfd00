#pragma once
// Replays of a game, for any game's fixture: each frame's input (its time and held keys) is
// recorded, then the frame runs from the recorded copy, and a hash of the game's state is kept
// after each frame. Two runs of one seed, or a run and a replay of its recording, must give the
// same hashes. Header only; no state beyond the objects.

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

struct Replay
{
    std::vector<FrameInput> inputs;
    // The state's hash after each frame.
    std::vector<uint64_t> hashes;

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
