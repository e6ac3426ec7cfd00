/*
 * Lets the Lua interpreter load scripts and print through the engine. Open and close recover the
 * script manager from the Lua state and use its file manager, while read and end-of-file work on
 * the File handle alone. The print hooks forward their variable arguments to the debug and warning
 * output.
 */
#include "Lua/QuibLuaAdapter.h"

#include "Debug.h"
#include "File.h"
#include "FileManager.h"
#include "ScriptManager.h"

#include <cstdarg>
#include <lua.hpp>

using Velmora::File;
using Velmora::FileManager;
using Velmora::ScriptManager;

namespace
{
ScriptManager* ScriptManagerOf(lua_State* L)
{
    void* userData = nullptr;
    // Only the user pointer is wanted; the cast relies on the state having been created with its
    // ScriptManager as that pointer.
    lua_getallocf(L, &userData);
    return static_cast<ScriptManager*>(userData);
}
} // namespace

File* QuibLuaFopen(lua_State* L, const char* fileName, const char*)
{
    ScriptManager* scripts = ScriptManagerOf(L);
    if (!fileName || !scripts || !scripts->FileManagerGet())
    {
        return nullptr;
    }
    return scripts->FileManagerGet()->Open(fileName, FileManager::OPEN_READ, scripts->HeapGet());
}

size_t QuibLuaFread(void* buffer, size_t size, size_t count, File* file)
{
    // Unlike fread this gives bytes, not items: size 4 and count 10 can return 40.
    return static_cast<size_t>(file->Read(buffer, static_cast<unsigned long>(size * count)));
}

int QuibLuaFeof(File* file)
{
    return file->EndCheck() ? 1 : 0;
}

void QuibLuaFclose(lua_State* L, File* file)
{
    ScriptManager* scripts = ScriptManagerOf(L);
    if (file && scripts && scripts->FileManagerGet())
    {
        scripts->FileManagerGet()->Close(file);
    }
}

void QuibLuaPrintF(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    DebugVPrintf(format, arguments);
    va_end(arguments);
}

void QuibLuaWarningF(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    WarningVPrintf(format, arguments);
    va_end(arguments);
}
