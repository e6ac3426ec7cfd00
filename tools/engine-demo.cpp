// engine-demo: opens the engine's window and draws a small scene through images (a backdrop read
// from an ".img" file, sprites cut from a PNG sheet), rectangles and lines; animated sprites from
// a sprite resource file, text in a baked bitmap font in every alignment and clipped, a particle
// effect and the full-screen fade. Escape or closing the window quits; F9 saves "Snap%04d.png" in
// the save folder.
//
//   engine-demo [--shot NAME [--frames N]]
//
// With --shot the demo runs in steady 16 ms steps, saves the view as NAME.png in the current
// folder after N frames (default 60) and ends (exit 0).
#include "EngineServices.h"
#include "FadeManager.h"
#include "FileManagerStdio.h"
#include "Font.h"
#include "FontManager.h"
#include "ImageManagerOpenGL.h"
#include "ImageOpenGL.h"
#include "KeyboardManager.h"
#include "Memory.h"
#include "ParticleEffect2D.h"
#include "Platform/Alert.h"
#include "Platform/Clock.h"
#include "Platform/PlatformEvents.h"
#include "Platform/Screen.h"
#include "Sprite.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

using namespace Velmora;

namespace
{
const int SPRITE_COUNT = 14;
const float CELL_SIZE = 64.0f;
// Handed to the screen through the parameters in main; the demo's own loop tests Escape only.
const int SCREENSHOT_KEY_CODE = 101;
const int ESCAPE_KEY_CODE = 53;

// The seed is fixed, so the sprites get the same sequence of numbers on every run.
uint32_t randomState = 2024u;
// Steps a linear congruential generator that wraps at 32 bits, then keeps the upper 24 bits, which
// a float holds exactly. The result is at least 0 and below 1: the first call leaves the state at
// 87935527, shifts it to 343498 and returns about 0.0205.
float Random01()
{
    randomState = randomState * 1664525u + 1013904223u;
    return (randomState >> 8) / 16777216.0f;
}

const char* const SPRITE_FILE = "Demo/SpriteAnimations";
// Sizes the name table in Init and the label table in AnimatedDraw as well as the sprites. Update
// addresses entries 2 and 3 by number, so the count can't drop below 4.
const int ANIMATED_COUNT = 4;
// The fade darkens the scene for a moment at this period, in milliseconds.
const unsigned FADE_PERIOD = 9000;

// The position is the middle of the cell in game pixels, the velocity is in pixels per second,
// rotation and spin are in degrees and degrees per second, and the phase is in radians.
struct Bouncer
{
    // Index into Demo::cells, 0 to 3. Cell 0 is drawn upright whatever its rotation.
    int cell;
    Point2<float> position;
    Point2<float> velocity;
    float rotation;
    float spin;
    float phase;
};

// Holds everything the scene shows. Update moves it by a step of time and Draw only reads the
// result, so a frame is one Update followed by one Draw. Draw uses the backdrop, sheet and font
// without testing them and may run only after Init has returned true.
class Demo
{
public:
    bool Init();
    void Deinit();
    void Update(unsigned milliseconds);
    void Draw();

private:
    void SpritesDraw();
    void PanelDraw();
    void AnimatedDraw();
    void TextDraw();

    ImageOpenGL* backdrop = nullptr;
    ImageOpenGL* sheet = nullptr;
    // Cut out of the sheet, so they are released before it. An entry may be null; SpritesDraw then
    // skips its sprites.
    ImageOpenGL* cells[4] = {};
    Bouncer sprites[SPRITE_COUNT];
    // Seconds added up by Update. The waves, pulses and scrolling are computed from it afresh each
    // frame, while the bouncing sprites move step by step.
    float time = 0.0f;
    // Sprites playing animations of the sprite resource file: a loop, a ping-pong, a queue of a
    // one-shot and a loop, and a loop turned and scaled.
    Velmora::Sprite animated[ANIMATED_COUNT];
    ParticleEffect2D sparks;
    Font* font = nullptr;
    // Milliseconds since the last darkening began, or since the start before the first one.
    unsigned fadeClock = 0;
};

// Needs theFiles set and the engine's services started. Only the two pictures and the font decide
// the result; on an early return, what was already loaded stays in the members for Deinit to
// release.
bool Demo::Init()
{
    ImageManagerOpenGL& images = ImageManagerOpenGL::instance;
    backdrop = images.Load("Demo/Backdrop", 0, nullptr, HEAP_DEFAULT, theFiles, HEAP_TEMP);
    sheet = images.Load("Demo/Sprites", 0, nullptr, HEAP_DEFAULT, theFiles, HEAP_TEMP);
    if (!backdrop || !sheet)
    {
        return false;
    }
    font = FontManager::instance.Load("Demo", theFiles);
    if (!font)
    {
        return false;
    }
    // The order matters: entry 2 is the one Update keeps requeuing, entry 3 the one it turns and
    // scales.
    const char* const animations[ANIMATED_COUNT] = {"Cycle", "PingPong", "Flash", "Cycle"};
    for (int i = 0; i < ANIMATED_COUNT; ++i)
    {
        animated[i].Init(SPRITE_FILE, animations[i]);
        animated[i].position = Point2<float>(110.0f + 130.0f * i, 150.0f);
    }
    animated[2].AnimationEnqueue("Cycle");
    sparks.Init("Demo/Sparks", theFiles, HEAP_DEFAULT, HEAP_TEMP);
    // The scene fades in from black.
    FadeManager::instance.Init();
    // The colour is set first because the fade starts from the current one.
    FadeManager::instance.ColorSet(COLOR_RGBA8_BLACK);
    FadeManager::instance.FadeToColor(COLOR_RGBA8_TRANSPARENT, 1500);
    // The cells lie side by side along the sheet's top, at x 0, 64, 128 and 192.
    for (int i = 0; i < 4; ++i)
    {
        // Each cell's top-left corner at the sub-image's origin.
        cells[i] = images.SubImageCreate(sheet, Box2<float>(i * CELL_SIZE, 0, CELL_SIZE, CELL_SIZE),
                                         Point2<float>(-i * CELL_SIZE, 0), HEAP_DEFAULT);
    }
    const Point2<int>& size = Screen::instance.gameSize;
    for (int i = 0; i < SPRITE_COUNT; ++i)
    {
        Bouncer& sprite = sprites[i];
        // Deals the cells out in turn: with 14 sprites, cells 0 and 1 get four each, cells 2 and 3
        // three.
        sprite.cell = i % 4;
        sprite.position =
            Point2<float>(80.0f + Random01() * (size.x - 160.0f), 80.0f + Random01() * (size.y - 260.0f));
        // A random direction with a separate speed of 90 up to 230 pixels per second, so the speed
        // doesn't depend on the direction.
        float angle = Random01() * 6.2831853f;
        float speed = 90.0f + Random01() * 140.0f;
        sprite.velocity = Point2<float>(std::cos(angle) * speed, std::sin(angle) * speed);
        sprite.rotation = Random01() * 360.0f;
        // From -120 up to 120 degrees per second, so some turn each way.
        sprite.spin = (Random01() - 0.5f) * 240.0f;
        sprite.phase = Random01() * 6.2831853f;
    }
    return true;
}

void Demo::Deinit()
{
    sparks.Deinit();
    for (Velmora::Sprite& sprite : animated)
    {
        sprite.Deinit();
    }
    if (font)
    {
        FontManager::instance.Unload(font);
        font = nullptr;
    }
    ImageManagerOpenGL& images = ImageManagerOpenGL::instance;
    // Taken by reference so that the null is written back into the member array.
    for (ImageOpenGL*& cell : cells)
    {
        if (cell)
        {
            images.Unload(cell);
            cell = nullptr;
        }
    }
    if (sheet)
    {
        images.Unload(sheet);
    }
    if (backdrop)
    {
        images.Unload(backdrop);
    }
    sheet = nullptr;
    backdrop = nullptr;
}

void Demo::Update(unsigned milliseconds)
{
    // The engine's objects take whole milliseconds; the demo's own motion uses seconds, 0.016 for
    // a 16 ms step.
    const float seconds = milliseconds / 1000.0f;
    time += seconds;

    // The queue: when the one-shot has played and the loop behind it taken its place, the
    // one-shot is set again with the loop queued behind it.
    for (Velmora::Sprite& sprite : animated)
    {
        sprite.Update(milliseconds);
    }
    // An empty queue alone would restart the one-shot as soon as the loop took over; the time test
    // holds that back until the sprite's time reads at least 1500.
    if (animated[2].animationQueue.EmptyCheck() && animated[2].time >= 1500)
    {
        animated[2].AnimationSet("Flash");
        animated[2].AnimationEnqueue("Cycle");
    }
    // A full turn every 4 seconds, wrapped: at 5 seconds 450 becomes 90.
    animated[3].rotation = std::fmod(time * 90.0f, 360.0f);
    // Runs from 0.55 to 1.05. The height takes 2 minus this, so the sprite grows taller as it
    // narrows.
    const float pulse = 0.8f + 0.25f * std::sin(time * 2.0f);
    animated[3].scale = Point2<float>(pulse, 2.0f - pulse);

    // The sparks circle the middle of the view.
    sparks.position =
        Point2<float>(512.0f + 170.0f * std::cos(time * 0.8f), 420.0f + 60.0f * std::sin(time * 1.6f));
    // The position is set before this call so that the update works with this frame's place. Its
    // height swings twice as fast as its x, which makes the path a figure of eight.
    sparks.Update(milliseconds);

    // Every period the fade darkens the view and clears it again.
    FadeManager& fade = FadeManager::instance;
    fade.Update(milliseconds);
    fadeClock += milliseconds;
    // A new darkening waits for a running fade to end. Once the view is dark, the clock is far
    // below the period and the alpha is not 0, so the other branch starts the clearing; when that
    // ends at alpha 0, neither branch acts until the next period.
    if (fadeClock >= FADE_PERIOD && !fade.fading)
    {
        fadeClock = 0;
        fade.FadeToColor(ColorRGBA8(0, 0, 0, 200), 700);
    }
    else if (!fade.fading && fade.ColorCurrentGet().alpha != 0)
    {
        fade.FadeToColor(COLOR_RGBA8_TRANSPARENT, 700);
    }

    const Point2<int>& size = Screen::instance.gameSize;
    // Positions are middles, so an unscaled, unturned cell touches the edge at this distance.
    const float half = CELL_SIZE * 0.5f;
    // The sprites bounce inside the view above the panel.
    const float floor = size.y - 150.0f;
    for (Bouncer& sprite : sprites)
    {
        sprite.position = sprite.position + sprite.velocity * seconds;
        sprite.rotation += sprite.spin * seconds;
        // Besides turning the velocity round, the sprite is put back on the limit. Left outside,
        // it could be turned round again on the next step and stick to the edge. At a width of
        // 1024, x stays within 32 to 992.
        if (sprite.position.x < half || sprite.position.x > size.x - half)
        {
            sprite.velocity.x = -sprite.velocity.x;
            sprite.position.x = sprite.position.x < half ? half : size.x - half;
        }
        if (sprite.position.y < half || sprite.position.y > floor - half)
        {
            sprite.velocity.y = -sprite.velocity.y;
            sprite.position.y = sprite.position.y < half ? half : floor - half;
        }
    }
}

void Demo::SpritesDraw()
{
    Screen& screen = Screen::instance;
    for (const Bouncer& sprite : sprites)
    {
        ImageOpenGL* image = cells[sprite.cell];
        if (!image)
        {
            continue;
        }
        float pulse = 1.0f + 0.18f * std::sin(time * 3.0f + sprite.phase);
        // Swings between 125 and 255, so the cast stays in range.
        unsigned char alpha =
            static_cast<unsigned char>(190.0f + 65.0f * std::sin(time * 1.7f + sprite.phase));
        screen.MatrixPush();
        // Moved, turned and scaled in this order, and drawn from minus half its size, the cell
        // grows and turns about its own middle. The push and pop keep one sprite's matrix from
        // reaching the next.
        screen.MatrixPreTranslate(Point3<float>(sprite.position.x, sprite.position.y, 0.0f));
        if (sprite.cell != 0)
        {
            screen.MatrixPreRotate(sprite.rotation);
        }
        screen.MatrixPreScale(Point3<float>(pulse, pulse, 1.0f));
        image->Draw(Point2<float>(-CELL_SIZE * 0.5f, -CELL_SIZE * 0.5f), ColorRGBA8(255, 255, 255, alpha),
                    0.0f);
        screen.MatrixPop();
    }
}

void Demo::PanelDraw()
{
    Screen& screen = Screen::instance;
    const Point2<int>& size = screen.gameSize;
    // Leaves 24 pixels free at the left, right and bottom of the view.
    const Box2<float> panel(24.0f, size.y - 128.0f, size.x - 48.0f, 104.0f);
    screen.RectangleFilledDraw(panel, ColorRGBA8(10, 8, 24, 170));
    screen.RectangleDraw(panel, ColorRGBA8(255, 200, 150, 220), 1.0f);

    // A bar graph on the left.
    for (int i = 0; i < 16; ++i)
    {
        // From 14 to 78 pixels, which with the 12 below the bars fits the panel's 104.
        float height = 14.0f + 64.0f * (0.5f + 0.5f * std::sin(time * 2.3f + i * 0.55f));
        Box2<float> bar(panel.x + 16.0f + i * 18.0f, panel.y + panel.height - 12.0f - height, 12.0f, height);
        // Reaches 240 at the last bar; more than 16 bars would soon pass 255.
        unsigned char green = static_cast<unsigned char>(120 + i * 8);
        screen.RectangleFilledDraw(bar, ColorRGBA8(255, green, 90, 230));
    }

    // A wave of line segments in the middle.
    const float left = panel.x + 330.0f;
    const float width = 360.0f;
    const float middle = panel.y + panel.height * 0.5f;
    // The line starts at mid-height whatever the time, so its left end stays still while the rest
    // waves.
    Point2<float> previous(left, middle);
    for (int i = 1; i <= 90; ++i)
    {
        float x = left + width * i / 90.0f;
        float y = middle + 34.0f * std::sin(time * 3.0f + i * 0.21f) * std::cos(time * 0.7f + i * 0.05f);
        Point2<float> point(x, y);
        screen.LineDraw(previous, point, ColorRGBA8(140, 220, 255, 255), 2.0f);
        previous = point;
    }

    // A strip of the sprite sheet seen through a moving window: clipped image drawing.
    const Box2<float> window(panel.x + panel.width - 250.0f, panel.y + 20.0f, 220.0f, CELL_SIZE);
    screen.RectangleDraw(
        Box2<float>(window.x - 2.0f, window.y - 2.0f, window.width + 4.0f, window.height + 4.0f),
        ColorRGBA8(255, 255, 255, 160), 1.0f);
    const float sheetWidth = CELL_SIZE * 4.0f;
    float offset = std::fmod(time * 60.0f, sheetWidth);
    // The visible part may wrap round the sheet's end: two clipped draws.
    float first = sheetWidth - offset < window.width ? sheetWidth - offset : window.width;
    // At 2 seconds the offset is 120, leaving 136 of the sheet's 256 pixels; the second draw fills
    // the other 84 of the window's 220 from the sheet's start. Up to an offset of 36 one draw is
    // enough.
    sheet->Draw(Box2<float>(offset, 0.0f, first, CELL_SIZE), Point2<float>(window.x, window.y),
                COLOR_RGBA8_WHITE, 0.0f);
    if (first < window.width)
    {
        sheet->Draw(Box2<float>(0.0f, 0.0f, window.width - first, CELL_SIZE),
                    Point2<float>(window.x + first, window.y), COLOR_RGBA8_WHITE, 0.0f);
    }
}

void Demo::AnimatedDraw()
{
    Screen& screen = Screen::instance;
    screen.RectangleFilledDraw(Box2<float>(30.0f, 90.0f, 520.0f, 150.0f), ColorRGBA8(10, 8, 24, 150));
    const char* const labels[ANIMATED_COUNT] = {"Loop", "Ping-pong", "Queue", "Turn, scale"};
    for (int i = 0; i < ANIMATED_COUNT; ++i)
    {
        animated[i].Draw();
        // The box's middle is at 110 + 130 * i, the x that Init gives the sprite.
        const Box2<float> label(45.0f + 130.0f * i, 210.0f, 130.0f, 24.0f);
        font->Draw(labels[i], label, Font::ALIGNMENT_HORIZONTAL_CENTER, false, COLOR_RGBA8_WHITE,
                   Point2<float>(0.7f, 0.7f), 0.0f);
    }
}

void Demo::TextDraw()
{
    Screen& screen = Screen::instance;
    font->Draw("Velmora engine demo", Box2<float>(0.0f, 10.0f, 1024.0f, 40.0f),
               Font::ALIGNMENT_HORIZONTAL_CENTER | Font::ALIGNMENT_VERTICAL_CENTER, true, COLOR_RGBA8_WHITE,
               Point2<float>(1.0f, 1.0f), 0.0f);

    // A line of text scrolling through a clip box.
    const Box2<float> ticker(300.0f, 52.0f, 424.0f, 30.0f);
    screen.RectangleFilledDraw(ticker, ColorRGBA8(10, 8, 24, 170));
    const char* message = "Bitmap text, clipped to its box while it scrolls by.  ";
    // Measured without a scale while the text is drawn at 0.8, so the copies stand further apart
    // than the added 20 pixels.
    const float width = font->OpaqueBoundsGet(message, true).width + 20.0f;
    // When the scroll wraps to 0, each copy takes the place its right-hand neighbour had reached,
    // so no jump shows.
    const float scroll = std::fmod(time * 80.0f, width);
    // At the far end of the scroll three copies still reach two widths past the start, which
    // covers the 424-pixel box for a width of 209 or more.
    for (int copy = 0; copy < 3; ++copy)
    {
        const Box2<float> line(ticker.x + 6.0f - scroll + copy * width, ticker.y, width, ticker.height);
        font->Draw(message, line, ticker, Font::ALIGNMENT_VERTICAL_CENTER, true,
                   ColorRGBA8(255, 255, 255, 230), Point2<float>(0.8f, 0.8f), 0.0f);
    }

    // Every alignment: left, centre, right by top, middle, bottom.
    const char* const names[9] = {"Top left", "Top",         "Top right", "Left",        "Middle",
                                  "Right",    "Bottom left", "Bottom",    "Bottom right"};
    // The sum of a column part (0, 1, 2 for left, centre, right) and a row part (0, 4, 8 for top,
    // middle, bottom), in the order of the names: "Right" is 2 + 4 = 6.
    const int alignments[9] = {0, 1, 2, 4, 5, 6, 8, 9, 10};
    const Box2<float> grid(600.0f, 90.0f, 400.0f, 240.0f);
    screen.RectangleFilledDraw(grid, ColorRGBA8(10, 8, 24, 150));
    for (int i = 0; i < 9; ++i)
    {
        // Column from the remainder, row from the quotient: entry 5 is in column 2, row 1, at x
        // 868, y 174.
        const Box2<float> cell(grid.x + 8.0f + (i % 3) * 130.0f, grid.y + 8.0f + (i / 3) * 76.0f, 124.0f,
                               70.0f);
        screen.RectangleDraw(cell, ColorRGBA8(255, 200, 150, 160), 1.0f);
        font->Draw(names[i], cell, alignments[i], false, COLOR_RGBA8_WHITE, Point2<float>(0.75f, 0.75f),
                   0.0f);
    }
}

// Painted from back to front; the fade comes last so that it covers the text and sparks too.
void Demo::Draw()
{
    backdrop->Draw(Point2<float>(0.0f, 0.0f), COLOR_RGBA8_WHITE, 0.0f);
    SpritesDraw();
    PanelDraw();
    AnimatedDraw();
    TextDraw();
    sparks.Draw();
    FadeManager::instance.Draw();
}

// The project's data folder.
const char* DataFolderGet()
{
    // The build must define this name as a string.
    return VELMORA_SOURCE_DATA_DIR;
}
} // namespace

int main(int argc, char** argv)
{
    const char* shot = nullptr;
    // 60 steps of 16 ms make 960 ms, so the default picture is taken during the opening 1500 ms
    // fade; 94 frames get past it.
    int shotFrames = 60;
    for (int i = 1; i < argc; ++i)
    {
        // An option that comes last without its value falls through to the usage text.
        if (!strcmp(argv[i], "--shot") && i + 1 < argc)
        {
            shot = argv[++i];
        }
        else if (!strcmp(argv[i], "--frames") && i + 1 < argc)
        {
            shotFrames = atoi(argv[++i]);
        }
        else
        {
            fprintf(stderr, "usage: engine-demo [--shot NAME [--frames N]]\n");
            return 2;
        }
    }
    QuibMemoryInit();
    AlertsStandardErrorKeep();
    Clock::instance.Init();
    FileManagerStdio gameFiles;
    gameFiles.Init(DataFolderGet());
    // Points at a local of main, so it is set before anything loads and cleared again before main
    // returns.
    theFiles = &gameFiles;
    FileManagerStdio saveFolder;
    char saveRoot[FileManagerStdio::FOLDER_PATH_SIZE];
    if (FileManagerStdio::PersistenceRootPathGet(saveRoot, sizeof(saveRoot)))
    {
        FileManagerStdio::PersistenceFileManagerInit(&saveFolder, saveRoot, "Velmora", "EngineDemo");
    }

    char here[FileManagerStdio::FOLDER_PATH_SIZE];
    FileManagerStdio shotFolder;
    if (shot && getcwd(here, sizeof(here)))
    {
        shotFolder.Init(here);
    }

    ScreenParameters parameters;
    parameters.fullScreen = false;
    parameters.aspectRatioCompensation = 1;
    // The sprites and panel follow this size, but the title, ticker, alignment grid and sparks use
    // fixed coordinates made for 1024 x 768.
    parameters.gameSize = Point2<int>(1024, 768);
    parameters.windowTitle = "Velmora engine demo";
    // A shot need not wait for the display: its time comes from the fixed steps, not from the
    // clock.
    parameters.vsync = shot == nullptr;
    parameters.screenshotKeyCode = SCREENSHOT_KEY_CODE;
    parameters.heapID = HEAP_DEFAULT;
    parameters.graphicsPath = "Graphics";
    EngineServices engine;
    engine.Start(EngineServices::WINDOW | EngineServices::KEYBOARD | EngineServices::PICTURES |
                     EngineServices::PARTICLES | EngineServices::FONTS,
                 &parameters);
    Screen& screen = Screen::instance;
    screen.ClearColorSet(COLOR_RGBA8_BLACK);

    Demo demo;
    int status = 0;
    if (!demo.Init())
    {
        fprintf(stderr, "engine-demo -- the demo's pictures or font are missing under \"%s\"\n",
                DataFolderGet());
        status = 1;
    }
    // After a failed Init the loop is skipped, but the shutdown below still runs.
    bool running = status == 0;
    while (running)
    {
        if (PlatformEventsPump())
        {
            break;
        }
        // A shot carries on without focus, so it can finish behind other windows.
        if (screen.osFocusCount <= 0 && !shot)
        {
            // Without focus nothing runs; wait for the window system instead of spinning.
            PlatformEventsWait(100);
            continue;
        }
        // Both are brought up to date before the key test and the loop duration are read.
        Clock::instance.Update();
        KeyboardManager::instance.Update();
        if (KeyboardManager::keyboard.KeyJustPressed(ESCAPE_KEY_CODE))
        {
            break;
        }
        demo.Update(shot ? 16u : Clock::instance.LoopDurationGet());
        screen.PreDraw();
        demo.Draw();
        // The counter moves only in a shot. With 60 it reaches 0 on the 60th frame, after that
        // frame is drawn.
        if (shot && --shotFrames <= 0)
        {
            screen.ScreenshotSave(shot, &shotFolder);
            // Called here too, so that the last frame's PreDraw also gets its PostDraw.
            screen.PostDraw();
            break;
        }
        screen.PostDraw();
    }

    // Comes before the engine stops because it hands images and the font back to their managers.
    demo.Deinit();
    engine.Stop();
    theFilesPersistence = nullptr;
    theFiles = nullptr;
    return status;
}
