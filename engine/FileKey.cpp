/*
 * Orders resource keys cheaply: the checksum is computed once in Set, and the names are compared
 * only when checksum and manager are equal.
 */
#include "FileKey.h"

#include "CRC.h"

#include <cstdint>
#include <cstring>

namespace Velmora
{
void FileKey::Set(const char* newName, FileManager* manager)
{
    name = newName;
    fileManager = manager;
    checksum = newName ? CRC::Str(newName) : 0;
}

bool FileKey::operator<(const FileKey& other) const
{
    if (checksum != other.checksum)
    {
        return checksum < other.checksum;
    }
    // Compared as integers because < on pointers to unrelated objects has no guaranteed order.
    uintptr_t manager = reinterpret_cast<uintptr_t>(fileManager);
    uintptr_t otherManager = reinterpret_cast<uintptr_t>(other.fileManager);
    if (manager != otherManager)
    {
        return manager < otherManager;
    }
    return std::strcmp(name ? name : "", other.name ? other.name : "") < 0;
}
} // namespace Velmora
