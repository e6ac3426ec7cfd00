// luarun ROOT SCRIPT: runs a Lua script through the script manager over the game data at ROOT,
// the archive "resource.dat" there when it exists, otherwise the loose files under ROOT.
// Warnings go to standard error; the exit status is 1 when the script fails to load or run.
#include "Debug.h"
#include "FileManagerDat.h"
#include "FileManagerStdio.h"
#include "Memory.h"
#include "ScriptManager.h"

#include <cstdio>

using namespace Velmora;

int main(int argumentCount, char** arguments)
{
    if (argumentCount != 3)
    {
        fprintf(stderr, "usage: luarun ROOT SCRIPT\n");
        return 1;
    }
    QuibMemoryInit();
    FileManagerStdio folder;
    if (!folder.Init(arguments[1]))
    {
        fprintf(stderr, "luarun: root folder name too long: %s\n", arguments[1]);
        return 1;
    }
    FileManagerDat archive;
    FileManager* files = &folder;
    if (folder.FileCheck("resource.dat"))
    {
        // A malformed archive ends the program with an error.
        archive.Init(&folder, "resource.dat", HEAP_DEFAULT);
        files = &archive;
    }
    theFiles = files;
    ScriptManager::instance.Init(HEAP_DEFAULT, files);
    bool success = ScriptManager::instance.ExecuteFile(arguments[2]);
    ScriptManager::instance.Deinit();
    if (files == &archive)
    {
        archive.Deinit();
    }
    theFiles = nullptr;
    return success ? 0 : 1;
}
