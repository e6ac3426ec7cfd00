// imgdump FILE [--rgba OUT]: loads a picture through the engine and prints "WIDTHxHEIGHT
// FORMAT"; with --rgba, writes its pixels to OUT as raw 8-bit RGBA rows, top row first. A
// picture that cannot be loaded prints the warnings and exits with status 1.
#include "Bitmap.h"
#include "BitmapLoaderPNG.h"
#include "BitmapManagerDefault.h"
#include "Debug.h"
#include "File.h"
#include "FileManagerStdio.h"
#include "Memory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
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
    Bitmap* bitmap = PictureLoad(input);
    if (!bitmap)
    {
        return 1;
    }
    printf("%dx%d %s\n", bitmap->WidthGet(), bitmap->HeightGet(), FormatNameGet(bitmap->FormatGet()));
    bool success = !rgbaPath || RGBAWrite(bitmap, rgbaPath);
    BitmapManagerDefault::instance.Unload(bitmap);
    return success ? 0 : 1;
}
