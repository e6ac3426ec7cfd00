#pragma once
// Loose files in a folder on disk. Every name is taken relative to the root folder; an empty
// root uses names as they are, relative to the working folder. Names with a ".." component are
// refused, and so are absolute names while a root is set.

#include "FileManager.h"

namespace Velmora
{
class FileManagerStdio : public FileManager
{
public:
    static const int PATH_SIZE = 261;
    static const int FOLDER_PATH_SIZE = 260;

    FileManagerStdio() { rootPath[0] = 0; }

    // Sets the root folder (null or empty: none). False, with no root, when it is longer than
    // 257 characters. Not while another thread uses the manager.
    bool Init(const char* root);
    const char* RootPathGet() const { return rootPath; }
    // Formats root + name into the buffer; false when it does not fit (after the formatter's
    // warning) or when the name is refused as unsafe (with a warning).
    bool RootPathApply(char* buffer, unsigned long bufferSize, const char* name);

    File* Open(const char* name, int options, HeapID heap) override;
    // Asserts a file of this kind that is open. False when writing out or closing failed.
    bool Close(File* file) override;
    bool ExistsCheck(const char* name) override;
    bool FileCheck(const char* name) override;
    bool FolderCheck(const char* name) override;
    bool FileRemove(const char* name) override;
    // Removes an empty folder.
    bool FolderRemove(const char* name) override;
    // Renames oldName to newName, replacing a file of that name at once (the old contents stay
    // until the rename succeeds).
    bool FileRename(const char* newName, const char* oldName) override;
    bool FolderRename(const char* newName, const char* oldName) override;
    // False when either file cannot be opened or the copy stops short; a partial destination
    // is left behind.
    bool FileCopy(const char* destination, const char* source, HeapID heap) override;
    // Makes one folder with mode 0700; false when it exists already or cannot be made.
    bool FolderCreate(const char* name) override;
    // The entry names of the folder (without "." and ".."), unsorted, in a new table of the heap;
    // null when the folder cannot be listed. Release with FolderContentsTableFree.
    FolderContentsTable* FolderContentsGet(const char* folder, HeapID heap, HeapID secondHeap) override;
    void FolderContentsTableFree(FolderContentsTable* table) override;
    // Seconds since 1970 UTC; 0 when the file does not exist.
    int64_t ModificationTimeGet(const char* name) override;

    // Makes root/parent/game where missing (mode 0700 each), roots the manager there and sets
    // theFilesPersistence to it. On failure theFilesPersistence is null and folders already made
    // stay; a folder that could not be made is reported in an alert, even after other warnings,
    // naming it and the system's reason (a path too long is not), and the saves of the run then say
    // no more. Asserts that no argument is null. Main thread, at start-up.
    static bool PersistenceFileManagerInit(FileManagerStdio* fileManagerPersistence,
                                           const char* rootPersistencePath, const char* parentFolderName,
                                           const char* gameName);
    // The folder under which per-user data are kept: "$XDG_DATA_HOME" when it is set to an absolute
    // path, else ".local/share" in "$HOME" (when absolute) or in the effective user's home folder.
    // Every missing folder on the way is made (mode 0700); one that cannot be made is left to
    // PersistenceFileManagerInit to report. False when there is no home folder or the path does
    // not fit. Main thread, at start-up.
    static bool PersistenceRootPathGet(char* buffer, unsigned long bufferSize);
    // Called by every writer of per-user files that finds no save folder: unless the set-up of the
    // save folder told the player already, the first call of a run tells the player in an alert,
    // even after other warnings, that nothing is saved, naming the save folder and, when another
    // folder on its way failed, that folder and the system's reason (or, when no folder was asked
    // for, that there is no home folder); later calls and calls while there is a save folder do
    // nothing. Main thread.
    static void PersistenceMissingWarn();
    // Tells the player at once, in an alert even after other warnings, why no save folder is made
    // (the words given, "Nothing is saved: ..."); later saves of the run then say no more. Main
    // thread, at start-up.
    static void PersistenceMissingTell(const char* why);

private:
    char rootPath[PATH_SIZE];
};
} // namespace Velmora
