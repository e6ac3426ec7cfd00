#pragma once
// The hooks through which the interpreter reads script files, writes developer output and
// warns. Plain functions under plain names. Main thread only.

#include <cstddef>

struct lua_State;

namespace Velmora
{
class File;
}

// Opens the file for reading through the file manager of the script manager that owns the state
// (found through the state's allocator user pointer), on its heap; the mode is ignored. Null
// when there is no name, no file manager, or the file cannot be opened.
Velmora::File* QuibLuaFopen(lua_State* L, const char* fileName, const char* mode);
// Reads size * count bytes; returns the count of bytes read.
size_t QuibLuaFread(void* buffer, size_t size, size_t count, Velmora::File* file);
// Whether the file reports its end.
int QuibLuaFeof(Velmora::File* file);
// Closes the file through the script manager's file manager; nothing for a null file.
void QuibLuaFclose(lua_State* L, Velmora::File* file);
// Developer output.
void QuibLuaPrintF(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A warning.
void QuibLuaWarningF(const char* format, ...) __attribute__((format(printf, 1, 2)));
