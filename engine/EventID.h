#pragma once
// The key of a named event: a 32-bit hash of the name together with the name.

#include <cstdint>

namespace Velmora
{
class EventID
{
public:
    // Hash 0 and the empty name.
    EventID() : hash(0), name("") {}
    // The hash of the name; the name is not copied and must outlive the EventID. A null name
    // gives hash 0 and a null name, which every manager operation ignores.
    explicit EventID(const char* name) : hash(HashCompute(name)), name(name) {}

    // By hash, then by strcmp of the names: two names with one hash are two events.
    bool operator<(const EventID& other) const;

    // Two running sums over the name's bytes: a += byte, b += a (both wrapping); (b << 16) | a.
    // 0 for a null name.
    static uint32_t HashCompute(const char* name);

    uint32_t hash;
    const char* name;
};
} // namespace Velmora
