// LoadingScreen::OnGUILayerInit, LoadingScreen::Update and LoadingScreen::Deinit, the form that
// seeds the random generator when the layer is set up and sets the loaded flag only when the
// screen is left after a complete load.
#include "LoadingScreen.h"

#include "FadeManager.h"
#include "GUI/GUIManager.h"
#include "Platform/Clock.h"
#include "QuibMath.h"

namespace Velmora
{
void LoadingScreen::OnGUILayerInit(LayerWidget*)
{
    QuibMath::Seed1 = Clock::RandomSeedGet();
    QuibMath::Seed2 = Clock::RandomSeedGet();
    ProgressBarFind();
}

void LoadingScreen::Update()
{
    MenuState::Update();
    if (GUIManager::instance.TransitioningCheck() || FadeManager::instance.fading)
    {
        return;
    }
    if (LoaderStep())
    {
        Leave();
    }
}

void LoadingScreen::Deinit()
{
    LoaderEnd(true);
    MenuState::Deinit();
}
} // namespace Velmora
