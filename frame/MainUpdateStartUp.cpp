// The steps of MainUpdate::Init that every form shares.
#include "MainUpdate.h"

#include "AnimatedBackgroundManager.h"
#include "FadeManager.h"
#include "FileManager.h"
#include "FontManager.h"
#include "GUI/GUIManager.h"
#include "GameStateManager.h"
#include "LoadingScreen.h"
#include "MainMenu.h"
#include "Platform/Clock.h"
#include "SpriteManager.h"
#include "TextManager.h"

namespace Velmora
{
namespace
{
const unsigned FADE_IN_MS = 500;
const int SCREEN_STACK_CAPACITY = 32;
const Point2<float> DEBUG_DISPLAY_POSITION(32.0f, 32.0f);

// The colour is set to black before the fade starts, so the picture comes up from black over 500
// ms; Init has to precede both.
void FadeInStart()
{
    FadeManager& fade = FadeManager::instance;
    fade.Init();
    fade.ColorSet(COLOR_RGBA8_BLACK);
    fade.FadeToColor(COLOR_RGBA8_TRANSPARENT, FADE_IN_MS);
}
} // namespace

void MainUpdate::StartUpFirst()
{
    quit = false;
    Clock::instance.ResetRequest();
    TextManager::instance.Init();
}

void MainUpdate::StartUpServices()
{
    SpriteManager::instance.Init();
    FadeInStart();
    AnimatedBackgroundManager::instance.Init();
}

void MainUpdate::StartUpLast()
{
    // Comes first because the graphics constants win over members already in theConsts:
    // LoadingListStart below then reads a resource list they may have replaced.
    GraphicsConstsMerge();
    debugFont = FontManager::instance.Get("16x16Blue", theFiles);
    debugDisplay.Init(debugFont, DEBUG_DISPLAY_POSITION);
    GUIManager::instance.Init(false);
    LoadingListStart();
    VolumesApply();
    GameStateManager& states = GameStateManager::instance;
    // The loading screen must be on the stack before the menu can go below it; its later pop
    // uncovers the menu.
    states.Init(&LoadingScreen::instance, SCREEN_STACK_CAPACITY, HEAP_DEFAULT);
    states.InsertBelow(&LoadingScreen::instance, &MainMenu::instance);
}
} // namespace Velmora
