// The steps of MainUpdate::Update and MainUpdate::Deinit that every form shares.
#include "MainUpdate.h"

#include "AnimatedBackgroundManager.h"
#include "CursorSimple.h"
#include "FadeManager.h"
#include "GUI/GUIManager.h"
#include "GameStateManager.h"
#include "Platform/Clock.h"
#include "Platform/Screen.h"
#include "SoundManagerOpenAL.h"
#include "SpriteManager.h"
#include "TextManager.h"

namespace Velmora
{
void MainUpdate::FrameRun(CursorSimple* frameCursor)
{
    const unsigned dt = Clock::instance.LoopDurationGet();
    GameStateManager& states = GameStateManager::instance;
    states.Update();
    FadeManager::instance.Update(dt);
    AnimatedBackgroundManager::instance.Update(dt);
    GUIManager::instance.Update(dt);
    states.StateUpdate();

    // The backgrounds under the screen, the GUI over it, the cursor over the GUI, the fade over all.
    Screen::instance.PreDraw();
    AnimatedBackgroundManager::instance.Draw();
    states.StateDraw();
    GUIManager::instance.Draw();
    if (frameCursor)
    {
        frameCursor->Draw();
    }
    FadeManager::instance.Draw();
    Screen::instance.PostDraw();
}

void MainUpdate::ShutDown(CursorSimple*& frameCursor)
{
    LoadingResourcesUnload();
    GameStateManager::instance.Deinit();
    GUIManager::instance.Deinit();
    SoundManagerOpenAL::instance.musicSource.Stop();
    AnimatedBackgroundManager::instance.Deinit();
    if (frameCursor)
    {
        frameCursor->Deinit();
        delete frameCursor;
        frameCursor = nullptr;
    }
    // The overlay's font was taken without a count: nothing to give back.
    debugFont = nullptr;
    SpriteManager::instance.Deinit();
    TextManager::instance.Deinit();
}
} // namespace Velmora
