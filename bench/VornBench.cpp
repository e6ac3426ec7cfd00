// The world layer: loading and unloading a 60x40 level of 2,000 textured cubes from memory, and
// per frame the world's update (input step included) and the CPU time of submitting its draw
// calls; then the same level with 300 world sprites casting shadows and 5 particle effects.
// Needs a display (run under scripts/with-xvfb.sh).
#include "BenchDisplaySupport.h"
#include "BenchSupport.h"
#include "Bitmap.h"
#include "BitmapLoaderPNG.h"
#include "BitmapManagerDefault.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "KeyboardManager.h"
#include "Platform/Screen.h"
#include "LittleEndian.h"
#include "MouseManagerManyMouse.h"
#include "Vorn/VornCamera.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornParticleEffect.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <zlib.h>

#include <cstring>
#include <string>

using namespace Velmora;

namespace
{
// The sizes repeat the "60|40" of WorldSizeInCubes in Def.json below, so both must change
// together. 60 * 40 gives 2400 cells, of which CUBES fills 2000 and leaves 400 empty.
const int COLUMNS = 60;
const int ROWS = 40;
const int CUBES = 2000;
const int SPRITES = 300;
const int EFFECTS = 5;

// A ".tex" file: the payload's size, then the payload as raw deflate.
std::string TexFileGet(int size, unsigned char red, unsigned char green, unsigned char blue)
{
    std::string payload;
    // The payload opens with three 32-bit words, format, width and height, and the RGBA bytes
    // follow row by row.
    LittleEndian32Append(&payload, Bitmap::RGBA8);
    LittleEndian32Append(&payload, static_cast<uint32_t>(size));
    LittleEndian32Append(&payload, static_cast<uint32_t>(size));
    for (int i = 0; i < size * size; ++i)
    {
        // A one-texel checkerboard: with size 32, texel 0 gets 200, texel 1 gets 255 and texel 32,
        // which starts the next row, gets 255. A red of 90 thus becomes 70 or 90.
        const unsigned char shade = static_cast<unsigned char>((i / size + i % size) % 2 ? 255 : 200);
        payload += static_cast<char>(red * shade / 255);
        payload += static_cast<char>(green * shade / 255);
        payload += static_cast<char>(blue * shade / 255);
        payload += static_cast<char>(255);
    }
    z_stream stream;
    memset(&stream, 0, sizeof(stream));
    // The negative window size makes zlib write raw deflate, without its header and checksum.
    deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    // deflateBound covers the worst case, so the single deflate call with Z_FINISH can end the
    // stream without a loop. The buffer is cut to total_out afterwards.
    std::string compressed(deflateBound(&stream, payload.size()) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(&payload[0]);
    stream.avail_in = static_cast<uInt>(payload.size());
    stream.next_out = reinterpret_cast<Bytef*>(&compressed[0]);
    stream.avail_out = static_cast<uInt>(compressed.size());
    deflate(&stream, Z_FINISH);
    compressed.resize(stream.total_out);
    deflateEnd(&stream);
    std::string file;
    // The size written in front is the uncompressed one, 12 + 32 * 32 * 4 = 4108 for a 32-texel
    // picture.
    LittleEndian32Append(&file, static_cast<uint32_t>(payload.size()));
    return file + compressed;
}

// The ".map" of a 60x40 world whose first 2,000 cells hold cubes of varied heights, with
// spriteCount sprites of template 5 spread over it.
std::string MapGet(int spriteCount = 0)
{
    std::string map;
    LittleEndian32Append(&map, 0);
    LittleEndian32Append(&map, 8);
    LittleEndian32Append(&map, static_cast<uint32_t>(spriteCount));
    for (int i = 0; i < spriteCount; ++i)
    {
        LittleEndian32Append(&map, 5);
        // Rows of 20 sprites, 24 units apart in x and 16 in z. The last of 300 (i = 299) stands at
        // x = 460, z = 228, inside the world of 480 by 320 units.
        LittleEndianFloatAppend(&map, 4.0f + (i % 20) * 24.0f);
        LittleEndianFloatAppend(&map, 30.0f);
        LittleEndianFloatAppend(&map, 4.0f + (i / 20) * 16.0f);
        // Eight zero bytes fill up the record, which takes 24 bytes per sprite.
        map.append(8, '\0');
    }
    LittleEndian32Append(&map, ROWS);
    LittleEndian32Append(&map, COLUMNS);
    for (int i = 0; i < COLUMNS * ROWS; ++i)
    {
        // The heights cycle through 8, 16, 24, 12 and 20 as i goes from 0 to 4, so neighbours in a
        // row differ.
        const int height = 8 + (i * 7 % 5) * 4;
        // The numbers 1 and 2 alternate and must match the cube templates in Def.json; 0 marks an
        // empty cell.
        LittleEndian32Append(&map, i < CUBES ? 1 + i % 2 : 0);
        // The first four corners carry the height and the last four 0. Empty cells get their eight
        // values too, as the records have a fixed length.
        for (int corner = 0; corner < 8; ++corner)
        {
            LittleEndian32Append(&map, static_cast<uint32_t>(corner < 4 ? height : 0));
        }
    }
    return map;
}

// Null until SetUpOnce has run, which also makes it the mark that the set-up is done. It stays
// allocated for the whole process because theFiles points to it.
BenchSupport::MemoryFileManager* files = nullptr;

// A PNG picture of one colour with a soft round edge.
void PngSet(const std::string& name, int size, unsigned char red, unsigned char green, unsigned char blue)
{
    Bitmap* bitmap = BitmapManagerDefault::instance.BitmapCreate(Bitmap::RGBA8, HEAP_DEFAULT);
    bitmap->Allocate(Point2<int>(size, size), Bitmap::RGBA8, theAllocatorDefault);
    unsigned char* pixels = static_cast<unsigned char*>(bitmap->DataGet());
    for (int i = 0; i < size * size; ++i)
    {
        // Half a pixel is added to measure from pixel centres, which keeps the disc symmetric: for
        // size 16, dx runs from -7.5 to 7.5. Alpha is either 255 or 0.
        const float dx = (i % size) - size / 2.0f + 0.5f;
        const float dy = (i / size) - size / 2.0f + 0.5f;
        const bool inside = dx * dx + dy * dy <= size * size / 4.0f;
        unsigned char* p = pixels + i * 4;
        p[0] = red;
        p[1] = green;
        p[2] = blue;
        p[3] = inside ? 255 : 0;
    }
    BenchSupport::MemoryFile file(&files->files[name]);
    BitmapLoaderPNG::instance.Save(bitmap, &file, HEAP_TEMP);
    BitmapManagerDefault::instance.Unload(bitmap);
}

VornManagerOpenGL& world = VornManagerOpenGL::instance;

void SetUpOnce()
{
    // The library may call a benchmark function several times to settle its iteration count, and
    // each call comes through here.
    if (files)
    {
        return;
    }
    BenchSupport::DisplayStart("VornBench", EngineServices::PICTURES | EngineServices::PARTICLES);
    KeyboardManager::keyboard.Init();
    MouseManagerManyMouse::mouse.Init(Point2<int>(), Box2<int>(0, 0, 1024, 768));
    files = new BenchSupport::MemoryFileManager;
    // Set before world.Init, so that reads through theFiles find the pictures and levels made here
    // and no disk time enters the results.
    theFiles = files;
    // Level 1 names nothing of its own and rests on the parent files. Level 2 adds Def2, which
    // defines the sprite template 5 that the records of Map2 refer to.
    files->files["Graphics/Vorn/Levels.json"] =
        R"({"LevelCount": 2, "ParentSpriteFile": "Sprites/World", "ParentTextureFile": "Vorn/Textures",
            "ParentDefFile": "Vorn/Def", "ParentMapFile": "Vorn/Map",
            "Levels": [{}, {"ChildDef": "Vorn/Def2", "ChildMap": "Vorn/Map2"}]})";
    files->files["Graphics/Vorn/Def2.json"] = R"({"ShadowTexture": "Pics/Shadow",
      "VornSpriteTemplates": [{"Name": "Bug", "Number": 5, "Sprite": "Bug", "Width": 12, "Height": 12,
                               "Transparency": 100, "Shadow": true}]})";
    files->files["Graphics/Vorn/Map2.map"] = MapGet(SPRITES);
    files->files["Graphics/Sprites/World.json"] = R"({"Bug": "Pics/Bug", "Dot": "Pics/Dot"})";
    files->files["Graphics/Effects/Sparks.json"] =
        R"([{"ParticleCountMax": 40, "EmissionFrequency": 100, "LifeDuration": 400,
             "SpriteResourceFilename": "Sprites/World", "Animation": "Dot", "LinearSpeedMin": 20,
             "LinearSpeedMax": 60, "LinearVelocityAngleDeviation": 180}])";
    PngSet("Graphics/Pics/Bug.png", 16, 200, 60, 40);
    PngSet("Graphics/Pics/Dot.png", 4, 255, 240, 160);
    PngSet("Graphics/Pics/Shadow.png", 16, 0, 0, 0);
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
    // The file names 001 to 004 match the FrameCount of 4 in Textures.json; the blue rises from
    // 190 to 220, within a byte.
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
        // Load and unload are timed together, and the unload lets the next round start from an
        // empty world.
        bool loaded = world.LevelLoad(1);
        benchmark::DoNotOptimize(loaded);
        world.LevelDeinit();
    }
}
BENCHMARK(LevelLoadUnload)->Unit(benchmark::kMillisecond);

// The level loaded and the camera looking at it as a game would.
void LevelReady(int level = 1)
{
    SetUpOnce();
    // A level that is still loaded is reused, along with whatever an earlier benchmark changed in
    // it; LevelLoadUnload leaves none behind.
    if (world.cubes.SizeGet() == 0 || world.currentLevel != level)
    {
        world.LevelLoad(level);
    }
    // Effects are added only when there are none, so repeated calls do not pile them up beyond
    // EFFECTS.
    if (level == 2 && world.particleEffects.SizeGet() == 0)
    {
        JSONParser parser;
        JSONValue* effect =
            parser.GraphicsPathLoad("Effects/Sparks", files, HEAP_DEFAULT, HEAP_TEMP, nullptr, 0);
        for (int i = 0; i < EFFECTS; ++i)
        {
            world.ParticleAdd(effect, Point3<float>(60.0f + i * 80.0f, 40.0f, 120.0f), 0)
                ->deleteWhenFinished = false;
        }
        // The parsed description is freed while the effects live on, which holds only as long as
        // they keep no pointer into it.
        effect->Deinit();
        delete effect;
    }
    // The camera looks at the middle of the 480 by 320 world from about 358 units away, between
    // the fade distances 200 and 600 of Def.json.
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
    // Set in both cases, because the level is shared between runs and would keep the value of the
    // previous one.
    world.fadeFromDistance = fade ? 200.0f : 0.0f;
    for (int i = 0; i < world.cubes.SizeGet(); ++i)
    {
        // The array can hold null entries, so each is checked.
        if (world.cubes[i])
        {
            world.cubes[i]->color = COLOR_RGBA8_WHITE;
        }
    }
    // The timed loop does not update the world, so this one step has to take in the changed fade;
    // all the frames then draw the same state.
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
        // PostDraw is kept out of the time, which leaves PreDraw and the submission in Draw.
        state.PauseTiming();
        screen.PostDraw();
        state.ResumeTiming();
    }
    state.counters["polygons"] = screen.polygonCount;
}
BENCHMARK(DrawSubmission)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
void SpritesUpdateFrame(benchmark::State& state)
{
    LevelReady(2);
    for (auto _ : state)
    {
        world.Update(16);
        world.UpdateTimeStep(16);
    }
    // Read after the loop, the counts show whether the load of 300 sprites and 5 effects was
    // really there.
    state.counters["sprites"] = world.sprites.SizeGet();
    state.counters["effects"] = world.particleEffects.SizeGet();
}
BENCHMARK(SpritesUpdateFrame)->Unit(benchmark::kMicrosecond);

void SpritesDrawSubmission(benchmark::State& state)
{
    LevelReady(2);
    world.fadeFromDistance = 0.0f;
    Screen& screen = Screen::instance;
    for (int i = 0; i < 3; ++i)
    {
        // Unlike in DrawSubmission, the warm-up also steps the world, 3 * 16 = 48 ms per call, so
        // the effects have run before the timed frames draw them standing still.
        world.UpdateTimeStep(16);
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
BENCHMARK(SpritesDrawSubmission)->Unit(benchmark::kMillisecond);
} // namespace
