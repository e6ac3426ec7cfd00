#pragma once
// Selvane's numbers shared by its objects and its playing screen: the sound ids (entries of
// SelvaneFiles::SOUNDS, in its order) and the blocks' sprite template Numbers.
// The playing screen inherits them (MainGame::SOUND_MOVE_BLOCK); an object names them here
// (SelvaneIds::SOUND_MOVE_BLOCK) without including MainGame.h. Constants only: never fails, any thread.

namespace Velmora
{
struct SelvaneIds
{
    enum SoundId
    {
        SOUND_BLOCKS_MATCH = 0,
        SOUND_CHANGE_BLOCK_ORDER,
        SOUND_GAME_OVER,
        SOUND_GAME_START,
        SOUND_LEVEL_WIN,
        // Loaded and not played by the screen.
        SOUND_MENU_ENTER,
        SOUND_MOVE_BLOCK,
        SOUND_PAUSE,
        SOUND_PLACE_BLOCK,
        SOUND_COUNT
    };
    // The first block colour's sprite template Number (colour t uses FIRST + t).
    static const int BLOCK_TEMPLATE_FIRST = 10;
    // The grid column a new falling column enters at.
    static const int ENTRY_COLUMN = 3;
};
} // namespace Velmora
