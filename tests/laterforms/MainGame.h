#pragma once
// The play screen the later frame forms name, as a game gives it: its four tunes and a screen
// for Play. These tests run the forms without a game. Main thread only.

#include "MenuState.h"

namespace Velmora
{
class MainGame : public MenuState
{
public:
    static constexpr int MUSIC_COUNT = 4;
    static const char* const MUSIC_PATHS[MUSIC_COUNT];

    const char* GUILayerNameGet() override { return "MainGame"; }

    static MainGame instance;
};
} // namespace Velmora
