#pragma once
// What a game's own code asks for by name, beyond what its data names: its sounds and tunes, the
// widget layers it pushes, its particle effects (screen effects, and the documents world effects
// are made from), its sprite resource files, animated backgrounds and the animations it plays by
// name. Each game lists its own once, in its constants library (<Game>Files), and its code takes
// the names from there; datacheck loads the same names through the same loaders, so that what the
// game would miss is named before the game runs. Constants only; any thread.

namespace Velmora
{
class JSONValue;

struct GameFileList
{
    enum Kind
    {
        // At the data's root, without extension: ".wav" sounds ("Sounds/Warp") and ".snd" tunes
        // ("Music/Background1").
        SOUND,
        TUNE,
        // Widget layers ("Pause": Graphics/GUI/Pause/).
        LAYER,
        // Behind the graphics search paths, without extension: 2D particle effects, sprite
        // resource files and animated backgrounds ("Sprites/Particles/SnowEffect"), and fonts
        // ("UITitle": Graphics/Fonts/UITitle).
        EFFECT,
        SPRITE_FILE,
        BACKGROUND,
        FONT,
        // Particle-effect documents by their path in the game data, without extension
        // ("Graphics/Sprites/Particles/AlienEffect").
        EFFECT_DOCUMENT
    };

    Kind kind;
    const char* const* names;
    int count;
    // The names are keys of the constants, whose texts name the files.
    bool byConstant;

    template <int N>
    constexpr GameFileList(Kind kind, const char* const (&list)[N], bool constantKeys = false)
        : kind(kind), names(list), count(N), byConstant(constantKeys)
    {
    }
};

// An animation the code plays by name, and the sprite resource file it is taken from (null: the
// sprite file of the level being played).
struct GameAnimationName
{
    const char* spriteFile;
    const char* name;
};

struct GameFiles
{
    const GameFileList* lists;
    int listCount;
    const GameAnimationName* animations;
    int animationCount;
    // The tune a level plays when its name comes from the game's data (null: none does): the
    // name for level n of the constants into buffer; false when the level plays none.
    bool (*levelTuneGet)(JSONValue* consts, int level, char* buffer, int size);
};
} // namespace Velmora
