#pragma once
// The contents of a level's ".map" file (little-endian): an unused word, the cube size, the
// sprite records, the world's depth and width in cubes and one cell record per grid cell. Parse
// checks every count against the data's length before reading, so nothing past the data is ever
// read. Used by the world manager, the level check and the map tool. Any thread (no shared state).
//
// Parse returns false, with a reason in the error buffer and the records emptied, for data too
// short for its counts, negative counts, a cube size below 1 or a sprite coordinate that is not a
// finite number (infinite or NaN). Deinit may be called any number of
// times.

#include "Table.h"

#include <cstddef>
#include <cstdint>

namespace Velmora
{
class VornMapFile
{
public:
    static const int HEADER_SIZE = 12;
    static const int SPRITE_RECORD_SIZE = 24;
    static const int SIZES_SIZE = 8;
    static const int CELL_RECORD_SIZE = 36;
    // Sprite record flags.
    static const unsigned FLAG_MIRROR_X = 0x0001;
    static const unsigned FLAG_MIRROR_Y = 0x0100;
    // The most cells a level's grid may have: the world manager refuses larger worlds.
    static const int CELL_COUNT_MAX = 16777216;

    struct SpriteRecord
    {
        int32_t number;
        float x;
        float y;
        float z;
        uint16_t flags;
    };
    struct CellRecord
    {
        // 0 for an empty cell, else the k of "CubeTemplate<k>".
        int32_t templateId;
        int32_t altitudes[8];
    };

    VornMapFile() {}
    VornMapFile(const VornMapFile&) = delete;
    VornMapFile& operator=(const VornMapFile&) = delete;

    // Reads the records of data (size bytes); see the class comment. Tables use allocator.
    bool Parse(const void* data, size_t size, Allocator* allocator, char* error, size_t errorSize);
    // Frees the records.
    void Deinit();

    int32_t unused = 0;
    int32_t cubeSize = 0;
    int32_t rows = 0;
    int32_t columns = 0;
    Table<SpriteRecord> sprites;
    Table<CellRecord> cells;
};
} // namespace Velmora
