#include "EventID.h"

#include <cstring>

namespace Velmora
{
bool EventID::operator<(const EventID& other) const
{
    if (hash != other.hash)
    {
        return hash < other.hash;
    }
    return strcmp(name, other.name) < 0;
}

uint32_t EventID::HashCompute(const char* name)
{
    if (!name)
    {
        return 0;
    }
    uint32_t a = 0;
    uint32_t b = 0;
    for (const unsigned char* byte = reinterpret_cast<const unsigned char*>(name); *byte; ++byte)
    {
        a += *byte;
        b += a;
    }
    // a is not masked: past 65535 its upper bits join the upper half.
    return (b << 16) | a;
}
} // namespace Velmora
