// imgdump FILE [--rgba OUT]: loads a picture through the engine (a PNG, or a pre-processed ".tex"
// or ".img" file, told by its extension) and prints "WIDTHxHEIGHT FORMAT"; with --rgba, writes
// its pixels to OUT as raw 8-bit RGBA rows, top row first (an ".img" file's pieces put together
// at their places). A picture that cannot be loaded prints the warnings and exits with status 1.
#include "Bitmap.h"
#include "BitmapLoaderPNG.h"
#include "BitmapManagerDefault.h"
#include "Debug.h"
#include "File.h"
#include "FileManagerStdio.h"
#include "GraphicsPathManager.h"
#include "ImageManagerOpenGL.h"
#include "LittleEndian.h"
#include "Memory.h"
#include "TextureManagerOpenGL.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace Velmora;

namespace
{
const char* FormatNameGet(Bitmap::Format format)
{
    static const char* const NAMES[Bitmap::FORMAT_COUNT] = {
        "RGB8",      "RGBA8",  "RGBA4",    "RGB565",   "LA8",     "BGR8",   "BGRA8",
        "WII_RGBA8", "SIZED4", "SIZED16A", "SIZED16B", "SIZED24", "SIZED32"};
    return format >= 0 && format < Bitmap::FORMAT_COUNT ? NAMES[format] : "?";
}

Bitmap* PictureLoad(const char* path)
{
    // Loose files without a root take names as they are; a resolved path has no "..".
    FileManagerStdio files;
    files.Init(nullptr);
    char* resolved = realpath(path, nullptr);
    File* file = files.Open(resolved ? resolved : path, FileManager::OPEN_READ, HEAP_TEMP);
    free(resolved);
    if (!file)
    {
        WarningPrintf("imgdump -- unable to open picture: \"%s\"\n", path);
        return nullptr;
    }
    Bitmap* bitmap = BitmapLoaderPNG::instance.Load(file, theAllocatorBitmapData, HEAP_DEFAULT, HEAP_TEMP);
    files.Close(file);
    if (!bitmap)
    {
        WarningPrintf("imgdump -- unable to load picture: \"%s\"\n", path);
    }
    return bitmap;
}

bool ExtensionCheck(const char* path, const char* extension)
{
    size_t length = strlen(path);
    size_t extensionLength = strlen(extension);
    return length > extensionLength && strcmp(path + length - extensionLength, extension) == 0;
}

// The inflated payload of a ".tex" or ".img" file through the engine's reader, or null.
unsigned char* PayloadLoad(const char* path, size_t* payloadSize)
{
    // The reader finds files behind the graphics paths: the file's folder is the one path.
    std::string resolved;
    char* real = realpath(path, nullptr);
    resolved = real ? real : path;
    free(real);
    size_t slash = resolved.rfind('/');
    std::string folder = slash == std::string::npos ? "." : resolved.substr(0, slash);
    std::string name = slash == std::string::npos ? resolved : resolved.substr(slash + 1);
    GraphicsPathManager::instance.Set(0, folder.empty() ? "" : folder.c_str());
    FileManagerStdio files;
    files.Init(nullptr);
    return static_cast<unsigned char*>(TextureManagerOpenGL::instance.LoadOptimizedDataHelper(
        name.c_str(), theAllocatorDefault, &files, HEAP_TEMP, payloadSize));
}

// A ".tex" file as a bitmap over its payload (kept in *payload for the caller to release).
Bitmap* TextureFileLoad(const char* path, unsigned char** payload)
{
    size_t size = 0;
    *payload = PayloadLoad(path, &size);
    if (!*payload || !TextureManagerOpenGL::PayloadCheck(*payload, size))
    {
        WarningPrintf("imgdump -- unable to load texture file: \"%s\"\n", path);
        return nullptr;
    }
    Bitmap::Format format = static_cast<Bitmap::Format>(LittleEndian32Get(*payload));
    Point2<int> pixels(static_cast<int>(LittleEndian32Get(*payload + 4)),
                       static_cast<int>(LittleEndian32Get(*payload + 8)));
    Bitmap* bitmap = BitmapManagerDefault::instance.BitmapCreate(format, HEAP_DEFAULT);
    bitmap->DataSet(*payload + 12, pixels, format);
    return bitmap;
}

// An ".img" file's pieces put together in a bitmap of its bounds (the engine's reader has checked
// that every piece lies inside its texture). Formats whose pixels are not whole bytes in rows are
// only measured: the bitmap stays clear.
Bitmap* ImageFileLoad(const char* path)
{
    size_t size = 0;
    unsigned char* payload = PayloadLoad(path, &size);
    if (!payload || !ImageManagerOpenGL::PayloadCheck(payload, size))
    {
        WarningPrintf("imgdump -- unable to load image file: \"%s\"\n", path);
        theAllocatorDefault->Deallocate(payload);
        return nullptr;
    }
    const int count = static_cast<int>(LittleEndian32Get(payload));
    const Bitmap::Format format = static_cast<Bitmap::Format>(LittleEndian32Get(payload + 4));
    struct Piece
    {
        int textureWidth;
        Box2<int> area;
        Point2<int> regionOrigin;
        const unsigned char* pixels;
    };
    std::vector<Piece> pieces;
    Box2<int> bounds;
    size_t offset = 8;
    for (int i = 0; i < count; ++i)
    {
        offset = (offset + 3) & ~static_cast<size_t>(3);
        const unsigned char* segment = payload + offset;
        Piece piece;
        piece.textureWidth = static_cast<int>(LittleEndian32Get(segment));
        piece.area = Box2<int>(static_cast<int>(LittleEndianFloatGet(segment + 8)),
                               static_cast<int>(LittleEndianFloatGet(segment + 12)),
                               static_cast<int>(LittleEndianFloatGet(segment + 24)),
                               static_cast<int>(LittleEndianFloatGet(segment + 28)));
        piece.regionOrigin = Point2<int>(static_cast<int>(LittleEndianFloatGet(segment + 16)),
                                         static_cast<int>(LittleEndianFloatGet(segment + 20)));
        piece.pixels = segment + 36;
        pieces.push_back(piece);
        bounds.SetToUnion(piece.area);
        offset += 36 + LittleEndian32Get(segment + 32);
    }
    if (bounds.width <= 0 || bounds.height <= 0)
    {
        WarningPrintf("imgdump -- empty image file: \"%s\"\n", path);
        theAllocatorDefault->Deallocate(payload);
        return nullptr;
    }
    Bitmap* bitmap = BitmapManagerDefault::instance.BitmapCreate(format, HEAP_DEFAULT);
    bitmap->Allocate(Point2<int>(bounds.width, bounds.height), format, theAllocatorBitmapData);
    bitmap->Clear();
    const bool bytePixels = format != Bitmap::WII_RGBA8 && Bitmap::BitsPerPixelGet(format) % 8 == 0;
    const int bytes = Bitmap::BytesPerPixelGet(format);
    for (const Piece& piece : pieces)
    {
        for (int y = 0; bytePixels && y < piece.area.height; ++y)
        {
            const unsigned char* source =
                piece.pixels +
                (static_cast<size_t>(piece.regionOrigin.y + y) * piece.textureWidth + piece.regionOrigin.x) *
                    bytes;
            Point2<int> target(piece.area.x - bounds.x, piece.area.y + y - bounds.y);
            memcpy(bitmap->PixelAddressGet(target), source, static_cast<size_t>(piece.area.width) * bytes);
        }
    }
    theAllocatorDefault->Deallocate(payload);
    return bitmap;
}

// Writes the pixels as RGBA rows; false when the format has no such reading or writing fails.
bool RGBAWrite(Bitmap* bitmap, const char* path)
{
    Bitmap::Format format = bitmap->FormatGet();
    if (format != Bitmap::RGB8 && format != Bitmap::RGBA8)
    {
        WarningPrintf("imgdump -- no RGBA form of format %s\n", FormatNameGet(format));
        return false;
    }
    FILE* out = fopen(path, "wb");
    if (!out)
    {
        WarningPrintf("imgdump -- unable to write: \"%s\"\n", path);
        return false;
    }
    int width = bitmap->WidthGet();
    int bytes = Bitmap::BytesPerPixelGet(format);
    std::vector<unsigned char> row(static_cast<size_t>(width) * 4);
    bool written = true;
    for (int y = 0; y < bitmap->HeightGet() && written; ++y)
    {
        const unsigned char* pixel =
            static_cast<const unsigned char*>(bitmap->PixelAddressGet(Point2<int>(0, y)));
        for (int x = 0; x < width; ++x, pixel += bytes)
        {
            memcpy(&row[x * 4], pixel, bytes);
            if (bytes == 3)
            {
                row[x * 4 + 3] = 255;
            }
        }
        written = fwrite(row.data(), 1, row.size(), out) == row.size();
    }
    if (fclose(out) != 0 || !written)
    {
        WarningPrintf("imgdump -- unable to write: \"%s\"\n", path);
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    const char* input = nullptr;
    const char* rgbaPath = nullptr;
    for (int i = 1; i < argc; ++i)
    {
        if (strcmp(argv[i], "--rgba") == 0 && i + 1 < argc)
        {
            rgbaPath = argv[++i];
        }
        else if (!input && argv[i][0] != '-')
        {
            input = argv[i];
        }
        else
        {
            input = nullptr;
            break;
        }
    }
    if (!input)
    {
        fprintf(stderr, "usage: imgdump FILE [--rgba OUT]\n");
        return 2;
    }
    QuibMemoryInit();
    unsigned char* payload = nullptr;
    Bitmap* bitmap = ExtensionCheck(input, ".tex")   ? TextureFileLoad(input, &payload)
                     : ExtensionCheck(input, ".img") ? ImageFileLoad(input)
                                                     : PictureLoad(input);
    if (!bitmap)
    {
        theAllocatorDefault->Deallocate(payload);
        return 1;
    }
    printf("%dx%d %s\n", bitmap->WidthGet(), bitmap->HeightGet(), FormatNameGet(bitmap->FormatGet()));
    bool success = !rgbaPath || RGBAWrite(bitmap, rgbaPath);
    BitmapManagerDefault::instance.Unload(bitmap);
    theAllocatorDefault->Deallocate(payload);
    return success ? 0 : 1;
}
