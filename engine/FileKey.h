#pragma once
// The key of shared resources loaded by name: the CRC-32 of the name, the name and the file
// manager it was loaded through, so the same name in two managers makes two keys. The name is not
// copied: whoever keeps the key keeps the text alive.

namespace Velmora
{
class FileManager;

class FileKey
{
public:
    FileKey() : checksum(0), name(nullptr), fileManager(nullptr) {}
    FileKey(const char* newName, FileManager* manager) { Set(newName, manager); }

    // Stores the pointers and the checksum of the name; a null name has checksum 0.
    void Set(const char* newName, FileManager* manager);

    // By checksum, then by the file manager's address, then by strcmp of the names (null reads
    // as "").
    bool operator<(const FileKey& other) const;

    unsigned checksum;
    const char* name;
    FileManager* fileManager;
};
} // namespace Velmora
