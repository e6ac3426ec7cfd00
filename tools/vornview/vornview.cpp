// vornview: shows one level of a game's data set the way the game's world draws it, with its
// sprites, shadows, effects and scrolling background, for level authors.
//
//   vornview ROOT LEVEL [--shot NAME] [--frames N] [--eye X|Y|Z --target X|Y|Z]
//            [--sprite NUMBER X|Y|Z]... [--layer NAME]...
//
// ROOT is the game's data folder (holding "Graphics/..."), LEVEL the level's number in
// "Vorn/Levels". --eye and --target place the camera (a game's own view); each --sprite adds a
// world sprite of that template Number at that point, and each --layer pushes that GUI layer
// over the world, so that a game's screen can be previewed without the game. The arrow keys move the camera
// over the world, Page Up / Page Down raise and lower it, dragging with the left mouse button pans and the
// wheel zooms. F9 saves "Snap%04d.png" in the current folder; Escape or closing the window quits. With --shot
// the view is saved as NAME.png after N frames (default 3) and the program ends (exit 0), which is how the
// tests draw a level. NAME is a path, absolute or from the current folder; a view that cannot be
// saved there ends the program with exit 1.
#include "Platform/Clock.h"
#include "Debug.h"
#include "EngineServices.h"
#include "FileManagerStdio.h"
#include "GUI/GUIManager.h"
#include "KeyboardManager.h"
#include "Platform/PlatformEvents.h"
#include "Platform/Screen.h"
#include "Memory.h"
#include "MouseManagerManyMouse.h"
#include "Platform/Alert.h"
#include "Vorn/VornCamera.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Velmora;

namespace
{
const int KEY_LEFT = 123;
const int KEY_RIGHT = 124;
const int KEY_DOWN = 125;
const int KEY_UP = 126;
const int KEY_PAGE_UP = 116;
const int KEY_PAGE_DOWN = 121;
const int KEY_ESCAPE = 53;
const int KEY_F9 = 101;
// Camera speed in world units per second.
const float CAMERA_SPEED = 160.0f;

struct SpriteOption
{
    int number;
    Point3<float> position;
};

struct Options
{
    const char* root = nullptr;
    int level = 0;
    const char* shot = nullptr;
    // The --shot path split into its folder and the name before ".png".
    std::string shotFolder;
    std::string shotName;
    int frames = 3;
    bool camera = false;
    Point3<float> eye;
    Point3<float> target;
    std::vector<SpriteOption> sprites;
    std::vector<const char*> layers;
};

// "X|Y|Z" into point; false when it is not three numbers.
bool PointRead(const char* text, Point3<float>* point)
{
    return sscanf(text, "%f|%f|%f", &point->x, &point->y, &point->z) == 3;
}

bool OptionsRead(int argc, char** argv, Options* options)
{
    int positional = 0;
    for (int i = 1; i < argc; ++i)
    {
        if (!strcmp(argv[i], "--shot") && i + 1 < argc)
        {
            options->shot = argv[++i];
        }
        else if (!strcmp(argv[i], "--frames") && i + 1 < argc)
        {
            options->frames = atoi(argv[++i]);
        }
        else if (!strcmp(argv[i], "--eye") && i + 1 < argc)
        {
            options->camera = true;
            if (!PointRead(argv[++i], &options->eye))
            {
                return false;
            }
        }
        else if (!strcmp(argv[i], "--target") && i + 1 < argc)
        {
            options->camera = true;
            if (!PointRead(argv[++i], &options->target))
            {
                return false;
            }
        }
        else if (!strcmp(argv[i], "--sprite") && i + 2 < argc)
        {
            SpriteOption sprite;
            sprite.number = atoi(argv[++i]);
            if (!PointRead(argv[++i], &sprite.position))
            {
                return false;
            }
            options->sprites.push_back(sprite);
        }
        else if (!strcmp(argv[i], "--layer") && i + 1 < argc)
        {
            options->layers.push_back(argv[++i]);
        }
        else if (positional == 0)
        {
            options->root = argv[i];
            ++positional;
        }
        else if (positional == 1)
        {
            options->level = atoi(argv[i]);
            ++positional;
        }
        else
        {
            return false;
        }
    }
    return positional == 2 && options->level >= 1 && options->frames >= 1;
}

// The folder and name of the --shot path, a relative one taken from the folder here.
void ShotPathSplit(const char* here, Options* options)
{
    std::string path = options->shot;
    if (path[0] != '/')
    {
        path = std::string(here) + "/" + path;
    }
    const size_t slash = path.rfind('/');
    options->shotFolder = path.substr(0, slash == 0 ? 1 : slash);
    options->shotName = path.substr(slash + 1);
}

// Saves the view where --shot says; false (after a message) when no picture was written there.
bool ShotSave(const Options& options)
{
    const std::string path = options.shotFolder + "/" + options.shotName + ".png";
    remove(path.c_str());
    FileManagerStdio folder;
    if (!options.shotName.empty() && folder.Init(options.shotFolder.c_str()))
    {
        Screen::instance.ScreenshotSave(options.shotName.c_str(), &folder);
    }
    if (access(path.c_str(), F_OK) != 0)
    {
        fprintf(stderr, "vornview: cannot save the view as %s\n", path.c_str());
        return false;
    }
    return true;
}

// The camera: a target on the ground and the eye's offset from it.
class Viewer
{
public:
    void Init(const Options& options);
    void Update(unsigned dt);

    Point3<float> target;
    Point3<float> offset;
};

void Viewer::Init(const Options& options)
{
    if (options.camera)
    {
        target = options.target;
        offset = options.eye - options.target;
        return;
    }
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    const float width = world.worldSizeInCubes.x * world.cubeSizeInUnits.x;
    const float depth = world.worldSizeInCubes.y * world.cubeSizeInUnits.y;
    const float extent = width > depth ? width : depth;
    target = Point3<float>(width * 0.5f, 0.0f, depth * 0.55f);
    offset = Point3<float>(0.0f, extent * 0.55f, extent * 0.9f);
}

// The --sprite options as world sprites; false (after a message) for an unknown Number.
bool SpritesAdd(const Options& options)
{
    for (const SpriteOption& option : options.sprites)
    {
        VornSprite* sprite = VornManagerOpenGL::instance.SpriteAdd(option.number);
        if (!sprite)
        {
            fprintf(stderr, "vornview: no sprite template %d\n", option.number);
            return false;
        }
        sprite->position.x = option.position.x;
        sprite->position.y = option.position.y;
        sprite->depth = option.position.z;
    }
    return true;
}

// The --layer options pushed in order; false (after a message) for a layer that cannot be.
bool LayersPush(const Options& options)
{
    for (const char* layer : options.layers)
    {
        if (!GUIManager::instance.Push(layer, nullptr, nullptr))
        {
            fprintf(stderr, "vornview: layer %s cannot be pushed\n", layer);
            return false;
        }
    }
    return true;
}

void Viewer::Update(unsigned dt)
{
    const KeyboardCommon& keyboard = KeyboardManager::keyboard;
    const float step = CAMERA_SPEED * static_cast<float>(dt) / 1000.0f;
    target.x +=
        (keyboard.KeyPressed(KEY_RIGHT) ? step : 0.0f) - (keyboard.KeyPressed(KEY_LEFT) ? step : 0.0f);
    target.z += (keyboard.KeyPressed(KEY_DOWN) ? step : 0.0f) - (keyboard.KeyPressed(KEY_UP) ? step : 0.0f);
    offset.y +=
        (keyboard.KeyPressed(KEY_PAGE_UP) ? step : 0.0f) - (keyboard.KeyPressed(KEY_PAGE_DOWN) ? step : 0.0f);
    const Mouse& mouse = MouseManagerManyMouse::mouse;
    if (mouse.LeftPressed())
    {
        target.x -= static_cast<float>(mouse.motion.x) * 0.5f;
        target.z -= static_cast<float>(mouse.motion.y) * 0.5f;
    }
    const float zoom = 1.0f - 0.1f * static_cast<float>(mouse.wheel);
    if (zoom > 0.1f)
    {
        offset = offset * zoom;
    }
    VornCamera::instance.LookAt(target + offset, target);
    VornManagerOpenGL::instance.fadeCentre = target + offset;
}

int Run(const Options& options)
{
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    world.Init();
    if (!world.LevelLoad(options.level))
    {
        fprintf(stderr, "vornview: level %d of %s cannot be loaded (see the warnings above)\n", options.level,
                options.root);
        world.Deinit();
        return 1;
    }
    if (!SpritesAdd(options) || !LayersPush(options))
    {
        world.Deinit();
        return 1;
    }
    Viewer viewer;
    viewer.Init(options);
    Screen& screen = Screen::instance;
    int frame = 0;
    int status = 0;
    while (!PlatformEventsPump())
    {
        if (screen.osFocusCount <= 0 && !options.shot)
        {
            PlatformEventsWait(100);
            continue;
        }
        Clock::instance.Update();
        KeyboardManager::instance.Update();
        MouseManagerManyMouse::instance.Update(true);
        if (KeyboardManager::keyboard.KeyJustPressed(KEY_ESCAPE))
        {
            break;
        }
        // A steady step for saved views, so that they do not depend on the machine's speed.
        const unsigned dt = options.shot ? 16u : Clock::instance.LoopDurationGet();
        viewer.Update(dt);
        world.Update(dt);
        world.UpdateTimeStep(dt);
        GUIManager::instance.Update(dt);
        screen.PreDraw();
        world.Draw();
        screen.DrawMode2D(false);
        GUIManager::instance.Draw();
        if (options.shot && ++frame >= options.frames)
        {
            status = ShotSave(options) ? 0 : 1;
            screen.PostDraw();
            break;
        }
        screen.PostDraw();
    }
    world.Deinit();
    return status;
}
} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!OptionsRead(argc, argv, &options))
    {
        fprintf(stderr, "usage: vornview ROOT LEVEL [--shot NAME] [--frames N] [--eye X|Y|Z --target X|Y|Z]\n"
                        "                [--sprite NUMBER X|Y|Z]... [--layer NAME]...\n");
        return 2;
    }
    QuibMemoryInit();
    AlertsStandardErrorKeep();
    Clock::instance.Init();
    FileManagerStdio gameFiles;
    gameFiles.Init(options.root);
    theFiles = &gameFiles;
    // Screenshots go to the current folder.
    char here[FileManagerStdio::FOLDER_PATH_SIZE];
    FileManagerStdio outputFolder;
    if (getcwd(here, sizeof(here)))
    {
        outputFolder.Init(here);
        theFilesPersistence = &outputFolder;
    }
    else
    {
        here[0] = 0;
    }
    if (options.shot)
    {
        ShotPathSplit(here, &options);
    }

    ScreenParameters parameters;
    parameters.gameSize = Point2<int>(1024, 768);
    parameters.windowTitle = "Velmora level viewer";
    parameters.vsync = options.shot == nullptr;
    parameters.screenshotKeyCode = KEY_F9;
    parameters.graphicsPath = "Graphics";
    EngineServices engine;
    // The interface text only for the layers that show it: a level alone needs none.
    engine.Start(EngineServices::WINDOW | EngineServices::KEYBOARD | EngineServices::MICE |
                     EngineServices::PICTURES | EngineServices::PARTICLES | EngineServices::SCRIPTS |
                     EngineServices::FONTS | (options.layers.empty() ? 0u : EngineServices::TEXTS),
                 &parameters);
    Screen::instance.ClearColorSet(ColorRGBA8(20, 24, 40, 255));
    GUIManager::instance.Init(false);

    const int status = Run(options);

    GUIManager::instance.Deinit();
    engine.Stop();
    theFilesPersistence = nullptr;
    theFiles = nullptr;
    return status;
}
