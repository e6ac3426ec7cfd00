#pragma once
// A game-screen fixture for any game: the engine services started in the program's order on the
// game's built data (build/<dir>/share/velmora/<game>/), a window on the test display that is
// never drawn, the random generator seeded, and a screen run frame by frame with the clock's
// frame time and the held keys injected. The log goes to an in-memory save folder; every warning
// must be read by the test (TearDown fails on one left over). Replays: a game's fixture gives its
// game screen, its state's hash, its progress and the state its rules carry over from game to
// game; a play is recorded from a header and played again from the recording. Main thread only.

#include "AnimationLoadRecorder.h"
#include "BotKeys.h"
#include "FileOpenRecorder.h"
#include "GameStateManager.h"
#include "HighScoresScreen.h"
#include "Replay.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Velmora
{
class FileManager;
class GameState;
class Sound;
class VornCubeCommon;

namespace TestSupport
{
class GameFixture : public ::testing::Test
{
protected:
    // game: the name of the built data set ("tavelin").
    explicit GameFixture(const char* game) : gameName(game) {}

    void SetUp() override;
    void TearDown() override;

    // The folder of the game's data: dataFolder when set, else the built data.
    std::string DataFolderGet() const;
    // Starts screen as the game-state stack's only screen (its Init), after seeding the random
    // generator.
    void ScreenStart(GameState* screen, unsigned seed);
    // The same, with the main menu put under it on the stack when overMenu.
    void ScreenStart(GameState* screen, unsigned seed, bool overMenu);
    // Ends the screen (its Deinit); ScreenStart may follow.
    void GameStop();
    // A copy of the game's built data in folder, changed by a shell command run in the copy's
    // folder ("rm Graphics/Vorn/Level1.map"), packed anew as its "resource.dat": the folder to
    // set as dataFolder before SetUp; "" (with a failure) when it could not be made.
    std::string DataChangedMake(const TemporaryFolder& folder, const std::string& change) const;
    // The same with the change made by edit on the copy's folder (given with its "/"), which
    // says whether it could make it; "" (no failure of its own) when the set could not be made.
    std::string DataEditedMake(const TemporaryFolder& folder,
                               const std::function<bool(const std::string& loose)>& edit) const;
    // Frames of ms with keys held (each arrow, then with the action key, a second each, in turn)
    // until the game screen is no longer the current one (it has ended, or never began); false
    // when it still is after frames.
    bool GameLeftCheck(int frames);
    // Frames of ms until the condition holds; false after the bound.
    template <class Condition>
    bool Until(Condition condition, int frames = 2000, unsigned ms = 16)
    {
        for (int i = 0; i < frames && !condition(); ++i)
        {
            Frame(ms);
        }
        return condition();
    }
    // The cube of a cell of the loaded level, made from the template Number when the cell is
    // empty; its top set flat at altitude (bottom 0) and its Number set.
    static VornCubeCommon* CubeFlatSet(int column, int row, float altitude, int number);
    // Every cube of the loaded level deleted, its cell left empty.
    static void WorldCubesDelete();
    // One frame of ms: the keys held (those not named are released), the state changes, the
    // fade, the GUI and the screen's early update and update. No drawing.
    void Frame(unsigned ms = 16, std::initializer_list<int> keys = {});
    // The same with the keys as HeldKey bits.
    void FrameHeld(unsigned ms, uint16_t held);
    // The same with the held keys' codes.
    void FrameKeys(unsigned ms, const std::vector<int>& keys);
    void Frames(int count, unsigned ms = 16, std::initializer_list<int> keys = {});
    // The input appended to the replay's recording, then the frame run from the recorded copy.
    void FrameRecorded(Replay* replay, const FrameInput& input);

    // The game's hooks for replays (a fixture without them plays nothing). ReplayGameStart starts
    // the game screen with the seed; CarriedGet lists the state the rules carry over from one game
    // to the next that the seed does not set, and CarriedSet puts a list back (none by default).
    virtual GameState* GameScreenGet() { return nullptr; }
    virtual void ReplayGameStart(unsigned /*seed*/) {}
    virtual uint64_t StateHashGet() const { return 0; }
    virtual PlayProgress ProgressGet() const { return PlayProgress(); }
    virtual std::vector<uint64_t> CarriedGet() const { return {}; }
    virtual void CarriedSet(const std::vector<uint64_t>& /*carried*/) {}
    // The header of a game started now: the seed and the carried state as it stands.
    ReplayHeader HeaderGet(unsigned seed) const;
    // A game from the header (its carried state put back, then started with its seed), each
    // frame of ms with the keys choose() gives, recorded, until frames have run or the game
    // screen is no longer current; with tail 0 or more, also tail frames after the play has begun
    // a level after its first and lost a life. The game screen is ended after it.
    Replay BotPlay(const ReplayHeader& header, int frames, unsigned ms,
                   const std::function<uint16_t()>& choose, int tail = -1);
    // The recording's inputs played again from its header.
    Replay RecordingPlay(const Replay& recording);
    // A bot's game three times: from the header until tail frames after it has begun a level
    // and lost a life (at most frames), from the first play's header again with a new bot for as
    // many frames, and from the first play's recording; keys(bot) gives a frame's held keys.
    struct ReplayRuns
    {
        Replay first;
        Replay second;
        Replay recorded;
    };
    template <class Bot, class Keys>
    ReplayRuns BotReplaysRun(const ReplayHeader& header, int frames, unsigned ms, Keys keys,
                             int tail = REPLAY_TAIL)
    {
        ReplayRuns runs;
        Bot bot;
        const std::function<uint16_t()> choose = [&bot, &keys]() { return keys(bot); };
        runs.first = BotPlay(header, frames, ms, choose, tail);
        bot = Bot();
        runs.second = BotPlay(runs.first.header, static_cast<int>(runs.first.inputs.size()), ms, choose);
        runs.recorded = RecordingPlay(runs.first);
        return runs;
    }
    // The frames a bounded replay plays on after it has crossed a level change and a lost life.
    static const int REPLAY_TAIL = 120;
    // The runs' summary printed, then checked: the first play began a level and lost a life (or,
    // without levelAndLife, for a game whose bot loses no life or clears no level, reached the
    // game's end), and the other two agree with it (ReplayAgreesCheck).
    static void ReplayRunsCheck(const ReplayRuns& runs, bool levelAndLife = true);
    // The other play gave the first one's hash in every frame, and the first one's hashes vary
    // (Replay::HashesVaryCheck; a hash that stays the same agrees with any play). what names the
    // other play in the failure.
    static void ReplayAgreesCheck(const Replay& first, const Replay& other, const char* what);
    // Every world sprite's Number, place and visibility and every cube's Number and top, in
    // table order.
    static void WorldHashAdd(StateHash* hash);
    // The hash most games give: the screen's state and state time, the score, the lives and the
    // world.
    template <class Game, class Hero>
    static uint64_t PlayHashGet(const Game& game, const Hero& player)
    {
        StateHash hash;
        hash.Add(game.state);
        hash.Add(game.stateTime);
        hash.Add(player.rolling.score);
        hash.Add(player.lives);
        WorldHashAdd(&hash);
        return hash.Get();
    }
    // The world manager's current level with the player's lives and score.
    template <class Hero>
    static PlayProgress WorldProgressGet(const Hero& player)
    {
        PlayProgress progress;
        progress.level = WorldLevelGet();
        progress.lives = player.lives;
        progress.score = player.rolling.score;
        return progress;
    }
    static int WorldLevelGet();
    // The label's text, or "(none)" without the label.
    static std::string LabelTextGet(const char* path);
    // The animation a sprite widget shows, or "(none)".
    static std::string SpriteWidgetAnimationGet(const char* path);
    // The warnings logged since the last call.
    std::string WarningsTake();

    const char* gameName;
    // Notes every name the game opens from its data while the fixture runs.
    FileOpenRecorder filesOpened;
    // Notes every animation the program's code plays by name while the fixture runs.
    AnimationLoadRecorder animationsPlayed;
    // A folder of the test's own holding the game's "resource.dat" (ending in '/'), set before
    // SetUp; empty: the built data.
    std::string dataFolder;
    LogRecorder log;
    std::unique_ptr<AlertRecorder> alerts;
    TemporaryFolder home;
    // The game's save folder is under home while the test runs.
    EnvironmentSetting homeVariable{"HOME", home.PathGet()};
    EnvironmentSetting dataHomeVariable{"XDG_DATA_HOME", home.PathGet()};
    bool started = false;
    // The sounds the loading screen keeps for the menus.
    std::vector<Sound*> menuSounds;
    // The loading screen's sounds loaded through files (the sound manager finds a sound by its
    // name and files) into sounds; SoundsUnload gives them back.
    static void MenuSoundsLoad(FileManager* files, std::vector<Sound*>* sounds);
    static void SoundsUnload(std::vector<Sound*>* sounds);

private:
    void ReplayStart(const ReplayHeader& header, Replay* replay);
    void ReplayFrameEnd(Replay* replay);
    bool GameCurrentCheck();
    void KeysApply(const std::vector<int>& keys);
    void FrameRun(unsigned ms);
};

// A game's fixture over a copy of its built set without the map of level 1 (a modder's deleted
// file): the game must end, or move on, rather than hold the player in the level.
template <class Fixture>
class LevelMapMissingFixture : public Fixture
{
protected:
    void SetUp() override
    {
        this->dataFolder = this->DataChangedMake(folder, "rm Graphics/Vorn/Level1.map");
        Fixture::SetUp();
    }
    // Two games begun by start(n), n = 1, 2: each ends at once at the high scores instead of
    // holding the player in a level without cubes; the map is named in the first only.
    void GamesEndCheck(const std::function<void(int)>& start)
    {
        const char* const warnings[] = {"Map file not found: \"Vorn/Level1.map\"\n", ""};
        for (int n = 1; n <= 2; ++n)
        {
            SCOPED_TRACE(n);
            start(n);
            EXPECT_TRUE(this->GameLeftCheck(3000));
            EXPECT_EQ(GameStateManager::instance.StateCurrentGet(), &HighScoresScreen::instance);
            EXPECT_EQ(this->WarningsTake(), warnings[n - 1]);
            if (n == 1)
            {
                this->GameStop();
            }
        }
    }

    TemporaryFolder folder;
};
} // namespace TestSupport
} // namespace Velmora
