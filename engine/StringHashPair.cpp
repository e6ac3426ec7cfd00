/*
 * Orders names by checksum first, so the text is compared only when two checksums are equal, as
 * for identical or colliding names.
 */
#include "StringHashPair.h"

#include "CRC.h"

#include <cstring>

namespace Velmora
{
void StringHashPair::Set(const char* newName)
{
    name = newName;
    checksum = newName ? CRC::Str(newName) : 0;
}

bool StringHashPair::operator<(const StringHashPair& other) const
{
    if (checksum != other.checksum)
    {
        return checksum < other.checksum;
    }
    return std::strcmp(name ? name : "", other.name ? other.name : "") < 0;
}
} // namespace Velmora
