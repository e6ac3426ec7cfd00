// The engine's PNG reader and writer against libpng on the same pictures, both on the same
// zlib: decoding a 1024x1024 RGBA and a 2048x2048 RGB picture written by libpng with its
// default filters, and writing a 1024x768 RGB screenshot unfiltered at the default level.
#include "BenchSupport.h"
#include "Bitmap.h"
#include "BitmapLoaderPNG.h"
#include "BitmapManagerDefault.h"
#include "File.h"
#include "Memory.h"

#include <benchmark/benchmark.h>
#include <png.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using namespace Velmora;

namespace
{
using BenchSupport::MemoryFile;

// A picture like a rendered scene: smooth gradients and shapes with some noise.
std::vector<unsigned char> PixelsMake(int width, int height, int channels)
{
    // The fixed seed makes the noise, and so the picture, the same on every call with the same
    // size.
    std::mt19937 random(12345);
    // Casting the first factor makes the whole product a size_t calculation.
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * channels);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            int dx = x - width / 2;
            int dy = y - height / 3;
            // The disc has a quarter of the width as its radius. For 1024x1024 it is centred on
            // (512, 341) with radius 256.
            bool disc = dx * dx + dy * dy < (width / 4) * (width / 4);
            for (int c = 0; c < channels; ++c)
            {
                // Channel 3 is alpha: opaque in the disc, elsewhere a ramp from 0 at the left
                // edge. Colours add two gradients, the disc's 80 and a checkerboard of 64x48 tiles
                // worth 30. At x = 64, y = 0, c = 0 outside the disc this gives 16 + 0 + 0 + 30 =
                // 46.
                int value = c == 3 ? (disc ? 255 : (x * 255) / width)
                                   : (x * (c + 1) / 4 + y * (3 - c) / 5 + (disc ? 80 : 0) +
                                      ((x / 64 + y / 48) % 2) * 30);
                // Noise lies between -4 and 4. The cast comes before the subtraction because the
                // generator's result is unsigned and would wrap below zero.
                value += static_cast<int>(random() % 9) - 4;
                // Values outside 0 to 255 wrap rather than clamp: 259 is stored as 3.
                pixels[(static_cast<size_t>(y) * width + x) * channels + c] =
                    static_cast<unsigned char>(value);
            }
        }
    }
    return pixels;
}

// libpng hands over the file in pieces, and the io pointer is the string given to
// png_set_write_fn.
void LibpngWriteData(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// Nothing is buffered, but the function has to exist: with a null flush libpng falls back to its
// stdio one, which would treat the string as a FILE.
void LibpngFlush(png_structp) {}

// Returns a complete PNG file held in memory. The filters mask is passed straight to
// png_set_filter, so one function serves both the decoding input and the write comparison.
std::string LibpngEncode(const std::vector<unsigned char>& pixels, int width, int height, int channels,
                         int filters)
{
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < height; ++y)
    {
        // Rows point into the caller's pixels without copying. The const_cast only satisfies
        // libpng's row type; writing reads from them.
        rows[y] = const_cast<png_bytep>(pixels.data() + static_cast<size_t>(y) * width * channels);
    }
    // libpng reports errors by jumping back here. Aborting means a failed encode can never be
    // timed or returned.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        abort();
    }
    png_set_write_fn(png, &out, LibpngWriteData, LibpngFlush);
    png_set_IHDR(png, info, width, height, 8, channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Filter and level are chosen before any image data goes out, as they govern how the rows are
    // compressed.
    png_set_filter(png, 0, filters);
    png_set_compression_level(png, Z_DEFAULT_COMPRESSION);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// A read cursor over borrowed bytes: the string must outlive the decode, and position is the
// offset of the next unread byte.
struct LibpngSource
{
    const std::string* bytes;
    size_t position;
};

void LibpngReadData(png_structp png, png_bytep data, png_size_t length)
{
    LibpngSource* source = static_cast<LibpngSource*>(png_get_io_ptr(png));
    // libpng expects exactly length bytes. png_error does not return, so the copy below runs only
    // when enough remain.
    if (source->position + length > source->bytes->size())
    {
        png_error(png, "read past the end");
    }
    memcpy(data, source->bytes->data() + source->position, length);
    source->position += length;
}

// Decodes into a new block, as the engine does; the caller frees it.
unsigned char* LibpngDecode(const std::string& file)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    LibpngSource source = {&file, 0};
    unsigned char* pixels = nullptr;
    png_bytep* rows = nullptr;
    if (setjmp(png_jmpbuf(png)))
    {
        abort();
    }
    png_set_read_fn(png, &source, LibpngReadData);
    png_read_info(png, info);
    // Height and row size are known only once png_read_info has parsed the header. No
    // transformations are requested, so rows keep the file's own layout and lie tightly packed:
    // 4096 bytes each for 1024 RGBA pixels.
    png_uint_32 height = png_get_image_height(png, info);
    size_t rowBytes = png_get_rowbytes(png, info);
    pixels = static_cast<unsigned char*>(malloc(rowBytes * height));
    rows = static_cast<png_bytep*>(malloc(sizeof(png_bytep) * height));
    for (png_uint_32 y = 0; y < height; ++y)
    {
        rows[y] = pixels + y * rowBytes;
    }
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    // Only the table of row pointers goes; the pixels they point into belong to the caller.
    free(rows);
    return pixels;
}

// Keeps the source pixels beside their encoded file; an empty file marks a picture not made yet.
struct Picture
{
    int width;
    int height;
    int channels;
    std::vector<unsigned char> pixels;
    std::string file;
};

// Builds a picture on its first request and keeps it for the rest of the process, so both decoders
// get the same file. Callers fetch it before their timed loop, which keeps generation and checking
// out of the results. The argument indexes the table directly and must be 0 or 1.
const Picture& PictureGet(int which)
{
    static Picture pictures[2] = {{1024, 1024, 4, {}, {}}, {2048, 2048, 3, {}, {}}};
    Picture& picture = pictures[which];
    if (picture.file.empty())
    {
        QuibMemoryInit();
        picture.pixels = PixelsMake(picture.width, picture.height, picture.channels);
        picture.file =
            LibpngEncode(picture.pixels, picture.width, picture.height, picture.channels, PNG_ALL_FILTERS);
        // Both decoders must agree with the source before anything is timed.
        std::string copy = picture.file;
        MemoryFile file(&copy);
        Bitmap* bitmap =
            BitmapLoaderPNG::instance.Load(&file, theAllocatorBitmapData, HEAP_DEFAULT, HEAP_TEMP);
        unsigned char* reference = LibpngDecode(picture.file);
        // The null test comes first so that a failed load aborts instead of being dereferenced.
        if (!bitmap || memcmp(bitmap->DataGet(), picture.pixels.data(), picture.pixels.size()) != 0 ||
            memcmp(reference, picture.pixels.data(), picture.pixels.size()) != 0)
        {
            abort();
        }
        free(reference);
        BitmapManagerDefault::instance.Unload(bitmap);
    }
    return picture;
}

// Loading and unloading are both timed, matching the libpng side, where allocation and free are
// inside the loop too.
void BM_DecodeEngine(benchmark::State& state)
{
    const Picture& picture = PictureGet(static_cast<int>(state.range(0)));
    std::string bytes = picture.file;
    for (auto _ : state)
    {
        MemoryFile file(&bytes);
        Bitmap* bitmap =
            BitmapLoaderPNG::instance.Load(&file, theAllocatorBitmapData, HEAP_DEFAULT, HEAP_TEMP);
        benchmark::DoNotOptimize(bitmap->DataGet());
        BitmapManagerDefault::instance.Unload(bitmap);
    }
    // Throughput counts decoded pixels, not compressed bytes: 1024 * 1024 * 4 = 4194304 per pass
    // for picture 0.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(picture.pixels.size()));
}

void BM_DecodeLibpng(benchmark::State& state)
{
    const Picture& picture = PictureGet(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        unsigned char* pixels = LibpngDecode(picture.file);
        benchmark::DoNotOptimize(pixels);
        free(pixels);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(picture.pixels.size()));
}

// A 1024x768 screenshot, the game view's size.
const std::vector<unsigned char>& ScreenshotGet()
{
    // Made once on first use and shared by both writers, 1024 * 768 * 3 = 2359296 bytes.
    static std::vector<unsigned char> pixels = PixelsMake(1024, 768, 3);
    return pixels;
}

void BM_WriteEngine(benchmark::State& state)
{
    // This benchmark does not go through PictureGet, so it has to set up the engine's memory
    // itself, even when run alone.
    QuibMemoryInit();
    const std::vector<unsigned char>& pixels = ScreenshotGet();
    Bitmap bitmap;
    // The size and format have to describe the buffer exactly: three bytes per pixel, as
    // ScreenshotGet makes it.
    bitmap.DataSet(const_cast<unsigned char*>(pixels.data()), Point2<int>(1024, 768), Bitmap::RGB8);
    size_t size = 0;
    for (auto _ : state)
    {
        // A new string each pass makes out.size() the length of one file, not a running total.
        std::string out;
        MemoryFile file(&out);
        if (!BitmapLoaderPNG::instance.Save(&bitmap, &file, HEAP_TEMP))
        {
            abort();
        }
        size = out.size();
    }
    // The file size is reported beside the speed because a faster writer may simply compress less.
    state.counters["file_bytes"] = static_cast<double>(size);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(pixels.size()));
    bitmap.Deinit();
}

void BM_WriteLibpng(benchmark::State& state)
{
    const std::vector<unsigned char>& pixels = ScreenshotGet();
    size_t size = 0;
    for (auto _ : state)
    {
        // The argument is the filter mask. Creating and destroying libpng's structures and
        // building the row table count towards the time.
        std::string out = LibpngEncode(pixels, 1024, 768, 3, static_cast<int>(state.range(0)));
        size = out.size();
    }
    state.counters["file_bytes"] = static_cast<double>(size);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(pixels.size()));
}
} // namespace

// Argument: 0 the 1024x1024 RGBA picture, 1 the 2048x2048 RGB picture.
BENCHMARK(BM_DecodeEngine)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeLibpng)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteEngine)->Unit(benchmark::kMillisecond);
// Argument: libpng's filter choice; PNG_FILTER_NONE is the engine's.
BENCHMARK(BM_WriteLibpng)->Arg(PNG_FILTER_NONE)->Arg(PNG_ALL_FILTERS)->Unit(benchmark::kMillisecond);
