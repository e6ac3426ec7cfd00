/*
 * Loads an archive's directory into memory once and then serves its entries as separate files.
 * Init checks the trailer, descrambles the directory and lets TableBuild index it in place; Open
 * looks a name up with EntryFind and gives the new FileDat its own archive handle. Entries are
 * known by numbers from 1, leaving 0 for "not found". After Init the table is only read, and it
 * must stay until all entries are closed.
 */
#include "FileManagerDat.h"

#include "Debug.h"
#include "FileDat.h"
#include "LittleEndian.h"
#include "Memory.h"
#include "UTF8.h"

#include <cstring>

namespace Velmora
{
FileManagerDat::FileManagerDat()
    : parentFileManager(nullptr), directory(nullptr), table(nullptr), entryCount(0)
{
    resourceFilename[0] = 0;
}

bool FileManagerDat::Init(FileManager* _parentFileManager, const char* _resourceFilename, HeapID heap)
{
    QUIB_ASSERT(_parentFileManager);
    QUIB_ASSERT(_resourceFilename);
    // Drops the directory of an earlier Init, so that calling it again does not leak the old
    // blocks.
    Deinit();
    parentFileManager = _parentFileManager;
    if (!UTF8Strncpy(resourceFilename, _resourceFilename, sizeof(resourceFilename)))
    {
        return false;
    }
    File* archive = parentFileManager->Open(resourceFilename, OPEN_READ, HEAP_TEMP);
    if (!archive)
    {
        ErrorPrintf("FileManagerDat::Init -- Unable to open resource file: %s\n", resourceFilename);
    }

    bool valid = archive->Seek(0, File::FILE_ORIGIN_END);
    int64_t size = valid ? archive->Tell() : -1;
    unsigned char trailer[TRAILER_SIZE] = {};
    // A failed seek left size at -1, which fails the first test. The upper limit keeps the later
    // conversions of sizes and offsets to 32 bits free of loss.
    valid = size >= TRAILER_SIZE && size <= ARCHIVE_SIZE_LIMIT &&
            archive->Seek(size - TRAILER_SIZE, File::FILE_ORIGIN_BEGIN) &&
            archive->Read(trailer, TRAILER_SIZE) == static_cast<uint64_t>(TRAILER_SIZE);
    uint32_t magic = valid ? LittleEndian32Get(trailer) : 0;
    // The table stays null for this kind of archive, and EntryFind then finds nothing.
    if (valid && magic == MAGIC_EMPTY)
    {
        parentFileManager->Close(archive);
        return true;
    }
    // The trailer was zeroed, so these reads are defined even when it could not be loaded; valid
    // keeps the values from being used.
    uint32_t directoryOffset = LittleEndian32Get(trailer + 4);
    uint32_t count = LittleEndian32Get(trailer + 8);
    unsigned char directoryKey = trailer[12];
    valid = valid && magic == MAGIC && directoryOffset < size - TRAILER_SIZE;
    // The directory fills the space between its offset and the trailer. An archive of 1013 bytes
    // with directory offset 900 leaves 1013 - 13 - 900 = 100 bytes, enough for at most 100 / 15 =
    // 6 records.
    uint32_t directoryLength = valid ? static_cast<uint32_t>(size - TRAILER_SIZE - directoryOffset) : 0;
    // Every record takes at least its two terminators and 13 bytes.
    valid = valid && count <= directoryLength / (2 + RECORD_DATA_SIZE);
    if (valid)
    {
        entryCount = static_cast<int>(count);
        directory = static_cast<unsigned char*>(_QuibMallocEx(directoryLength, heap, 8));
        // One element more than there are entries: the zeroed last one has a null name, which ends
        // the scan in EntryFind.
        table = static_cast<TableEntry*>(_QuibMallocEx((count + 1) * sizeof(TableEntry), heap, 8));
        if (!directory || !table)
        {
            ErrorPrintf("FileManagerDat::Init -- Failed to allocate memory for FAT.\n");
        }
        valid = archive->Seek(directoryOffset, File::FILE_ORIGIN_BEGIN) &&
                archive->Read(directory, directoryLength) == directoryLength;
    }
    if (valid)
    {
        // Must come before TableBuild, which looks for the terminators in plain text.
        for (uint32_t i = 0; i < directoryLength; ++i)
        {
            directory[i] ^= directoryKey;
        }
        memset(static_cast<void*>(table), 0, (count + 1) * sizeof(TableEntry));
        valid = TableBuild(directoryOffset, directoryLength);
    }
    parentFileManager->Close(archive);
    if (!valid)
    {
        Deinit();
        ErrorPrintf("FileManagerDat::Init -- Failed to initialize using resource file: %s\n",
                    resourceFilename);
    }
    return true;
}

// Walks the records in order without copying: the table points into the directory block. Each step
// is checked against directoryLength, since the names vary in length and a bad record would lead
// the walk outside the block.
bool FileManagerDat::TableBuild(uint32_t directoryOffset, uint32_t directoryLength)
{
    uint32_t position = 0;
    for (int i = 0; i < entryCount; ++i)
    {
        char* names[2];
        for (char*& name : names)
        {
            unsigned char* end =
                position < directoryLength
                    ? static_cast<unsigned char*>(memchr(directory + position, 0, directoryLength - position))
                    : nullptr;
            if (!end)
            {
                return false;
            }
            name = reinterpret_cast<char*>(directory + position);
            // Stored names are upper-cased once here, so a lookup has to convert only its own key.
            QuibStrupr(name);
            position = static_cast<uint32_t>(end - directory) + 1;
        }
        // position is at most directoryLength here, so the unsigned difference cannot wrap.
        if (directoryLength - position < static_cast<uint32_t>(RECORD_DATA_SIZE))
        {
            return false;
        }
        unsigned char* record = directory + position;
        // An entry's data lie before the directory.
        if (static_cast<uint64_t>(LittleEndian32Get(record)) + LittleEndian32Get(record + 4) >
            directoryOffset)
        {
            return false;
        }
        table[i].name = names[0];
        table[i].secondName = names[1];
        table[i].record = record;
        position += RECORD_DATA_SIZE;
    }
    return true;
}

void FileManagerDat::Deinit()
{
    // The table's names and records point into directory, so both blocks go together.
    QuibFree(directory);
    QuibFree(table);
    directory = nullptr;
    table = nullptr;
    entryCount = 0;
}

const char* FileManagerDat::EntryNameGet(int index) const
{
    if (!table || index < 0 || index >= entryCount)
    {
        return nullptr;
    }
    return table[index].name;
}

uint32_t FileManagerDat::EntryDataOffsetGet(int hresource) const
{
    // hresource counts from 1 and is not checked here; it must come from EntryFind. Entry 1 is
    // table[0].
    return LittleEndian32Get(table[hresource - 1].record);
}

uint32_t FileManagerDat::EntryDataSizeGet(int hresource) const
{
    return LittleEndian32Get(table[hresource - 1].record + 4);
}

unsigned char FileManagerDat::EntryDataKeyGet(int hresource) const
{
    return table[hresource - 1].record[12];
}

int FileManagerDat::EntryFind(const char* name) const
{
    if (!table)
    {
        return 0;
    }
    char key[NAME_SIZE];
    // A name cut to fit could match another entry: it matches nothing.
    if (!UTF8Strncpy(key, name, sizeof(key)))
    {
        return 0;
    }
    // Brings the key to the form of the stored names, upper case with backslashes: "gfx/a.png"
    // becomes "GFX\A.PNG".
    QuibStrupr(key);
    if (strchr(key, '/'))
    {
        for (char* c = key; *c; ++c)
        {
            if (*c == '/')
            {
                *c = '\\';
            }
        }
    }
    // Either name will do, and the lowest index wins when several entries match.
    for (int i = 0; table[i].name; ++i)
    {
        if (strcmp(key, table[i].name) == 0 || strcmp(key, table[i].secondName) == 0)
        {
            return i + 1;
        }
    }
    return 0;
}

File* FileManagerDat::Open(const char* name, int options, HeapID)
{
    if (options != OPEN_READ)
    {
        WarningPrintf("FileManagerDat::Open -- invalid options (%d) for file \"%s\"\n", options,
                      name ? name : "");
        return nullptr;
    }
    if (!name || !name[0])
    {
        WarningPrintf("FileManagerDat::Open -- filename not specified\n");
        return nullptr;
    }
    int hresource = EntryFind(name);
    if (!hresource)
    {
        WarningPrintf("FileManagerDat::Open -- Unable to open file for reading: \"%s\"\n", name);
        return nullptr;
    }
    // A handle for each open entry keeps the positions independent, so entries open at once do not
    // disturb each other.
    File* resourceFile = parentFileManager->Open(resourceFilename, OPEN_READ, HEAP_TEMP);
    if (!resourceFile)
    {
        ErrorPrintf("FileManagerDat::Open -- Failed to open resource file.");
    }
    FileDat* file = new FileDat;
    file->resourceFile = resourceFile;
    file->hresource = hresource;
    file->fileManager = this;
    // Puts the handle on the entry's first byte, so that Tell starts at 0.
    resourceFile->Seek(EntryDataOffsetGet(hresource), File::FILE_ORIGIN_BEGIN);
    return file;
}

bool FileManagerDat::Close(File* file)
{
    QUIB_ASSERT(file);
    FileDat* fileDat = dynamic_cast<FileDat*>(file);
    QUIB_ASSERT(fileDat);
    QUIB_ASSERT(fileDat->resourceFile);
    bool result = parentFileManager->Close(fileDat->resourceFile);
    // Cleared before the delete because the FileDat destructor asserts that no archive handle is
    // left.
    fileDat->resourceFile = nullptr;
    delete fileDat;
    return result;
}

bool FileManagerDat::ExistsCheck(const char* name)
{
    return name && EntryFind(name) != 0;
}
} // namespace Velmora
