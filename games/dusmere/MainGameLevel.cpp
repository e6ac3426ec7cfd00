// MainGame's levels: loading, set-up and tear-down, the reset after a death, the fireworks, the
// hand-off and the "Continue" layer's callbacks.
#include "MainGame.h"

#include "FadeManager.h"
#include "Fireworks.h"
#include "GUI/GUIManager.h"
#include "GUI/PressButtonWidget.h"
#include "GameAccess.h"
#include "LevelFlow.h"
#include "Platform/Clock.h"
#include "Player.h"
#include "SpritePlace.h"

#include <cstdio>

namespace Velmora
{
void MainGame::LevelLoad(int n)
{
    LevelFlow::Load(*this, n);
}

void MainGame::NextLevelLoad()
{
    if (!LevelFlow::MoreCheck())
    {
        Exit(RESULT_FINISHED);
        return;
    }
    LevelFlow::Next(*this);
}

void MainGame::PreviousLevelLoad()
{
    LevelDeinit();
    if (World().PreviousLevelLoad())
    {
        LevelInit();
    }
}

void MainGame::LevelReload()
{
    LevelFlow::Reload(*this);
}

void MainGame::LevelInit()
{
    // A level its check finds cannot be played is not set up: the game ends as after a level
    // that does not load.
    if (!StartPlace())
    {
        return;
    }
    VornManagerOpenGL& world = World();
    Clock::instance.ResetRequest();
    FadeManager& fade = FadeManager::instance;
    fade.ColorSet(COLOR_RGBA8_BLACK);
    fade.FadeToColor(COLOR_RGBA8_TRANSPARENT, LEVEL_FADE_MS);
    char line[64];
    snprintf(line, sizeof(line), "%s %i", TextGet("Level"), world.currentLevel);
    LabelTextSet("MainGame.LevelPanel.LevelText", line);
    BARREL_MOVEMENT_DURATION = BarrelMovementDurationGet(world.cubeSizeInUnits.x);
    Player::instance.LevelInit();
    BarrelsCreate();
    DustEffectsCreate();
    WorldObjectsCreate();
    StateSet(STATE_FLY_IN);
    levelReady = true;
}

bool MainGame::StartPlace()
{
    VornManagerOpenGL& world = World();
    const DusmereLevelCheck& check = levelChecks.Take(
        world.currentLevel, [&](DusmereLevelCheck* made)
        { made->Check(DusmereLevelCheck::WorldGroundGet(world), world.currentLevel, *this); });
    if (check.moved)
    {
        world.playerStartPoint = check.StartPointGet(world);
    }
    return check.PlayableCheck();
}

void MainGame::LevelDeinit()
{
    Player::instance.Deinit();
    LevelObjectsDelete();
    levelReady = false;
}

void MainGame::LevelReset()
{
    Player& player = Player::instance;
    if (player.lives <= 0)
    {
        StateSet(STATE_OUT_OF_LIVES);
        continueOffered = Exit(RESULT_OUT_OF_LIVES);
        return;
    }
    // Creatures, doors, collected bones and broken walls stay as they are.
    BarrelsReturn();
    player.Deinit();
    player.LevelInit();
    StateSet(STATE_FLY_IN);
}

bool MainGame::Exit(Result r)
{
    if (r == RESULT_OUT_OF_LIVES)
    {
        return ContinueOffer(ContinueButtons::OnMenuInit);
    }
    return HighScoresHandOff(static_cast<double>(Player::instance.ScoreGet()));
}

void MainGame::QuitConfirmed()
{
    Exit(RESULT_QUIT);
}

void MainGame::FireworksInit()
{
    Fireworks::Start(fireworkEffectSpecification, HeroPositionGet(), FIREWORKS_BOX, FIREWORKS_COUNT,
                     FIREWORKS_DELAY_RANGE);
}

} // namespace Velmora
