// The world layer: loading and unloading a 60x40 level of 2,000 textured cubes from memory, and
// per frame the world's update (input step included) and the CPU time of submitting its draw
// calls. Needs a display (run under scripts/with-xvfb.sh).
#include "BenchDisplaySupport.h"
#include "BenchSupport.h"
#include "Bitmap.h"
#include "KeyboardManager.h"
#include "Linux/Screen.h"
#include "LittleEndian.h"
#include "MouseManagerManyMouse.h"
#include "ProgressionManager.h"
#include "SpriteManager.h"
#include "Vorn/VornCamera.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <zlib.h>

#include <cstring>
#include <string>

using namespace Velmora;

namespace
{
const int COLUMNS = 60;
const int ROWS = 40;
const int CUBES = 2000;

// A ".tex" file: the payload's size, then the payload as raw deflate.
std::string TexFileGet(int size, unsigned char red, unsigned char green, unsigned char blue)
{
    std::string payload;
    LittleEndian32Append(&payload, Bitmap::RGBA8);
    LittleEndian32Append(&payload, static_cast<uint32_t>(size));
    LittleEndian32Append(&payload, static_cast<uint32_t>(size));
    for (int i = 0; i < size * size; ++i)
    {
        const unsigned char shade = static_cast<unsigned char>((i / size + i % size) % 2 ? 255 : 200);
        payload += static_cast<char>(red * shade / 255);
        payload += static_cast<char>(green * shade / 255);
        payload += static_cast<char>(blue * shade / 255);
        payload += static_cast<char>(255);
    }
    z_stream stream;
    memset(&stream, 0, sizeof(stream));
    deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    std::string compressed(deflateBound(&stream, payload.size()) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(&payload[0]);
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

// The ".map" of a 60x40 world whose first 2,000 cells hold cubes of varied heights.
std::string MapGet()
{
    std::string map;
    LittleEndian32Append(&map, 0);
    LittleEndian32Append(&map, 8);
    LittleEndian32Append(&map, 0);
    LittleEndian32Append(&map, ROWS);
    LittleEndian32Append(&map, COLUMNS);
    for (int i = 0; i < COLUMNS * ROWS; ++i)
    {
        const int height = 8 + (i * 7 % 5) * 4;
        LittleEndian32Append(&map, i < CUBES ? 1 + i % 2 : 0);
        for (int corner = 0; corner < 8; ++corner)
        {
            LittleEndian32Append(&map, static_cast<uint32_t>(corner < 4 ? height : 0));
        }
    }
    return map;
}

BenchSupport::MemoryFileManager* files = nullptr;
VornManagerOpenGL& world = VornManagerOpenGL::instance;

void SetUpOnce()
{
    if (files)
    {
        return;
    }
    BenchSupport::DisplayStart("VornBench");
    ProgressionManager::instance.Init();
    SpriteManager::instance.Init();
    KeyboardManager::keyboard.Init();
    MouseManagerManyMouse::mouse.Init(Point2<int>(), Box2<int>(0, 0, 1024, 768));
    files = new BenchSupport::MemoryFileManager;
    theFiles = files;
    files->files["Graphics/Vorn/Levels.json"] =
        R"({"LevelCount": 1, "ParentSpriteFile": "Sprites/World", "ParentTextureFile": "Vorn/Textures",
            "ParentDefFile": "Vorn/Def", "ParentMapFile": "Vorn/Map"})";
    files->files["Graphics/Vorn/Textures.json"] =
        R"({"Grass": "Pics/Grass", "Earth": "Pics/Earth",
            "Water": {"FrameCount": 4, "FrameDuration": 120, "Filename": "Pics/Water"}})";
    files->files["Graphics/Vorn/Def.json"] = R"({
      "WorldSizeInCubes": "60|40", "CubeSizeInUnits": "8|8", "FadeFromDistance": 200, "FadeToDistance": 600,
      "VornSpriteTemplates": [],
      "VornCubeTemplates": [
        {"Name": "CubeTemplate1", "Number": 1, "Textures": "Grass|NULL|Earth|Earth|Earth|NULL"},
        {"Name": "CubeTemplate2", "Number": 2, "Textures": "Water|NULL|Earth|Earth|Earth|NULL"}]})";
    files->files["Graphics/Vorn/Map.map"] = MapGet();
    files->files["Graphics/Pics/Grass.tex"] = TexFileGet(32, 90, 170, 70);
    files->files["Graphics/Pics/Earth.tex"] = TexFileGet(32, 140, 100, 60);
    for (int i = 1; i <= 4; ++i)
    {
        files->files["Graphics/Pics/Water/00" + std::to_string(i) + ".tex"] =
            TexFileGet(32, 40, 90, 180 + 10 * i);
    }
    world.Init();
}

void LevelLoadUnload(benchmark::State& state)
{
    SetUpOnce();
    for (auto _ : state)
    {
        bool loaded = world.LevelLoad(1);
        benchmark::DoNotOptimize(loaded);
        world.LevelDeinit();
    }
}
BENCHMARK(LevelLoadUnload)->Unit(benchmark::kMillisecond);

// The level loaded and the camera looking at it as a game would.
void LevelReady()
{
    SetUpOnce();
    if (world.cubes.SizeGet() == 0)
    {
        world.LevelLoad(1);
    }
    VornCamera::instance.LookAt(Point3<float>(240, 160, 480), Point3<float>(240, 0, 160));
    world.fadeCentre = VornCamera::instance.eye;
}

void UpdateFrame(benchmark::State& state)
{
    LevelReady();
    for (auto _ : state)
    {
        world.Update(16);
        world.UpdateTimeStep(16);
    }
}
BENCHMARK(UpdateFrame)->Unit(benchmark::kMicrosecond);

void DrawSubmission(benchmark::State& state)
{
    LevelReady();
    // Without the fade every face has the same colour: one uniform for the whole frame.
    const bool fade = state.range(0) != 0;
    world.fadeFromDistance = fade ? 200.0f : 0.0f;
    for (int i = 0; i < world.cubes.SizeGet(); ++i)
    {
        if (world.cubes[i])
        {
            world.cubes[i]->color = COLOR_RGBA8_WHITE;
        }
    }
    world.UpdateTimeStep(16);
    Screen& screen = Screen::instance;
    // The renderer builds its shaders on the first frames; those are not counted.
    for (int i = 0; i < 3; ++i)
    {
        screen.PreDraw();
        world.Draw();
        screen.PostDraw();
    }
    for (auto _ : state)
    {
        screen.PreDraw();
        world.Draw();
        state.PauseTiming();
        screen.PostDraw();
        state.ResumeTiming();
    }
    state.counters["polygons"] = screen.polygonCount;
}
BENCHMARK(DrawSubmission)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
} // namespace
