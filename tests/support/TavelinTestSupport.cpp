/*
 * Runs the Tavelin game inside a test, on the installed data and a real screen, with the test
 * standing in for the main loop. SetUp starts the services and managers in stages and TearDown
 * takes them down; between the two, GameStart seeds and starts the game and Frame moves it on by a
 * chosen time with chosen keys. PlayReach and the clearing helpers bring the game to a known
 * state. Warnings gather in a log that the test must empty, since TearDown expects it to be.
 */
#include "TavelinTestSupport.h"

#include "Bug.h"
#include "Debug.h"
#include "EntryServicesEngine.h"
#include "FadeManager.h"
#include "FontManager.h"
#include "GUI/GUIManager.h"
#include "GUI/LabelWidget.h"
#include "GameStateManager.h"
#include "ImageManagerOpenGL.h"
#include "JSONValue.h"
#include "KeyboardManager.h"
#include "MainGame.h"
#include "MainUpdate.h"
#include "MouseManagerManyMouse.h"
#include "Platform/Clock.h"
#include "Platform/Screen.h"
#include "QuibMath.h"
#include "SoundManagerOpenAL.h"
#include "SpriteManager.h"
#include "TextManager.h"
#include "TextureManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <cstdlib>
#include <cstring>

namespace Velmora
{
namespace TestSupport
{
namespace
{
const int SCREEN_STACK_CAPACITY = 32;
// Bounds PlayReach, so that a fly-in that never ends fails the test instead of hanging it.
const int FRAMES_TO_PLAY_MAX = 2000;

void ScreenOpen()
{
    ScreenParameters parameters;
    parameters.fullScreen = false;
    parameters.gameSize = Point2<int>(1024, 768);
    parameters.windowTitle = "Tavelin test";
    // Frames should run as fast as the test steps them, not at the display's rate.
    parameters.vsync = false;
    parameters.graphicsPath = "Graphics";
    Screen::instance.Init(&parameters);
}
} // namespace

TavelinFixture::TavelinFixture() : game(MainGame::instance) {}

std::string TavelinFixture::DataFolderGet()
{
    return std::string(VELMORA_BIN_DIR) + "/../share/velmora/tavelin/";
}

void TavelinFixture::SetUp()
{
    // Set before the first service starts, so that later lookups of these variables give the
    // fixture's folder and not the user's.
    setenv("HOME", home.PathGet().c_str(), 1);
    setenv("XDG_DATA_HOME", home.PathGet().c_str(), 1);
    alerts.reset(new AlertRecorder);
    EntryServicesEngine services;
    typedef EntryServices S;
    for (S::Step step : {S::CLOCK_INIT, S::MEMORY_INIT, S::EVENTS_INIT, S::MAIN_THREAD_INIT})
    {
        services.Run(step);
    }
    EntryServicesEngine::GameFilesInit(DataFolderGet().c_str());
    services.Run(S::CONSTS_INIT);
    log.Start();
    services.Run(S::SCRIPTS_INIT);
    ScreenOpen();
    for (S::Step step :
         {S::MICE_INIT, S::KEYBOARD_INIT, S::TEXTURES_INIT, S::IMAGES_INIT, S::FONTS_INIT, S::SOUND_INIT})
    {
        services.Run(step);
    }
    TextManager::instance.Init();
    SpriteManager::instance.Init();
    FadeManager::instance.Init();
    MainUpdate::instance.GraphicsConstsMerge();
    GUIManager::instance.Init(false);
    MenuSoundsLoad();
}

// Keeps the loaded sounds in menuSounds for TearDown to unload. Entries of other types are
// skipped, and without consts or the list nothing is loaded.
void TavelinFixture::MenuSoundsLoad()
{
    JSONValue* list = theConsts ? theConsts->Get("LoadingScreenResources") : nullptr;
    for (int i = 0; list && i < list->SizeGet(); ++i)
    {
        const char* type = *list->Get(i)->Get("Type");
        const char* name = *list->Get(i)->Get("Filename");
        if (type && name && !strcmp(type, "Sound"))
        {
            menuSounds.push_back(SoundManagerOpenAL::instance.Load(name, theFiles));
        }
    }
}

void TavelinFixture::TearDown()
{
    GameStateManager::instance.Deinit();
    GUIManager::instance.Deinit();
    SoundManagerOpenAL::instance.musicSource.Stop();
    for (Sound* sound : menuSounds)
    {
        if (sound)
        {
            SoundManagerOpenAL::instance.Unload(sound);
        }
    }
    menuSounds.clear();
    SpriteManager::instance.Deinit();
    TextManager::instance.Deinit();
    // Checked while the log still records, and after the game, widgets, sprites and texts have
    // gone, so that warnings from their shutdown count too.
    EXPECT_EQ(WarningsTake(), "") << "warnings the test did not read";
    EntryServicesEngine services;
    typedef EntryServices S;
    for (S::Step step :
         {S::CONSTS_DEINIT, S::SOUND_DEINIT, S::KEYBOARD_DEINIT, S::MICE_DEINIT, S::SCREEN_DEINIT,
          S::FONTS_DEINIT, S::IMAGES_DEINIT, S::TEXTURES_DEINIT, S::SCRIPTS_DEINIT, S::EVENTS_DEINIT})
    {
        services.Run(step);
    }
    log.Stop();
    EntryServicesEngine::GameFilesDeinit();
    alerts.reset();
}

void TavelinFixture::GameStart(unsigned seed)
{
    // Seeded before Init, so that random draws made while the game starts follow the seed as well.
    QuibMath::Seed1 = seed;
    QuibMath::Seed2 = seed;
    GameStateManager::instance.Init(&game, SCREEN_STACK_CAPACITY, HEAP_DEFAULT);
    started = true;
}

void TavelinFixture::GameStop()
{
    GameStateManager::instance.Deinit();
    started = false;
}

void TavelinFixture::Frame(unsigned ms, std::initializer_list<int> keys)
{
    KeyboardCommon& keyboard = KeyboardManager::keyboard;
    // Every key is let go first, so keys is the whole held state: a key listed in one frame and
    // missing from the next is released. Key codes are expected to be below 128.
    for (int key = 0; key < 128; ++key)
    {
        keyboard.KeyPendingSet(key, false);
    }
    for (int key : keys)
    {
        keyboard.KeyPendingSet(key, true);
    }
    keyboard.Update(true);
    // Time comes from the test, not from the real clock; the fades and the widgets get the same ms
    // and so stay in step with it.
    Clock::instance.loopDuration = ms;
    GameStateManager& states = GameStateManager::instance;
    states.Update();
    FadeManager::instance.Update(ms);
    GUIManager::instance.Update(ms);
    states.StateUpdate();
}

// The keys stay held throughout: 10 frames of 16 ms with one key act as a 160 ms hold, not as ten
// presses.
void TavelinFixture::Frames(int count, unsigned ms, std::initializer_list<int> keys)
{
    for (int i = 0; i < count; ++i)
    {
        Frame(ms, keys);
    }
}

// Runs no frame when play has already begun. A failed ASSERT leaves only this method, so a caller
// that must not go on has to check for the failure itself.
void TavelinFixture::PlayReach()
{
    for (int i = 0; i < FRAMES_TO_PLAY_MAX && game.state != MainGame::STATE_PLAYING; ++i)
    {
        Frame();
    }
    ASSERT_EQ(game.state, MainGame::STATE_PLAYING) << "the fly-in never ended";
}

void TavelinFixture::BugsClear()
{
    // Recycle has to take the bug out of bugsActive for the loop to end, which is why the front is
    // fetched afresh each time instead of iterating.
    while (!game.bugsActive.empty())
    {
        game.bugsActive.front()->Recycle();
    }
}

void TavelinFixture::BoardClear()
{
    BugsClear();
    while (!game.nature.ActiveGet().empty())
    {
        game.NatureRecycle(game.nature.ActiveGet().front());
    }
    while (!game.explosives.ActiveGet().empty())
    {
        game.ExplosiveRecycle(game.explosives.ActiveGet().front());
    }
    while (!game.explosions.ActiveGet().empty())
    {
        game.ExplosionRecycle(game.explosions.ActiveGet().front());
    }
    while (!game.bullets.ActiveGet().empty())
    {
        game.BulletRecycle(game.bullets.ActiveGet().front());
    }
}

// The box is held by its corner and size, so half of each size is added: x 10 and width 4 give 12.
Point3<float> TavelinFixture::BoxCentreGet(VornSprite* sprite)
{
    Box3<float> box = sprite->CollisionBoxWorldGet();
    return Point3<float>(box.x + box.width / 2.0f, box.y + box.height / 2.0f, box.z + box.depth / 2.0f);
}

std::string TavelinFixture::LabelTextGet(const char* path)
{
    LabelWidget* label = dynamic_cast<LabelWidget*>(GUIManager::instance.WidgetGetByPath(path));
    // The cast gives null for a missing widget and for one that is not a label; "(none)" tells
    // both from a label without text, which gives an empty string.
    if (!label)
    {
        return "(none)";
    }
    const char* text = label->TextGet();
    return text ? text : "";
}

// A test that provokes warnings calls this before it ends, or TearDown reports them.
std::string TavelinFixture::WarningsTake()
{
    return log.Take();
}
} // namespace TestSupport
} // namespace Velmora
