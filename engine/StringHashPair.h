#pragma once
// The key of name-indexed maps: the CRC-32 of a name together with the name. The name is not
// copied: whoever keeps the key keeps the text alive (a map keeps its own copy).

namespace Velmora
{
class StringHashPair
{
public:
    StringHashPair() : checksum(0), name(nullptr) {}
    explicit StringHashPair(const char* newName) { Set(newName); }

    // Stores the pointer and the checksum of the name; a null name has checksum 0.
    void Set(const char* newName);

    // By checksum as unsigned numbers, then by strcmp of the names (null reads as "").
    bool operator<(const StringHashPair& other) const;

    unsigned checksum;
    const char* name;
};
} // namespace Velmora
