/*
 * Runs a game's screens under test without the program's main loop. SetUp starts the engine's
 * services and managers and TearDown stops them; between the two, ScreenStart seeds the random
 * numbers and starts a screen, and each frame passes through KeysApply and then FrameRun. BotPlay
 * and RecordingPlay share ReplayStart, FrameRecorded and ReplayFrameEnd, so two plays of one
 * header differ only in where their input comes from. The state lives in the engine's singletons,
 * not in the fixture, so a test must not leave a screen's data in use past TearDown.
 */
#include "GameTestSupport.h"

#include "Debug.h"
#include "EntryServicesEngine.h"
#include "FadeManager.h"
#include "FontManager.h"
#include "GUI/GUIManager.h"
#include "GUI/LabelWidget.h"
#include "GUI/SpriteWidget.h"
#include "GUI/WidgetChildSprite.h"
#include "GameStateManager.h"
#include "ImageManagerOpenGL.h"
#include "JSONValue.h"
#include "KeyboardManager.h"
#include "MainMenu.h"
#include "MainUpdate.h"
#include "MouseManagerManyMouse.h"
#include "Platform/Clock.h"
#include "Platform/Screen.h"
#include "QuibMath.h"
#include "SoundManagerOpenAL.h"
#include "SpriteAnimation.h"
#include "SpriteManager.h"
#include "TextManager.h"
#include "TextureManagerOpenGL.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Velmora
{
namespace TestSupport
{
namespace
{
const int SCREEN_STACK_CAPACITY = 32;

void ScreenOpen()
{
    ScreenParameters parameters;
    parameters.fullScreen = false;
    parameters.gameSize = Point2<int>(1024, 768);
    parameters.windowTitle = "Game test";
    parameters.vsync = false;
    parameters.graphicsPath = "Graphics";
    Screen::instance.Init(&parameters);
}
} // namespace

std::string GameFixture::DataFolderGet() const
{
    if (!dataFolder.empty())
    {
        return dataFolder;
    }
    // With gameName "tavelin" this gives VELMORA_BIN_DIR/../share/velmora/tavelin/.
    return std::string(VELMORA_BIN_DIR) + "/../share/velmora/" + gameName + "/";
}

std::string GameFixture::DataChangedMake(const TemporaryFolder& folder, const std::string& change) const
{
    // The && keeps the change from starting outside the copy when cd fails, and the lambda then
    // reports false like any other failed step.
    const std::string made = DataEditedMake(folder, [&change](const std::string& loose)
                                            { return CommandRun("cd " + loose + " && " + change) == 0; });
    EXPECT_FALSE(made.empty()) << "the set changed by \"" << change << "\" could not be made";
    return made;
}

std::string GameFixture::DataEditedMake(const TemporaryFolder& folder,
                                        const std::function<bool(const std::string& loose)>& edit) const
{
    const std::string loose = folder.PathGet() + "loose/";
    // Each step runs only if the one before it succeeded. The old resource.dat goes before
    // packing, so it cannot end up inside the new one. The folder must be fresh: if loose already
    // exists, cp puts the copy inside it instead of making it, the rm finds no resource.dat from
    // the earlier call, and the result is "".
    const bool made = CommandRun("cp -r " + DataFolderGet() + " " + loose) == 0 &&
                      CommandRun("rm " + loose + "resource.dat") == 0 && edit(loose) &&
                      CommandRun(std::string(VELMORA_BIN_DIR) + "/datpack " + loose + " " + folder.PathGet() +
                                 "resource.dat") == 0;
    return made ? folder.PathGet() : "";
}

bool GameFixture::GameLeftCheck(int frames)
{
    const std::vector<std::vector<int>> keys = {{KEY_RIGHT},
                                                {KEY_UP},
                                                {KEY_LEFT},
                                                {KEY_DOWN},
                                                {KEY_RIGHT, KEY_ACTION},
                                                {KEY_UP, KEY_ACTION},
                                                {KEY_LEFT, KEY_ACTION},
                                                {KEY_DOWN, KEY_ACTION}};
    for (int frame = 0; frame < frames && GameCurrentCheck(); ++frame)
    {
        // Each key set lasts 60 frames of 16 ms: frames 0 to 59 hold right, 60 to 119 up, 240 to
        // 299 right with the action key, and frame 480 starts again with right.
        FrameKeys(16, keys[static_cast<size_t>(frame / 60) % keys.size()]);
    }
    return !GameCurrentCheck();
}

void GameFixture::SetUp()
{
    // Made before the first service and released after the last one, so it is there for both the
    // start and the stop.
    alerts.reset(new AlertRecorder);
    EntryServicesEngine services;
    typedef EntryServices S;
    for (S::Step step : {S::CLOCK_INIT, S::MEMORY_INIT, S::EVENTS_INIT, S::MAIN_THREAD_INIT})
    {
        services.Run(step);
    }
    EntryServicesEngine::GameFilesInit(DataFolderGet().c_str());
    // Installed once the data set is open but before CONSTS_INIT, so names opened by that step and
    // the later ones are noted.
    filesOpened.Install();
    services.Run(S::CONSTS_INIT);
    log.Start();
    services.Run(S::SCRIPTS_INIT);
    // The window takes the test's own parameters here instead of coming from a service step,
    // though TearDown closes it with SCREEN_DEINIT. It comes before TEXTURES_INIT because OpenGL
    // textures need a context.
    ScreenOpen();
    for (S::Step step :
         {S::MICE_INIT, S::KEYBOARD_INIT, S::TEXTURES_INIT, S::IMAGES_INIT, S::FONTS_INIT, S::SOUND_INIT})
    {
        services.Run(step);
    }
    TextManager::instance.Init();
    SpriteManager::instance.Init();
    animationsPlayed.Install();
    FadeManager::instance.Init();
    MainUpdate::instance.GraphicsConstsMerge();
    GUIManager::instance.Init(false);
    // Needs both the constants, which list the sounds, and the sound service, which loads them, so
    // it stays after those steps.
    MenuSoundsLoad(theFiles, &menuSounds);
}

void GameFixture::MenuSoundsLoad(FileManager* files, std::vector<Sound*>* sounds)
{
    // Without constants or without the list the loop does not run and sounds is left as it was.
    JSONValue* list = theConsts ? theConsts->Get("LoadingScreenResources") : nullptr;
    for (int i = 0; list && i < list->SizeGet(); ++i)
    {
        const char* type = *list->Get(i)->Get("Type");
        const char* name = *list->Get(i)->Get("Filename");
        if (type && name && !strcmp(type, "Sound"))
        {
            // The result is stored even when it is null; SoundsUnload passes over such entries.
            sounds->push_back(SoundManagerOpenAL::instance.Load(name, files));
        }
    }
}

void GameFixture::SoundsUnload(std::vector<Sound*>* sounds)
{
    for (Sound* sound : *sounds)
    {
        if (sound)
        {
            SoundManagerOpenAL::instance.Unload(sound);
        }
    }
    // Emptied so that a second call cannot unload the same sounds again.
    sounds->clear();
}

void GameFixture::TearDown()
{
    // Called whatever started says, so it also runs after GameStop or when no screen was started;
    // Deinit has to bear that.
    GameStateManager::instance.Deinit();
    GUIManager::instance.Deinit();
    // The music source is stopped before the sounds are unloaded and the sound service ends.
    SoundManagerOpenAL::instance.musicSource.Stop();
    SoundsUnload(&menuSounds);
    animationsPlayed.Remove();
    SpriteManager::instance.Deinit();
    TextManager::instance.Deinit();
    // Read after the screens and managers above have shut down, so warnings from their shutdown
    // count too, and before log.Stop.
    EXPECT_EQ(WarningsTake(), "") << "warnings the test did not read";
    EntryServicesEngine services;
    typedef EntryServices S;
    // The clock, memory and main thread steps of SetUp have no counterpart here, so the next
    // test's SetUp runs them again with no stop in between.
    for (S::Step step :
         {S::CONSTS_DEINIT, S::SOUND_DEINIT, S::KEYBOARD_DEINIT, S::MICE_DEINIT, S::SCREEN_DEINIT,
          S::FONTS_DEINIT, S::IMAGES_DEINIT, S::TEXTURES_DEINIT, S::SCRIPTS_DEINIT, S::EVENTS_DEINIT})
    {
        services.Run(step);
    }
    log.Stop();
    filesOpened.Remove();
    EntryServicesEngine::GameFilesDeinit();
    alerts.reset();
}

void GameFixture::ScreenStart(GameState* screen, unsigned seed)
{
    // Both seeds are set before Init, so random numbers the screen draws while starting repeat as
    // well.
    QuibMath::Seed1 = seed;
    QuibMath::Seed2 = seed;
    GameStateManager::instance.Init(screen, SCREEN_STACK_CAPACITY, HEAP_DEFAULT);
    started = true;
}

void GameFixture::ScreenStart(GameState* screen, unsigned seed, bool overMenu)
{
    ScreenStart(screen, seed);
    if (overMenu)
    {
        // The menu goes in after the screen has started, and below it, so the screen stays the
        // current one.
        GameStateManager::instance.InsertBelow(screen, &MainMenu::instance);
    }
}

VornCubeCommon* GameFixture::CubeFlatSet(int column, int row, float altitude, int number)
{
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    // Cells are numbered row by row: in a world 20 cubes wide, column 3 of row 2 is 3 + 2 * 20 =
    // 43. Neither argument is checked, so both must lie inside the loaded level.
    const int index = column + row * static_cast<int>(world.worldSizeInCubes.x);
    VornCubeCommon* cube = world.CubeGet(index);
    if (!cube)
    {
        cube = world.CubeAdd(number, index);
    }
    cube->VerticesSet(altitude, altitude, altitude, altitude, 0.0f, 0.0f, 0.0f, 0.0f);
    // A cube that was already in the cell still carries its old template number, so it is set here
    // for both cases.
    cube->templateNumber = number;
    return cube;
}

void GameFixture::WorldCubesDelete()
{
    Table<VornCubeOpenGL*>& cubes = VornManagerOpenGL::instance.cubes;
    for (int i = 0; i < cubes.SizeGet(); ++i)
    {
        if (cubes[i])
        {
            cubes[i]->Deinit();
            delete cubes[i];
            // The slot is kept and set to null, so the table's size and the numbering of cells by
            // column and row stay valid and CubeFlatSet can fill the cell again.
            cubes[i] = nullptr;
        }
    }
}

void GameFixture::GameStop()
{
    GameStateManager::instance.Deinit();
    started = false;
}

void GameFixture::KeysApply(const std::vector<int>& keys)
{
    KeyboardCommon& keyboard = KeyboardManager::keyboard;
    // Every key is released first, so keys is the full set held in this frame and an empty list
    // lets go of all. Codes must be below 128, as only those are released again.
    for (int key = 0; key < 128; ++key)
    {
        keyboard.KeyPendingSet(key, false);
    }
    for (int key : keys)
    {
        keyboard.KeyPendingSet(key, true);
    }
    keyboard.Update(true);
}

void GameFixture::FrameRun(unsigned ms)
{
    // The frame time is put in by hand, so the game's pace does not depend on how fast the test
    // machine runs. The fade and the GUI get the same ms.
    Clock::instance.loopDuration = ms;
    GameStateManager& states = GameStateManager::instance;
    states.Update();
    FadeManager::instance.Update(ms);
    GUIManager::instance.Update(ms);
    states.StateUpdate();
}

void GameFixture::Frame(unsigned ms, std::initializer_list<int> keys)
{
    KeysApply(std::vector<int>(keys));
    FrameRun(ms);
}

void GameFixture::FrameHeld(unsigned ms, uint16_t held)
{
    std::vector<int> keys;
    for (int i = 0; i < HELD_KEY_COUNT; ++i)
    {
        // Bit i stands for HELD_KEY_CODES[i]: held = 5 (binary 101) presses codes 0 and 2 of the
        // table. Bits from HELD_KEY_COUNT up are ignored.
        if (held & (1u << i))
        {
            keys.push_back(HELD_KEY_CODES[i]);
        }
    }
    KeysApply(keys);
    FrameRun(ms);
}

void GameFixture::FrameKeys(unsigned ms, const std::vector<int>& keys)
{
    KeysApply(keys);
    FrameRun(ms);
}

void GameFixture::FrameRecorded(Replay* replay, const FrameInput& input)
{
    replay->inputs.push_back(input);
    // The reference holds only until the next push_back, which may move the vector's storage.
    const FrameInput& recorded = replay->inputs.back();
    FrameHeld(recorded.dt, recorded.held);
}

ReplayHeader GameFixture::HeaderGet(unsigned seed) const
{
    ReplayHeader header;
    header.seed = seed;
    // Take the header before the game starts, since play may change the carried state.
    header.carried = CarriedGet();
    return header;
}

void GameFixture::ReplayStart(const ReplayHeader& header, Replay* replay)
{
    replay->header = header;
    // The carried state goes back before the start, so the game begins from it. The progress read
    // last is the baseline for ReplayFrameEnd; without it the first frame could count as a level
    // change.
    CarriedSet(header.carried);
    ReplayGameStart(header.seed);
    replay->end = ProgressGet();
}

void GameFixture::ReplayFrameEnd(Replay* replay)
{
    replay->hashes.push_back(StateHashGet());
    const PlayProgress now = ProgressGet();
    // Compared with the frame before: lives going from 3 to 2 count one loss, from 3 to 1 in a
    // single frame also one, and a gained life none. Any change of level counts, up or down.
    replay->levelChanges += now.level != replay->end.level ? 1 : 0;
    replay->livesLost += now.lives < replay->end.lives ? 1 : 0;
    replay->end = now;
}

bool GameFixture::GameCurrentCheck()
{
    // The null test matters: a fixture without a game screen must not match a stack that has no
    // current state.
    return GameScreenGet() && GameStateManager::instance.StateCurrentGet() == GameScreenGet();
}

Replay GameFixture::BotPlay(const ReplayHeader& header, int frames, unsigned ms,
                            const std::function<uint16_t()>& choose, int tail)
{
    Replay replay;
    ReplayStart(header, &replay);
    for (int frame = 0; frame < frames && GameCurrentCheck(); ++frame)
    {
        // The bot chooses after the previous frame has finished, so it sees that frame's result.
        FrameRecorded(&replay, {ms, choose()});
        ReplayFrameEnd(&replay);
        replay.ended = !GameCurrentCheck();
        if (tail >= 0 && replay.levelChanges > 0 && replay.livesLost > 0)
        {
            // With frames 5000 and tail 120, if both events have happened by frame 900 the bound
            // becomes 1021, so frames 901 to 1020 still run. The minimum keeps the caller's bound,
            // and tail = -1 stops the bound from being moved again.
            frames = std::min(frames, frame + 1 + tail);
            tail = -1;
        }
    }
    GameStop();
    // Read after GameStop, so that what the screen's Deinit changes is included.
    replay.carriedLeft = CarriedGet();
    return replay;
}

Replay GameFixture::RecordingPlay(const Replay& recording)
{
    Replay replay;
    ReplayStart(recording.header, &replay);
    // Unlike BotPlay this goes on when the game screen is no longer current, so every recorded
    // input gives one hash.
    for (const FrameInput& input : recording.inputs)
    {
        FrameRecorded(&replay, input);
        ReplayFrameEnd(&replay);
        replay.ended = !GameCurrentCheck();
    }
    GameStop();
    replay.carriedLeft = CarriedGet();
    return replay;
}

void GameFixture::ReplayRunsCheck(const ReplayRuns& runs, bool levelAndLife)
{
    const Replay& first = runs.first;
    std::printf(
        "[ replay   ] %zu frames (%zu different hashes), %d levels begun, %d lives lost, score %d%s\n",
        first.hashes.size(), first.HashesDistinctCountGet(), first.levelChanges, first.livesLost,
        first.end.score, first.ended ? ", game over" : "");
    if (levelAndLife)
    {
        EXPECT_GE(first.levelChanges, 1) << "the play began no level after its first";
        EXPECT_GE(first.livesLost, 1) << "the play lost no life";
    }
    else
    {
        EXPECT_TRUE(first.ended) << "the play did not reach the game's end";
    }
    // The second play lets a new bot choose, while the recorded one is fed stored inputs; a
    // difference in the second alone points to the bot's choices.
    ReplayAgreesCheck(first, runs.second, "the same header");
    ReplayAgreesCheck(first, runs.recorded, "the recording");
}

void GameFixture::ReplayAgreesCheck(const Replay& first, const Replay& other, const char* what)
{
    EXPECT_TRUE(first.HashesVaryCheck())
        << first.HashesDistinctCountGet() << " hashes in " << first.hashes.size()
        << " frames: the state's hash does not follow the play";
    EXPECT_EQ(-1, first.FirstDifferenceGet(other)) << what << " played differently";
}

void GameFixture::WorldHashAdd(StateHash* hash)
{
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    for (int i = 0; i < world.sprites.SizeGet(); ++i)
    {
        const VornSprite* sprite = world.sprites[i];
        hash->Add(sprite->templateNumber);
        hash->Add(sprite->position);
        hash->Add(sprite->depth);
        hash->Add(sprite->visible);
    }
    for (int i = 0; i < world.cubes.SizeGet(); ++i)
    {
        const VornCubeCommon* cube = world.CubeGet(i);
        // An empty cell adds -1 rather than nothing, so removing a cube changes the hash input and
        // the later cells keep their places.
        hash->Add(cube ? cube->templateNumber : -1);
        for (int corner = 0; cube && corner < 4; ++corner)
        {
            hash->Add(cube->vertices[corner]);
        }
    }
}

int GameFixture::WorldLevelGet()
{
    return VornManagerOpenGL::instance.currentLevel;
}

void GameFixture::Frames(int count, unsigned ms, std::initializer_list<int> keys)
{
    for (int i = 0; i < count; ++i)
    {
        Frame(ms, keys);
    }
}

std::string GameFixture::LabelTextGet(const char* path)
{
    // The cast gives null for a missing widget and for one of another type; both read "(none)",
    // while a label with null text reads "".
    LabelWidget* label = dynamic_cast<LabelWidget*>(GUIManager::instance.WidgetGetByPath(path));
    if (!label)
    {
        return "(none)";
    }
    const char* text = label->TextGet();
    return text ? text : "";
}

std::string GameFixture::SpriteWidgetAnimationGet(const char* path)
{
    SpriteWidget* widget = dynamic_cast<SpriteWidget*>(GUIManager::instance.WidgetGetByPath(path));
    WidgetChildSprite* sprite = widget ? widget->WidgetChildSpriteGet() : nullptr;
    if (!sprite || !sprite->animation || !sprite->animation->name)
    {
        return "(none)";
    }
    return sprite->animation->name;
}

std::string GameFixture::WarningsTake()
{
    return log.Take();
}
} // namespace TestSupport
} // namespace Velmora
