#include "FileManagerStdio.h"

#include "Debug.h"
#include "FileStdio.h"
#include "Memory.h"
#include "Table.h"
#include "UTF8.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Velmora
{
namespace
{
const unsigned long COPY_BUFFER_SIZE = 8192;
const int ROOT_LENGTH_MAX = 257;

// The save folder asked for last, named by a save that finds none, and whether the player was
// told already that nothing is saved.
char persistencePathWanted[FileManagerStdio::PATH_SIZE];
bool persistenceMissingWarned = false;
// Why the save folder was not made when the set-up did not tell (empty when unknown).
const char* persistenceMissingReason = "";
const char* const PATH_TOO_LONG = " (its path is too long)";

// Makes the folder unless it is one already. A failure is told to the player at once, even after
// other warnings, naming the folder (what is the set-up's name for it) and the system's reason; the
// saves of the run then say no more.
bool PersistenceFolderMake(FileManagerStdio& folders, const char* path, const char* what)
{
    if (folders.FolderCheck(path))
    {
        return true;
    }
    errno = 0;
    if (folders.FolderCreate(path))
    {
        return true;
    }
    const int error = errno;
    persistenceMissingWarned = true;
    WarningAlertPrintf("FileManagerStdio::PersistenceFileManagerInit -- Failed to create %s: \"%s\" (%s); "
                       "nothing is saved\n",
                       what, path, error ? strerror(error) : "not made");
    return false;
}

// Makes every missing folder of the absolute path, mode 0700; a failure is left to the caller's
// own check of the folder.
void FoldersOnTheWayCreate(const char* path)
{
    char partial[FileManagerStdio::PATH_SIZE];
    if (!UTF8Snprintf(partial, sizeof(partial), "%s", path))
    {
        return;
    }
    for (char* slash = strchr(partial + 1, '/');; slash = strchr(slash + 1, '/'))
    {
        if (slash)
        {
            *slash = 0;
        }
        mkdir(partial, 0700);
        if (!slash)
        {
            return;
        }
        *slash = '/';
    }
}

// "$HOME" when it is an absolute path, else the effective user's home folder; null when neither.
const char* HomeFolderGet()
{
    const char* home = getenv("HOME");
    if (home && home[0] == '/')
    {
        return home;
    }
    struct passwd* user = getpwuid(geteuid());
    return user && user->pw_dir && user->pw_dir[0] ? user->pw_dir : nullptr;
}

// A name must not leave the root: no ".." component, and no absolute name under a root.
bool NameSafeCheck(const char* name, bool rooted)
{
    if (rooted && name[0] == '/')
    {
        return false;
    }
    for (const char* component = name; *component;)
    {
        const char* end = strchr(component, '/');
        size_t length = end ? static_cast<size_t>(end - component) : strlen(component);
        if (length == 2 && component[0] == '.' && component[1] == '.')
        {
            return false;
        }
        if (!end)
        {
            break;
        }
        component = end + 1;
    }
    return true;
}

// Writes a written stream out to the disk before it is closed, so that a file renamed over
// another after closing holds all its bytes. Streams opened for reading need nothing.
bool StreamSync(FILE* stream)
{
    int descriptor = fileno(stream);
    int flags = fcntl(descriptor, F_GETFL);
    if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY)
    {
        return true;
    }
    if (fflush(stream) != 0)
    {
        return false;
    }
    // Special files and some file systems cannot be synchronised; that is not a write failure.
    return fsync(descriptor) == 0 || errno == EINVAL || errno == EROFS || errno == ENOTSUP;
}
} // namespace

bool FileManagerStdio::Init(const char* root)
{
    rootPath[0] = 0;
    if (!root || !root[0])
    {
        return true;
    }
    size_t length = strlen(root);
    if (length > static_cast<size_t>(ROOT_LENGTH_MAX))
    {
        return false;
    }
    memcpy(rootPath, root, length + 1);
    if (root[length - 1] != '/')
    {
        rootPath[length] = '/';
        rootPath[length + 1] = 0;
    }
    return true;
}

bool FileManagerStdio::RootPathApply(char* buffer, unsigned long bufferSize, const char* name)
{
    if (!name)
    {
        WarningPrintf("FileManagerStdio::RootPathApply -- no name given\n");
        return false;
    }
    if (!NameSafeCheck(name, rootPath[0] != 0))
    {
        WarningPrintf("FileManagerStdio::RootPathApply -- unsafe name refused: \"%s\"\n", name);
        return false;
    }
    return UTF8Snprintf(buffer, bufferSize, "%s%s", rootPath, name);
}

File* FileManagerStdio::Open(const char* name, int options, HeapID)
{
    const char* mode = options == OPEN_READ         ? "rb"
                       : options == OPEN_WRITE      ? "wb"
                       : options == OPEN_READ_WRITE ? "r+b"
                                                    : nullptr;
    if (!mode)
    {
        WarningPrintf("FileManagerStdio::Open -- invalid options (%d) for file \"%s\"\n", options,
                      name ? name : "");
        return nullptr;
    }
    char path[PATH_SIZE];
    if (!RootPathApply(path, sizeof(path), name))
    {
        return nullptr;
    }
    FileStdio* file = new FileStdio;
    file->fileHandle = fopen(path, mode);
    if (!file->fileHandle)
    {
        delete file;
        if (options == OPEN_READ)
        {
            WarningPrintf("FileManagerStdio::Open -- Unable to open file for reading: \"%s\"\n", path);
        }
        else
        {
            WarningPrintf("FileManagerStdio::Open -- Unable to open file for writing: \"%s\"\n", path);
        }
        return nullptr;
    }
    return file;
}

bool FileManagerStdio::Close(File* file)
{
    QUIB_ASSERT(file);
    FileStdio* fileStdio = dynamic_cast<FileStdio*>(file);
    QUIB_ASSERT(fileStdio);
    QUIB_ASSERT(fileStdio->fileHandle);
    bool synced = StreamSync(fileStdio->fileHandle);
    bool closed = fclose(fileStdio->fileHandle) == 0;
    fileStdio->fileHandle = nullptr;
    delete fileStdio;
    return synced && closed;
}

bool FileManagerStdio::ExistsCheck(const char* name)
{
    char path[PATH_SIZE];
    return RootPathApply(path, sizeof(path), name) && access(path, F_OK) == 0;
}

bool FileManagerStdio::FileCheck(const char* name)
{
    char path[PATH_SIZE];
    struct stat status;
    return RootPathApply(path, sizeof(path), name) && access(path, F_OK) == 0 && stat(path, &status) == 0 &&
           !S_ISDIR(status.st_mode);
}

bool FileManagerStdio::FolderCheck(const char* name)
{
    char path[PATH_SIZE];
    struct stat status;
    return RootPathApply(path, sizeof(path), name) && access(path, F_OK) == 0 && stat(path, &status) == 0 &&
           S_ISDIR(status.st_mode);
}

bool FileManagerStdio::FileRemove(const char* name)
{
    char path[PATH_SIZE];
    return RootPathApply(path, sizeof(path), name) && remove(path) == 0;
}

bool FileManagerStdio::FolderRemove(const char* name)
{
    char path[PATH_SIZE];
    return RootPathApply(path, sizeof(path), name) && rmdir(path) == 0;
}

bool FileManagerStdio::FileRename(const char* newName, const char* oldName)
{
    char newPath[PATH_SIZE];
    char oldPath[PATH_SIZE];
    return RootPathApply(newPath, sizeof(newPath), newName) &&
           RootPathApply(oldPath, sizeof(oldPath), oldName) && rename(oldPath, newPath) == 0;
}

bool FileManagerStdio::FolderRename(const char* newName, const char* oldName)
{
    return FileRename(newName, oldName);
}

bool FileManagerStdio::FileCopy(const char* destination, const char* source, HeapID heap)
{
    File* sourceFile = Open(source, OPEN_READ, heap);
    if (!sourceFile)
    {
        return false;
    }
    File* destinationFile = Open(destination, OPEN_WRITE, heap);
    if (!destinationFile)
    {
        Close(sourceFile);
        return false;
    }
    void* buffer = _QuibMallocEx(COPY_BUFFER_SIZE, heap, 8);
    uint64_t remaining = sourceFile->SizeGet();
    bool complete = remaining != UINT64_MAX;
    while (complete && remaining != 0)
    {
        unsigned long chunk =
            remaining < COPY_BUFFER_SIZE ? static_cast<unsigned long>(remaining) : COPY_BUFFER_SIZE;
        if (sourceFile->Read(buffer, chunk) != chunk || destinationFile->Write(buffer, chunk) != chunk)
        {
            complete = false;
            break;
        }
        remaining -= chunk;
    }
    QuibFree(buffer);
    bool destinationClosed = Close(destinationFile);
    Close(sourceFile);
    return complete && destinationClosed;
}

bool FileManagerStdio::FolderCreate(const char* name)
{
    char path[PATH_SIZE];
    return RootPathApply(path, sizeof(path), name) && mkdir(path, 0700) == 0;
}

FolderContentsTable* FileManagerStdio::FolderContentsGet(const char* folder, HeapID heap, HeapID)
{
    if (!folder)
    {
        return nullptr;
    }
    char path[FOLDER_PATH_SIZE];
    if (!RootPathApply(path, sizeof(path), folder))
    {
        WarningPrintf("FileManagerStdio::FolderContentsGet -- path is too long or otherwise invalid: %s\n",
                      folder);
        return nullptr;
    }
    if (!path[0])
    {
        path[0] = '.';
        path[1] = 0;
    }
    FolderContentsTable* table = new FolderContentsTable;
    table->allocator = theAllocatorHeaps[heap];
    DIR* directory = opendir(path);
    if (!directory)
    {
        FolderContentsTableFree(table);
        return nullptr;
    }
    while (struct dirent* entry = readdir(directory))
    {
        if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0)
        {
            continue;
        }
        const char* name = StringClone(entry->d_name, heap);
        table->Add(name);
    }
    closedir(directory);
    return table;
}

void FileManagerStdio::FolderContentsTableFree(FolderContentsTable* table)
{
    if (!table)
    {
        return;
    }
    for (int i = 0; i < table->SizeGet(); ++i)
    {
        StringDelete((*table)[i]);
    }
    table->Deinit();
    delete table;
}

int64_t FileManagerStdio::ModificationTimeGet(const char* name)
{
    char path[PATH_SIZE];
    struct stat status;
    if (!RootPathApply(path, sizeof(path), name) || stat(path, &status) != 0)
    {
        return 0;
    }
    return static_cast<int64_t>(status.st_mtime);
}

bool FileManagerStdio::PersistenceFileManagerInit(FileManagerStdio* fileManagerPersistence,
                                                  const char* rootPersistencePath,
                                                  const char* parentFolderName, const char* gameName)
{
    QUIB_ASSERT(fileManagerPersistence);
    QUIB_ASSERT(rootPersistencePath);
    QUIB_ASSERT(parentFolderName);
    QUIB_ASSERT(gameName);
    theFilesPersistence = nullptr;
    persistenceMissingWarned = false;
    persistenceMissingReason = "";
    // Only for the report: a path too long is named cut.
    snprintf(persistencePathWanted, sizeof(persistencePathWanted), "%s/%s/%s", rootPersistencePath,
             parentFolderName, gameName);
    FileManagerStdio folders;
    if (!PersistenceFolderMake(folders, rootPersistencePath,
                               "the grandparent of the game's persistence folder"))
    {
        return false;
    }
    // A path too long is not reported here; the first save names it.
    persistenceMissingReason = PATH_TOO_LONG;
    char parentPath[PATH_SIZE];
    if (!UTF8Snprintf(parentPath, sizeof(parentPath), "%s/%s", rootPersistencePath, parentFolderName))
    {
        return false;
    }
    if (!PersistenceFolderMake(folders, parentPath, "the parent of the game's persistence folder"))
    {
        return false;
    }
    char gamePath[PATH_SIZE];
    if (!UTF8Snprintf(gamePath, sizeof(gamePath), "%s/%s/%s", rootPersistencePath, parentFolderName,
                      gameName))
    {
        return false;
    }
    if (!PersistenceFolderMake(folders, gamePath, "the the game's persistence folder"))
    {
        return false;
    }
    // A path too long to be a root would otherwise leave the manager writing into the working
    // folder.
    if (!fileManagerPersistence->Init(gamePath))
    {
        return false;
    }
    persistenceMissingReason = "";
    theFilesPersistence = fileManagerPersistence;
    return true;
}

bool FileManagerStdio::PersistenceRootPathGet(char* buffer, unsigned long bufferSize)
{
    // The folder wanted is named even when it does not fit (cut), and stays empty without a home.
    persistencePathWanted[0] = 0;
    persistenceMissingWarned = false;
    persistenceMissingReason = "";
    const char* dataHome = getenv("XDG_DATA_HOME");
    bool formatted = false;
    if (dataHome && dataHome[0] == '/')
    {
        snprintf(persistencePathWanted, sizeof(persistencePathWanted), "%s", dataHome);
        formatted = UTF8Snprintf(buffer, bufferSize, "%s", dataHome);
    }
    else if (const char* home = HomeFolderGet())
    {
        snprintf(persistencePathWanted, sizeof(persistencePathWanted), "%s/.local/share", home);
        formatted = UTF8Snprintf(buffer, bufferSize, "%s/.local/share", home);
    }
    if (!formatted)
    {
        return false;
    }
    FoldersOnTheWayCreate(buffer);
    return true;
}

void FileManagerStdio::PersistenceMissingTell(const char* why)
{
    persistenceMissingWarned = true;
    WarningAlertPrintf("FileManagerStdio -- %s\n", why);
}

void FileManagerStdio::PersistenceMissingWarn()
{
    if (theFilesPersistence || persistenceMissingWarned)
    {
        return;
    }
    persistenceMissingWarned = true;
    // The player is told even when other warnings came first.
    if (!persistencePathWanted[0])
    {
        WarningAlertPrintf("FileManagerStdio -- Nothing is saved: there is no home folder (nor "
                           "\"XDG_DATA_HOME\") to keep a save folder in\n");
        return;
    }
    // Only a failure the set-up did not report comes here.
    WarningAlertPrintf("FileManagerStdio -- Nothing is saved: the save folder \"%s\" could not be made%s\n",
                       persistencePathWanted, persistenceMissingReason);
}
} // namespace Velmora
