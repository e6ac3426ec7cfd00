#pragma once
// The level operations of the games that load each level from the world manager's level list:
// the game's LevelDeinit, the world manager's load, then the game's LevelInit only when the load
// succeeded (after a failed load nothing is set up). The pictures loaded before are held over
// the change, so the new level reads again only those it does not share with the old one. Main
// thread only.

#include "GameAccess.h"
#include "PictureHold.h"

namespace Velmora
{
class LevelFlow
{
public:
    // Level n; true when it loaded.
    template <class Game>
    static bool Load(Game& game, int n)
    {
        PictureHold hold;
        hold.Begin();
        game.LevelDeinit();
        return InitAfter(game, World().LevelLoad(n));
    }
    // The level after the current one; true when it loaded. Callers check MoreCheck first.
    template <class Game>
    static bool Next(Game& game)
    {
        PictureHold hold;
        hold.Begin();
        game.LevelDeinit();
        return InitAfter(game, World().NextLevelLoad());
    }
    // The current level again; true when it loaded.
    template <class Game>
    static bool Reload(Game& game)
    {
        PictureHold hold;
        hold.Begin();
        game.LevelDeinit();
        return InitAfter(game, World().LevelLoad(World().currentLevel));
    }
    // Whether a level follows the current one in the list.
    static bool MoreCheck() { return World().currentLevel < World().levelCount; }
    // Whether one follows that has data, of the first levelsWithData levels: a game ends after
    // the last level that has data, as after the list's last.
    static bool MoreCheck(int levelsWithData) { return MoreCheck() && World().currentLevel < levelsWithData; }

private:
    template <class Game>
    static bool InitAfter(Game& game, bool loaded)
    {
        if (loaded)
        {
            game.LevelInit();
        }
        return loaded;
    }
};
} // namespace Velmora
