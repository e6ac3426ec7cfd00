#pragma once
// Rastiva's game-screen fixture: the shared game fixture on Rastiva's built data, with the game
// screen and player at hand, frames run until a condition holds, the landscape of the current
// level rebuilt from layout rows a test writes, hops made by held keys, sprites placed on cells
// and sounds counted. Main thread only.

#include "Cube.h"
#include "GameTestSupport.h"
#include "MainGame.h"
#include "Player.h"
#include "Point3.h"

#include <string>
#include <vector>

namespace Velmora
{
class JSONValue;
class VornSprite;

namespace TestSupport
{
class RastivaFixture : public GameFixture
{
protected:
    RastivaFixture() : GameFixture("rastiva") {}
    void TearDown() override;

    // The game screen as the stack's only screen, or over the main menu.
    void GameStart(unsigned seed = 1, bool overMenu = false);
    // Replays: the game screen, started with the seed; the hash of its state and the world; its
    // level, lives and score.
    GameState* GameScreenGet() override { return &game; }
    void ReplayGameStart(unsigned seed) override { GameStart(seed); }
    uint64_t StateHashGet() const override { return PlayHashGet(game, player); }
    PlayProgress ProgressGet() const override { return WorldProgressGet(player); }
    // Frames of ms until the condition holds; false after the bound.
    template <class Condition>
    bool Until(Condition condition, int frames = 3000, unsigned ms = 16, std::initializer_list<int> keys = {})
    {
        for (int i = 0; i < frames && !condition(); ++i)
        {
            Frame(ms, keys);
        }
        return condition();
    }
    // Frames until the screen plays (state 1).
    void PlayReach();
    // A cube the level's map places: its cell and its flat top's altitude.
    struct MapCube
    {
        int column;
        int row;
        float top;
    };
    // The current level's landscape rebuilt from layout rows (cells of three characters) with
    // the cube set blockType over a map of the given plain cubes (template 10), as the game checks
    // and builds a layout, the player at its start, the screen in play.
    void LayoutSet(const std::vector<std::string>& rows, int blockType = 1,
                   const std::vector<MapCube>& mapCubes = {});
    // The game cube at a cell, or null.
    Cube* CubeAt(int column, int row) const;
    // The world cube's template at a cell, or -1.
    int TemplateAt(int column, int row) const;
    // The centre of a cell's top face (the cell's corner at altitude 0 without a cube).
    Point3<float> CellTopGet(int column, int row) const;
    // One hop by the key held for one frame, then frames until it has landed.
    void Hop(int key);
    // A sprite of a template Number standing on a cell's top.
    VornSprite* SpriteOn(int number, int column, int row);
    // The number of instances of a sound playing now (-1 when it failed to load).
    int Playing(MainGame::SoundId id);
    // Every sound of the screen stopped.
    void SoundsStop();
    // The tune the sound manager was last asked to play.
    static std::string MusicNameGet();
    int WorldWidthGet() const;

    MainGame& game = MainGame::instance;
    Player& player = Player::instance;

private:
    JSONValue* layout = nullptr;
    void LayoutFree();
};
} // namespace TestSupport
} // namespace Velmora
