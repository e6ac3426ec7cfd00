/*
 * Turns the bytes of a map into a table of sprites and a table of cells. Parse works front to
 * back, because each offset depends on a count read before it: the header gives the sprite count,
 * which fixes where the world size lies, which in turn fixes how long the data must be. The tables
 * are filled once those checks have passed. The refusals go through Fail, which empties both
 * tables through Deinit but leaves the plain number fields as they were read.
 */
#include "Vorn/VornMapFile.h"

#include "LittleEndian.h"
#include "UTF8.h"

#include <climits>
#include <cmath>
#include <cstring>

namespace Velmora
{
namespace
{
int32_t Int32Read(const unsigned char* bytes)
{
    return static_cast<int32_t>(LittleEndian32Get(bytes));
}

// Returns false in every case, so that Parse can empty the tables, report and leave in one
// statement. The error buffer is optional: with a null pointer or a size of 0 the reason is
// dropped.
bool Fail(VornMapFile* map, char* error, size_t errorSize, const char* reason)
{
    map->Deinit();
    if (error && errorSize)
    {
        QuibStrncpy(error, reason, errorSize);
    }
    return false;
}
} // namespace

bool VornMapFile::Parse(const void* data, size_t size, Allocator* allocator, char* error, size_t errorSize)
{
    // Records of an earlier Parse go first, so they are gone even if the new data is refused.
    Deinit();
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    if (!bytes || size < static_cast<size_t>(HEADER_SIZE))
    {
        return Fail(this, error, errorSize, "shorter than its header");
    }
    unused = Int32Read(bytes);
    cubeSize = Int32Read(bytes + 4);
    const int32_t spriteCount = Int32Read(bytes + 8);
    if (cubeSize < 1)
    {
        return Fail(this, error, errorSize, "cube size below 1");
    }
    if (spriteCount < 0)
    {
        return Fail(this, error, errorSize, "negative sprite count");
    }
    // The sum is done in 64 bits because a large count times 24 does not fit in 32. With 2 sprites
    // the sizes start at 12 + 2 * 24 = 60 and the cells at 68.
    const uint64_t sizesAt = HEADER_SIZE + static_cast<uint64_t>(spriteCount) * SPRITE_RECORD_SIZE;
    if (sizesAt + SIZES_SIZE > size)
    {
        return Fail(this, error, errorSize, "shorter than its sprite count says");
    }
    rows = Int32Read(bytes + sizesAt);
    columns = Int32Read(bytes + sizesAt + 4);
    if (rows < 0 || columns < 0)
    {
        return Fail(this, error, errorSize, "negative world size");
    }
    const uint64_t cellCount = static_cast<uint64_t>(rows) * static_cast<uint64_t>(columns);
    // The INT_MAX test must come first: it keeps the multiplication by the record size from
    // overflowing and makes the later casts of the count to int exact. A world of 0 rows or
    // columns passes and has no cells.
    if (cellCount > INT_MAX || sizesAt + SIZES_SIZE + cellCount * CELL_RECORD_SIZE > size)
    {
        return Fail(this, error, errorSize, "shorter than its world size says");
    }
    sprites.allocator = allocator;
    sprites.SizeSet(spriteCount);
    for (int i = 0; i < spriteCount; ++i)
    {
        const unsigned char* record = bytes + HEADER_SIZE + static_cast<size_t>(i) * SPRITE_RECORD_SIZE;
        SpriteRecord& sprite = sprites[i];
        sprite.number = Int32Read(record);
        sprite.x = LittleEndianFloatGet(record + 4);
        sprite.y = LittleEndianFloatGet(record + 8);
        sprite.z = LittleEndianFloatGet(record + 12);
        // The low byte comes first, so the bytes 00 01 give 0x0100, which is FLAG_MIRROR_Y. Bytes
        // 18 to 23 of the record are skipped.
        sprite.flags = static_cast<uint16_t>(record[16] | record[17] << 8);
        if (!std::isfinite(sprite.x) || !std::isfinite(sprite.y) || !std::isfinite(sprite.z))
        {
            char reason[96];
            UTF8Snprintf(reason, sizeof(reason), "sprite %d has a coordinate that is not a finite number", i);
            // The reason is a local buffer, so it has to be handed on before this scope ends.
            // Sprites already read are dropped with the faulty one.
            return Fail(this, error, errorSize, reason);
        }
    }
    cells.allocator = allocator;
    cells.SizeSet(static_cast<int>(cellCount));
    for (uint64_t i = 0; i < cellCount; ++i)
    {
        const unsigned char* record = bytes + sizesAt + SIZES_SIZE + i * CELL_RECORD_SIZE;
        CellRecord& cell = cells[static_cast<int>(i)];
        cell.templateId = Int32Read(record);
        for (int corner = 0; corner < 8; ++corner)
        {
            // The eight corners follow the template id at offsets 4 to 32, and the last one ends
            // at 36, the size of the record.
            cell.altitudes[corner] = Int32Read(record + 4 + corner * 4);
        }
    }
    return true;
}

void VornMapFile::Deinit()
{
    sprites.Deinit();
    cells.Deinit();
}
} // namespace Velmora
