#pragma once
// An animation of a level's sprite file that a game plays to its end before it goes on (a ship
// that stays destroyed until its blast has played, a lane change that lasts its animation, an
// explosion that lives as long as its animation): one that lasts WholeNumber::WAIT_ENDLESS or more
// holds the game
// for good. Each game lists its own beside the code that waits (<Game>Awaited); the game checks
// them as a level's load takes up its sprite file (VornManagerCommon::levelSpritesRead), datacheck
// over the sprite files of the set's levels, both in Check's words. The duration is only read,
// never changed. Main thread only.

namespace Velmora
{
class JSONValue;
class SpriteAnimation;

struct AwaitedAnimation
{
    // By name, or (name null) the animation the level's sprite template of that Number names
    // ("Sprite").
    const char* name;
    int spriteTemplate;

    // The animation's name in a level of that definition (may be null): the own name, else the
    // template's "Sprite"; null when there is none.
    const char* NameGet(JSONValue* definition) const;

    // Warns when the animation lasts WholeNumber::WAIT_ENDLESS or more, naming the file it is read
    // from and the time it holds, in one line (WholeNumber::WaitWarn):
    //     Graphics/Sprites/Level1.json: animation "PlayerDie" lasts 4294967295 ms (49.7 days): the
    //     game waits for it to end
    // True when it warned; nothing for null.
    static bool Check(const SpriteAnimation* animation);
    // The same for the named animation of the sprite resource file of that name, as the sprite
    // manager holds it loaded; nothing when either is not loaded.
    static bool Check(const char* spriteFile, const char* animationName);
    // Each animation of the list (count entries) in the loaded sprite file, as a level of that
    // definition names it, each name once; the number of warnings.
    static int ListCheck(const char* spriteFile, JSONValue* definition, const AwaitedAnimation* list,
                         int count);
};
} // namespace Velmora
