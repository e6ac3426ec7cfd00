// Loading a 1024x1024 picture as a texture from its PNG, from its ".tex" form and (as an image)
// from its ".img" form, each read from memory, decoded and uploaded; and the CPU time of a frame
// of 2,000 sprite-sized quads drawn through images with the matrix stack. Needs a display (run
// under scripts/with-xvfb.sh).
#include "BenchDisplaySupport.h"
#include "BenchSupport.h"
#include "Bitmap.h"
#include "BitmapLoaderPNG.h"
#include "BitmapManagerDefault.h"
#include "ImageManagerOpenGL.h"
#include "ImageOpenGL.h"
#include "Platform/Screen.h"
#include "LittleEndian.h"
#include "TextureManagerOpenGL.h"
#include "TextureOpenGL.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

using namespace Velmora;

namespace
{
// The container of ".tex" and ".img": the payload's size, then raw deflate at level 9.
std::string ContainerGet(const std::string& payload)
{
    z_stream stream;
    memset(&stream, 0, sizeof(stream));
    deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    std::string compressed(deflateBound(&stream, payload.size()) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(payload.data()));
    stream.avail_in = static_cast<uInt>(payload.size());
    stream.next_out = reinterpret_cast<Bytef*>(&compressed[0]);
    stream.avail_out = static_cast<uInt>(compressed.size());
    deflate(&stream, Z_FINISH);
    compressed.resize(stream.total_out);
    deflateEnd(&stream);
    std::string file;
    LittleEndian32Append(&file, static_cast<uint32_t>(payload.size()));
    return file + compressed;
}

BenchSupport::MemoryFileManager* files = nullptr;

// The screen, the managers and the three files of one picture, made once.
void SetUpOnce()
{
    if (files)
    {
        return;
    }
    BenchSupport::DisplayStart("TextureBench");
    files = new BenchSupport::MemoryFileManager;

    // Smooth shading with a little grain and soft-edged shapes, like game art.
    const int size = 1024;
    Bitmap* bitmap = BitmapManagerDefault::instance.BitmapCreate(Bitmap::RGBA8, HEAP_DEFAULT);
    bitmap->Allocate(Point2<int>(size, size), Bitmap::RGBA8, theAllocatorDefault);
    unsigned char* pixels = static_cast<unsigned char*>(bitmap->DataGet());
    std::mt19937 random(7);
    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
        {
            unsigned char* p = pixels + (static_cast<size_t>(y) * size + x) * 4;
            int grain = static_cast<int>(random() % 7) - 3;
            int dx = (x % 256) - 128;
            int dy = (y % 256) - 128;
            bool inside = dx * dx + dy * dy < 100 * 100;
            p[0] = static_cast<unsigned char>(std::min(255, std::max(0, x / 4 + grain)));
            p[1] = static_cast<unsigned char>(std::min(255, std::max(0, y / 4 + grain)));
            p[2] = static_cast<unsigned char>(inside ? 200 : 60);
            p[3] = static_cast<unsigned char>(inside ? 255 : 96);
        }
    }
    BenchSupport::MemoryFile png(&files->files["Graphics/Png.png"]);
    BitmapLoaderPNG::instance.Save(bitmap, &png, HEAP_TEMP);

    // The pre-processed forms hold the premultiplied pixels, as the PNG path uploads them.
    bitmap->PreMultiplyAlpha();
    std::string pixelBytes(static_cast<const char*>(bitmap->DataGet()), static_cast<size_t>(size) * size * 4);
    std::string tex;
    LittleEndian32Append(&tex, Bitmap::RGBA8);
    LittleEndian32Append(&tex, size);
    LittleEndian32Append(&tex, size);
    files->files["Graphics/Tex.tex"] = ContainerGet(tex + pixelBytes);
    std::string img;
    LittleEndian32Append(&img, 1);
    LittleEndian32Append(&img, Bitmap::RGBA8);
    LittleEndian32Append(&img, size);
    LittleEndian32Append(&img, size);
    const float segment[6] = {0.0f, 0.0f, 0.0f, 0.0f, static_cast<float>(size), static_cast<float>(size)};
    for (float value : segment)
    {
        uint32_t bits;
        memcpy(&bits, &value, sizeof(bits));
        LittleEndian32Append(&img, bits);
    }
    LittleEndian32Append(&img, static_cast<uint32_t>(pixelBytes.size()));
    files->files["Graphics/Img.img"] = ContainerGet(img + pixelBytes);
    BitmapManagerDefault::instance.Unload(bitmap);
}

void TextureLoad(benchmark::State& state, const char* name)
{
    SetUpOnce();
    TextureManagerOpenGL& textures = TextureManagerOpenGL::instance;
    for (auto _ : state)
    {
        TextureOpenGL* texture =
            textures.Load(name, 0, theAllocatorBitmapData, HEAP_DEFAULT, files, HEAP_TEMP);
        if (!texture)
        {
            state.SkipWithError("load failed");
            break;
        }
        textures.Unload(texture);
    }
}

void BM_TextureFromPng(benchmark::State& state)
{
    TextureLoad(state, "Png");
    state.SetLabel(std::to_string(files->files["Graphics/Png.png"].size()) + " bytes");
}

void BM_TextureFromTex(benchmark::State& state)
{
    TextureLoad(state, "Tex");
    state.SetLabel(std::to_string(files->files["Graphics/Tex.tex"].size()) + " bytes");
}

void BM_ImageFromImg(benchmark::State& state)
{
    SetUpOnce();
    ImageManagerOpenGL& images = ImageManagerOpenGL::instance;
    for (auto _ : state)
    {
        ImageOpenGL* image = images.Load("Img", 0, nullptr, HEAP_DEFAULT, files, HEAP_TEMP);
        if (!image)
        {
            state.SkipWithError("load failed");
            break;
        }
        images.Unload(image);
    }
    state.SetLabel(std::to_string(files->files["Graphics/Img.img"].size()) + " bytes");
}

// 2,000 sprites of 32x32 from a sheet, each placed (and every other one turned) through the
// matrix stack. Submit: the draw calls of the frame; Frame: the whole frame with the wait for
// the device and the buffer swap.
void SpriteFrame(benchmark::State& state, bool whole)
{
    SetUpOnce();
    ImageOpenGL* sheet = ImageManagerOpenGL::instance.Load("Png", 0, nullptr, HEAP_DEFAULT, files, HEAP_TEMP);
    ImageOpenGL* sprite = ImageManagerOpenGL::instance.SubImageCreate(sheet, Box2<float>(64, 64, 32, 32),
                                                                      Point2<float>(-64, -64), HEAP_DEFAULT);
    Screen& screen = Screen::instance;
    const int count = 2000;
    for (auto _ : state)
    {
        screen.PreDraw();
        for (int i = 0; i < count; ++i)
        {
            screen.MatrixPush();
            screen.MatrixPreTranslate(
                Point3<float>(static_cast<float>((i * 37) % 992), static_cast<float>((i * 53) % 736), 0.0f));
            if (i & 1)
            {
                screen.MatrixPreRotate(static_cast<float>(i % 360));
            }
            sprite->Draw(Point2<float>(-16, -16),
                         ColorRGBA8(255, 255, 255, static_cast<unsigned char>(128 + (i / 100) % 128)), 0.0f);
            screen.MatrixPop();
        }
        if (whole)
        {
            screen.PostDraw();
        }
        else
        {
            state.PauseTiming();
            screen.PostDraw();
            state.ResumeTiming();
        }
    }
    state.counters["polygons"] = screen.polygonCount;
    ImageManagerOpenGL::instance.Unload(sprite);
    ImageManagerOpenGL::instance.Unload(sheet);
}

void BM_SpriteFrameSubmit(benchmark::State& state)
{
    SpriteFrame(state, false);
}

void BM_SpriteFrameWhole(benchmark::State& state)
{
    SpriteFrame(state, true);
}
} // namespace

BENCHMARK(BM_TextureFromPng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextureFromTex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImageFromImg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpriteFrameSubmit)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_SpriteFrameWhole)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
