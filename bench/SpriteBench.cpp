// CPU time per frame to update and draw 1,000 animated sprites, 5,000 particles of an effect,
// and a 1024x768 screen of bitmap text; the updates alone are measured too. Drawing needs a
// display (run under scripts/with-xvfb.sh); the wait for the device at the end of each frame is
// left out of the drawn figures.
#include "BenchDisplaySupport.h"
#include "BenchSupport.h"
#include "Bitmap.h"
#include "BitmapLoaderPNG.h"
#include "BitmapManagerDefault.h"
#include "File.h"
#include "FileManager.h"
#include "Font.h"
#include "FontManager.h"
#include "GraphicsPathManager.h"
#include "ImageManagerOpenGL.h"
#include "Platform/Screen.h"
#include "ParticleEffect2D.h"
#include "Sprite.h"
#include "TextureManagerOpenGL.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace Velmora;

namespace
{
// The PNG bytes of an RGBA picture in which fill(x, y) gives each pixel.
template <class Fill>
std::string Picture(int width, int height, Fill fill)
{
    // The picture is built in a bitmap and saved as PNG into a string, so the engine later loads
    // it from the memory files like a picture on disk.
    Bitmap* bitmap = BitmapManagerDefault::instance.BitmapCreate(Bitmap::RGBA8, HEAP_DEFAULT);
    bitmap->Allocate(Point2<int>(width, height), Bitmap::RGBA8, theAllocatorDefault);
    ColorRGBA8* pixels = static_cast<ColorRGBA8*>(bitmap->DataGet());
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // Pixels are stored row by row from the top without gaps, so fill must accept x from 0
            // to width - 1 and y from 0 to height - 1.
            pixels[y * width + x] = fill(x, y);
        }
    }
    std::string bytes;
    BenchSupport::MemoryFile file(&bytes);
    BitmapLoaderPNG::instance.Save(bitmap, &file, HEAP_TEMP);
    // Released only after Save has read the pixels; the returned string is independent of the
    // bitmap.
    BitmapManagerDefault::instance.Unload(bitmap);
    return bytes;
}

// Also the mark that the setup is done: null until SetUpOnce has run, then kept for the rest of
// the process.
BenchSupport::MemoryFileManager* files = nullptr;
Font* font = nullptr;

// The screen, the managers, a sprite sheet, a particle effect and a font, made once.
void SetUpOnce()
{
    // Each benchmark calls this first, so any one of them can be run alone and the display is
    // still started once.
    if (files)
    {
        return;
    }
    // The engine must be up before Picture below uses its bitmap manager and allocator.
    BenchSupport::DisplayStart("SpriteBench",
                               EngineServices::PICTURES | EngineServices::PARTICLES | EngineServices::FONTS);
    files = new BenchSupport::MemoryFileManager;
    // Sprite::Init in SpritesMake is given no file manager, unlike the effect and the font, so the
    // global one is pointed at the memory files too.
    theFiles = files;

    // Four 32x32 cells of shaded discs, and a small soft dot.
    files->files["Graphics/Pics/Sheet.png"] =
        Picture(128, 32,
                [](int x, int y)
                {
                    const int cx = x % 32 - 16;
                    const int cy = y - 16;
                    // Squared distance from the cell's centre. Under 225 is a disc of radius 15,
                    // which leaves a clear rim in the 32-pixel cell. Red tells the cells apart
                    // (60, 120, 180, 240), and blue falls from 255 at the centre but stays above
                    // 30, so nothing wraps.
                    const int d = cx * cx + cy * cy;
                    return d < 225
                               ? ColorRGBA8(static_cast<unsigned char>(60 * (x / 32) + 60), 200, 255 - d, 255)
                               : ColorRGBA8(0, 0, 0, 0);
                });
    files->files["Graphics/Pics/Dot.png"] =
        Picture(8, 8,
                [](int x, int y)
                {
                    // Alpha is 255 at (4, 4) and falls by 15 per unit of d, to 60 at d = 13; from
                    // 16 on the dot is clear, before the product could pass 255.
                    const int d = (x - 4) * (x - 4) + (y - 4) * (y - 4);
                    return ColorRGBA8(255, 255, 255, static_cast<unsigned char>(d < 16 ? 255 - d * 15 : 0));
                });
    // The file names inside must match the pictures stored above. Spin runs through its four
    // frames in 4 * 50 = 200 ms.
    files->files["Graphics/Sprites/Bench.json"] =
        R"({"Spin": {"Filename": "Pics/Sheet", "FrameSize": "32|32", "FrameCount": 4, "FrameDuration": 50,
             "Origin": "Center"},
            "Dot": {"Filename": "Pics/Dot", "Origin": "4|4"}})";
    // 5,000 particles alive: 2,500 a second living two seconds.
    files->files["Graphics/Effects/Bench.json"] =
        R"([{"ParticleCountMax": 5000, "EmissionFrequency": 2500, "EmitterType": "BoxFilled",
             "EmissionBox": "0|0|1024|768", "SpriteResourceFilename": "Sprites/Bench", "Animation": "Dot",
             "LinearSpeedMin": 10, "LinearSpeedMax": 60, "LinearVelocityAngleMin": 0,
             "LinearVelocityAngleMax": 360, "AngularVelocity": 90, "LifeDuration": 2000,
             "PreSimulateDuration": 2100,
             "Modifiers": [{"Type": "ColorLinear", "ColorBegin": "255|255|255|255", "ColorEnd": "255|64|0|0"},
                           {"Type": "ScaleLinear", "ScaleBegin": "1|1", "ScaleEnd": "2|2"}]}])";

    // Printable ASCII in cells of 8x12, each glyph a block whose size depends on the character.
    std::string lines[6];
    // 128x72 holds 16 columns and 6 rows of cells, the same layout as the six lines of characters
    // in the font's document.
    files->files["Graphics/Fonts/Bench.png"] =
        Picture(128, 72,
                [](int x, int y)
                {
                    // The character whose cell holds the pixel: x = 8, y = 12 is row 1, column 1,
                    // so 32 + 16 + 1 = 49, the digit 1.
                    const int code = 32 + (y / 12) * 16 + x / 8;
                    // From 3 to 7 pixels wide, so at least one clear column parts neighbouring
                    // cells. The letter A (65) gets width 3 and top 4, a block of 3x6 ending at
                    // row 10, the ascent.
                    const int width = 3 + code % 5;
                    const int top = 2 + code % 3;
                    return (x % 8) < width && (y % 12) >= top && (y % 12) < 10 ? COLOR_RGBA8_WHITE
                                                                               : ColorRGBA8(0, 0, 0, 0);
                });
    std::string document = R"({"Width": 8, "Height": 12, "Ascent": 10, "LineSpacing": 14,
        "CharacterSpacing": 1, "BlankSpaceWidth": 4, "Bitmaps": [{"Name": "Bench", "Lines": [)";
    for (int row = 0; row < 6; ++row)
    {
        std::string line;
        for (int column = 0; column < 16; ++column)
        {
            const char c = static_cast<char>(32 + row * 16 + column);
            // The last cell would be code 127, a control character, so the sixth line has 15
            // characters.
            if (c == 127)
            {
                continue;
            }
            // Quote and backslash would end or corrupt the JSON string unless escaped.
            if (c == '"' || c == '\\')
            {
                line += '\\';
            }
            line += c;
        }
        // Each line becomes a quoted string, with a comma before all but the first.
        document += (row ? ", \"" : "\"") + line + "\"";
    }
    document += "]}]}";
    files->files["Graphics/Fonts/Bench.json"] = document;
    // Loaded last, when both the picture and the document are in the memory files.
    font = FontManager::instance.Load("Bench", files);
}

// Ends a frame outside the measured time.
void FrameEnd(benchmark::State& state)
{
    // PostDraw holds the wait for the device, which would otherwise swamp the CPU figure.
    state.PauseTiming();
    Screen::instance.PostDraw();
    state.ResumeTiming();
}

// Gives count sprites that the caller must hand to SpritesFree. All values derive from the index,
// so every run has the same scene.
std::vector<Sprite*> SpritesMake(int count)
{
    std::vector<Sprite*> sprites;
    for (int i = 0; i < count; ++i)
    {
        Sprite* sprite = new Sprite;
        sprite->Init("Sprites/Bench", "Spin");
        // The steps wrap round the screen: sprite 30 lands at 1110 % 1024 = 86 and 1590 % 768 =
        // 54.
        sprite->position =
            Point2<float>(static_cast<float>((i * 37) % 1024), static_cast<float>((i * 53) % 768));
        // Odd sprites are rotated and every third is enlarged, so the drawing meets plain and
        // transformed sprites alike.
        sprite->rotation = (i & 1) ? static_cast<float>(i % 360) : 0.0f;
        sprite->scale = (i % 3) == 0 ? Point2<float>(1.5f, 1.5f) : Point2<float>(1, 1);
        // Starts the sprites at different points of the animation, so their frame changes don't
        // all fall in the same measured frame.
        sprite->Update(static_cast<unsigned>(i * 7));
        sprites.push_back(sprite);
    }
    return sprites;
}

// Deinit comes before delete. The vector keeps its old pointers, so it must not be used
// afterwards.
void SpritesFree(std::vector<Sprite*>& sprites)
{
    for (Sprite* sprite : sprites)
    {
        sprite->Deinit();
        delete sprite;
    }
}

void BM_SpritesUpdate(benchmark::State& state)
{
    SetUpOnce();
    std::vector<Sprite*> sprites = SpritesMake(1000);
    for (auto _ : state)
    {
        for (Sprite* sprite : sprites)
        {
            sprite->Update(16);
        }
    }
    SpritesFree(sprites);
}

void BM_SpritesUpdateDraw(benchmark::State& state)
{
    SetUpOnce();
    std::vector<Sprite*> sprites = SpritesMake(1000);
    Screen& screen = Screen::instance;
    for (auto _ : state)
    {
        // Drawing has to lie between PreDraw and the PostDraw in FrameEnd.
        screen.PreDraw();
        for (Sprite* sprite : sprites)
        {
            sprite->Update(16);
            sprite->Draw();
        }
        FrameEnd(state);
    }
    state.counters["polygons"] = screen.polygonCount;
    SpritesFree(sprites);
}

// Common body of both particle benchmarks. Without draw the screen is left alone and only the
// update and the count are timed.
void ParticleFrames(benchmark::State& state, bool draw)
{
    SetUpOnce();
    ParticleEffect2D effect;
    // The effect pre-simulates 2100 ms, longer than a particle's life of 2000 ms, so the measured
    // frames start with the full crowd rather than a growing one.
    effect.Init("Effects/Bench", files, HEAP_DEFAULT, HEAP_TEMP);
    Screen& screen = Screen::instance;
    int live = 0;
    for (auto _ : state)
    {
        if (draw)
        {
            screen.PreDraw();
        }
        effect.Update(16);
        // Overwritten in each frame, so the counter shows the particles alive in the last one.
        live = effect.ParticlesActiveCountGet();
        if (draw)
        {
            effect.Draw();
            FrameEnd(state);
        }
    }
    state.counters["particles"] = live;
    effect.Deinit();
}

void BM_ParticlesUpdate(benchmark::State& state)
{
    ParticleFrames(state, false);
}

void BM_ParticlesUpdateDraw(benchmark::State& state)
{
    ParticleFrames(state, true);
}

// 54 lines of 110 characters filling 1024x768.
void BM_TextScreen(benchmark::State& state)
{
    SetUpOnce();
    std::vector<std::string> lines;
    for (int i = 0; i < 54; ++i)
    {
        std::string line;
        for (int j = 0; j < 110; ++j)
        {
            // Codes run from 33 to 126, leaving out the space, so each of the 54 * 110 = 5940
            // characters has a glyph to draw. The first line begins with codes 33, 46 and 59.
            line += static_cast<char>(33 + (i * 7 + j * 13) % 94);
        }
        lines.push_back(line);
    }
    Screen& screen = Screen::instance;
    int characters = 0;
    for (auto _ : state)
    {
        screen.PreDraw();
        for (int i = 0; i < 54; ++i)
        {
            // Lines are 14 apart, the font's LineSpacing; the last is placed at 12 + 14 * 53 =
            // 754, still within 768.
            font->Draw(lines[i].c_str(), Point2<float>(2, 12 + 14.0f * i), COLOR_RGBA8_WHITE,
                       Point2<float>(1, 1), 0.0f);
        }
        // Each glyph is a quad of two triangles. The count is taken before FrameEnd closes the
        // frame.
        characters = screen.polygonCount / 2;
        FrameEnd(state);
    }
    state.counters["glyphs"] = characters;
}
} // namespace

BENCHMARK(BM_SpritesUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpritesUpdateDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParticlesUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParticlesUpdateDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextScreen)->Unit(benchmark::kMicrosecond);
