// demoart OUTDIR: draws the engine demo's pictures in code and writes them as PNG files into
// OUTDIR, made when it is missing:
// "Backdrop.png" (1024x768, an evening sky over hills) and "Sprites.png" (a 256x64 sheet of four
// 64x64 cells: a ball, a star, a ring and a gem). The demo ships the backdrop as an ".img" made
// with texconv and the sheet as it is:
//   demoart /tmp/art && texconv img /tmp/art/Backdrop.png data/Graphics/Demo/Backdrop.img
//   cp /tmp/art/Sprites.png data/Graphics/Demo/
#include "Bitmap.h"
#include "BitmapLoaderPNG.h"
#include "BitmapManagerDefault.h"
#include "File.h"
#include "FileManagerStdio.h"
#include "Memory.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

using namespace Velmora;

namespace
{
struct Colour
{
    float r, g, b, a;
};

Colour Mix(const Colour& a, const Colour& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float Clamp01(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

unsigned char Byte(float v)
{
    return static_cast<unsigned char>(Clamp01(v) * 255.0f + 0.5f);
}

// A small deterministic generator, so that the pictures are the same on every run.
uint32_t randomState = 12345u;
float Random01()
{
    randomState = randomState * 1664525u + 1013904223u;
    return (randomState >> 8) / 16777216.0f;
}

bool PictureSave(Bitmap* bitmap, const std::string& path)
{
    FileManagerStdio files;
    files.Init(nullptr);
    File* file = files.Open(path.c_str(), FileManager::OPEN_WRITE, HEAP_TEMP);
    if (!file)
    {
        return false;
    }
    bool saved = BitmapLoaderPNG::instance.Save(bitmap, file, HEAP_TEMP);
    return files.Close(file) && saved;
}

Bitmap* BackdropDraw()
{
    const int width = 1024;
    const int height = 768;
    Bitmap* bitmap = BitmapManagerDefault::instance.BitmapCreate(Bitmap::RGB8, HEAP_DEFAULT);
    bitmap->Allocate(Point2<int>(width, height), Bitmap::RGB8, theAllocatorBitmapData);
    const Colour zenith = {0.04f, 0.05f, 0.18f, 1.0f};
    const Colour middle = {0.30f, 0.16f, 0.42f, 1.0f};
    const Colour horizon = {0.98f, 0.55f, 0.32f, 1.0f};
    const Colour hillFar = {0.16f, 0.10f, 0.26f, 1.0f};
    const Colour hillNear = {0.07f, 0.05f, 0.12f, 1.0f};
    unsigned char* pixels = static_cast<unsigned char*>(bitmap->DataGet());
    for (int y = 0; y < height; ++y)
    {
        float t = static_cast<float>(y) / (height - 1);
        Colour sky = t < 0.55f ? Mix(zenith, middle, t / 0.55f) : Mix(middle, horizon, (t - 0.55f) / 0.45f);
        for (int x = 0; x < width; ++x)
        {
            float fx = static_cast<float>(x);
            float far = 560.0f + 40.0f * std::sin(fx * 0.006f) + 18.0f * std::sin(fx * 0.021f + 1.3f);
            float near = 640.0f + 50.0f * std::sin(fx * 0.004f + 2.0f) + 12.0f * std::sin(fx * 0.035f);
            Colour c = sky;
            // Soft edges: a pixel partly under a hill line takes part of its colour.
            c = Mix(c, hillFar, Clamp01(y - far + 0.5f));
            c = Mix(c, hillNear, Clamp01(y - near + 0.5f));
            unsigned char* p = pixels + (static_cast<size_t>(y) * width + x) * 3;
            p[0] = Byte(c.r);
            p[1] = Byte(c.g);
            p[2] = Byte(c.b);
        }
    }
    // Stars in the upper sky, brighter ones with a little glow.
    for (int i = 0; i < 260; ++i)
    {
        int sx = static_cast<int>(Random01() * width);
        int sy = static_cast<int>(Random01() * Random01() * 480.0f);
        float brightness = 0.35f + 0.65f * Random01();
        int radius = brightness > 0.9f ? 2 : 1;
        for (int dy = -radius; dy <= radius; ++dy)
        {
            for (int dx = -radius; dx <= radius; ++dx)
            {
                int x = sx + dx;
                int y = sy + dy;
                if (x < 0 || y < 0 || x >= width || y >= height)
                {
                    continue;
                }
                float fall = 1.0f - std::sqrt(static_cast<float>(dx * dx + dy * dy)) / (radius + 0.5f);
                float add = brightness * Clamp01(fall);
                unsigned char* p = pixels + (static_cast<size_t>(y) * width + x) * 3;
                for (int k = 0; k < 3; ++k)
                {
                    p[k] = Byte(p[k] / 255.0f + add * (k == 2 ? 1.0f : 0.92f));
                }
            }
        }
    }
    return bitmap;
}

// Coverage-weighted colour of one sheet cell at a point, in cell coordinates from -1 to 1.
typedef Colour (*CellShader)(float x, float y);

Colour Ball(float x, float y)
{
    float d = std::sqrt(x * x + y * y);
    if (d > 0.92f)
    {
        return {0, 0, 0, 0};
    }
    float light = Clamp01(1.0f - std::sqrt((x + 0.35f) * (x + 0.35f) + (y + 0.4f) * (y + 0.4f)) * 0.9f);
    Colour base = Mix({0.10f, 0.35f, 0.85f, 1.0f}, {0.55f, 0.85f, 1.0f, 1.0f}, light);
    return Mix(base, {1, 1, 1, 1}, std::pow(light, 6.0f));
}

Colour Star(float x, float y)
{
    // Five points: the outline's radius falls from 0.92 at a point to 0.4 between two.
    float angle = std::atan2(y, x) + 1.5707963f + 6.2831853f;
    float sector = std::fmod(angle, 1.2566371f) / 1.2566371f;
    float fromTip = (sector < 0.5f ? sector : 1.0f - sector) * 2.0f;
    float d = std::sqrt(x * x + y * y);
    if (d > 0.92f - 0.52f * fromTip)
    {
        return {0, 0, 0, 0};
    }
    return Mix({1.0f, 0.72f, 0.10f, 1.0f}, {1.0f, 0.97f, 0.60f, 1.0f}, Clamp01(1.0f - d * 1.3f));
}

Colour Ring(float x, float y)
{
    float d = std::sqrt(x * x + y * y);
    if (d > 0.9f || d < 0.55f)
    {
        return {0, 0, 0, 0};
    }
    float band = 1.0f - std::fabs(d - 0.725f) / 0.175f;
    return Mix({0.55f, 0.10f, 0.45f, 1.0f}, {1.0f, 0.45f, 0.85f, 1.0f}, band);
}

Colour Gem(float x, float y)
{
    if (std::fabs(x) + std::fabs(y) > 0.9f)
    {
        return {0, 0, 0, 0};
    }
    // Four facets of different brightness.
    float facet = (x < 0 ? 0.0f : 0.25f) + (y < 0 ? 0.5f : 0.0f);
    return Mix({0.05f, 0.55f, 0.35f, 0.9f}, {0.55f, 1.0f, 0.75f, 0.9f}, facet + 0.2f);
}

Bitmap* SheetDraw()
{
    const CellShader cells[4] = {Ball, Star, Ring, Gem};
    const int cell = 64;
    const int samples = 4;
    Bitmap* bitmap = BitmapManagerDefault::instance.BitmapCreate(Bitmap::RGBA8, HEAP_DEFAULT);
    bitmap->Allocate(Point2<int>(cell * 4, cell), Bitmap::RGBA8, theAllocatorBitmapData);
    unsigned char* pixels = static_cast<unsigned char*>(bitmap->DataGet());
    for (int c = 0; c < 4; ++c)
    {
        for (int y = 0; y < cell; ++y)
        {
            for (int x = 0; x < cell; ++x)
            {
                // Supersampled; colours summed weighted by their coverage.
                Colour sum = {0, 0, 0, 0};
                for (int sy = 0; sy < samples; ++sy)
                {
                    for (int sx = 0; sx < samples; ++sx)
                    {
                        float px = ((x + (sx + 0.5f) / samples) / cell) * 2.0f - 1.0f;
                        float py = ((y + (sy + 0.5f) / samples) / cell) * 2.0f - 1.0f;
                        Colour s = cells[c](px, py);
                        sum.r += s.r * s.a;
                        sum.g += s.g * s.a;
                        sum.b += s.b * s.a;
                        sum.a += s.a;
                    }
                }
                unsigned char* p = pixels + (static_cast<size_t>(y) * cell * 4 + c * cell + x) * 4;
                float alpha = sum.a / (samples * samples);
                p[0] = Byte(sum.a > 0 ? sum.r / sum.a : 0);
                p[1] = Byte(sum.a > 0 ? sum.g / sum.a : 0);
                p[2] = Byte(sum.a > 0 ? sum.b / sum.a : 0);
                p[3] = Byte(alpha);
            }
        }
    }
    return bitmap;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        fprintf(stderr, "usage: demoart OUTDIR\n");
        return 2;
    }
    QuibMemoryInit();
    std::string folder = argv[1];
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    Bitmap* backdrop = BackdropDraw();
    Bitmap* sheet = SheetDraw();
    bool saved = !folderError && PictureSave(backdrop, folder + "/Backdrop.png") &&
                 PictureSave(sheet, folder + "/Sprites.png");
    BitmapManagerDefault::instance.Unload(backdrop);
    BitmapManagerDefault::instance.Unload(sheet);
    if (!saved)
    {
        fprintf(stderr, "demoart -- unable to write into \"%s\"\n", folder.c_str());
        return 1;
    }
    return 0;
}
