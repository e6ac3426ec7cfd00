#pragma once
// The read-only resource archive ("resource.dat"): entries found by name without regard to the
// case of ASCII letters, each served as a FileDat over its own handle on the archive. The
// directory and every entry are scrambled with byte keys (stored byte = plain byte XOR key).
//
// Layout, integers unsigned little-endian: entry data; the directory (records of name\0,
// second name\0, data offset u32, data size u32, reserved u32, data key u8), scrambled with the
// directory key; a 13-byte trailer: magic u32, directory offset u32, entry count u32, directory
// key u8.

#include "FileManager.h"

#include <cstdint>

namespace Velmora
{
class FileManagerDat : public FileManager
{
public:
    static const uint32_t MAGIC = 0xBABEFACE;
    // A valid archive without a directory.
    static const uint32_t MAGIC_EMPTY = 0xCDCEDECD;
    static const int TRAILER_SIZE = 13;
    // Bytes after the two names of a directory record.
    static const int RECORD_DATA_SIZE = 13;
    static const int NAME_SIZE = 261;
    // The archive's size must stay below 2^31 bytes.
    static const int64_t ARCHIVE_SIZE_LIMIT = 0x7FFFFFFF;

    // One directory record: both names (upper-cased) and the 13 bytes that follow them.
    struct TableEntry
    {
        char* name;
        char* secondName;
        unsigned char* record;
    };

    FileManagerDat();

    // Reads the archive's directory through the parent. True for a valid archive, with or
    // without entries; false only for an archive name longer than 260 bytes. An archive that
    // cannot be opened or is malformed is a fatal error. Main thread.
    bool Init(FileManager* _parentFileManager, const char* _resourceFilename, HeapID heap);
    // Releases the directory; every entry must be closed first. Main thread.
    void Deinit();

    // Opens an entry (options 1 only); null with a warning when there is none. Failing to reopen
    // the archive is fatal. Any thread.
    File* Open(const char* name, int options, HeapID heap) override;
    // Asserts an open entry of this manager; the result of closing its archive handle.
    bool Close(File* file) override;
    bool ExistsCheck(const char* name) override;

    // The directory's entries (for tools): their count and their stored names, by index from 0;
    // null for an index outside the directory.
    int EntryCountGet() const { return entryCount; }
    const char* EntryNameGet(int index) const;

    // Fields of entry hresource (counted from 1) for its FileDat.
    uint32_t EntryDataOffsetGet(int hresource) const;
    uint32_t EntryDataSizeGet(int hresource) const;
    unsigned char EntryDataKeyGet(int hresource) const;

private:
    // The number (from 1) of the first entry whose name or second name matches, else 0.
    int EntryFind(const char* name) const;
    // Checks and indexes the descrambled directory; false when it is malformed.
    bool TableBuild(uint32_t directoryOffset, uint32_t directoryLength);

    FileManager* parentFileManager;
    unsigned char* directory;
    TableEntry* table;
    int entryCount;
    char resourceFilename[NAME_SIZE];
};
} // namespace Velmora
