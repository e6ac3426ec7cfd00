#pragma once
// An animation of a level's sprite file that a game plays to its end before it goes on (a ship
// that stays destroyed until its blast has played, a lane change that lasts its animation, an
// explosion that lives as long as its animation): one that lasts WholeNumber::WAIT_ENDLESS or more
// holds the game for good. Each game lists its own beside the code that waits (<Game>Awaited) and
// hands the list over once, as its playing screen starts (ListHand): the world then checks it as
// a level's load takes up its sprite file (VornManagerCommon::levelSpritesCheck), and datacheck
// checks the same list over the sprite files of the set's levels, both in EndlessCheck's words.
// The code that waits asks through FinishedCheck and DurationGet, which, in a build with the
// kit's debug checks (KitChecks), note an animation waited out that the list handed over lacks
// (UnlistedGet), so that the game's tests see it. The
// duration is only read, never changed. Main thread only.

namespace Velmora
{
class JSONValue;
class SpriteAnimation;
class VornSprite;

struct AwaitedAnimation
{
    // By name, or (name null) the animation the level's sprite template of that Number names
    // ("Sprite").
    const char* name;
    int spriteTemplate;

    // The animation's name in a level of that definition (may be null): the own name, else the
    // template's "Sprite"; null when there is none.
    const char* NameGet(JSONValue* definition) const;

    // True, after a warning, when the animation lasts WholeNumber::WAIT_ENDLESS or more; it names
    // the file it is read from and the time it holds, in one line (WholeNumber::WaitWarn):
    //     Graphics/Sprites/Level1.json: animation "PlayerDie" lasts 4294967295 ms (49.7 days): the
    //     game waits for it to end
    // False for null.
    static bool EndlessCheck(const SpriteAnimation* animation);
    // The same for the named animation of the sprite resource file of that name, as the sprite
    // manager holds it loaded; false when either is not loaded.
    static bool EndlessCheck(const char* spriteFile, const char* animationName);
    // Each animation of the list (count entries) in the loaded sprite file, as a level of that
    // definition names it, each name once; the number of warnings.
    static int ListCheck(const char* spriteFile, JSONValue* definition, const AwaitedAnimation* list,
                         int count);

    // The game's list (count entries, kept, not copied), checked from now on as each level takes
    // up its sprite file (ListCheck); null and 0: none. Forgets what UnlistedGet noted.
    static void ListHand(const AwaitedAnimation* list, int count);
    // Whether the sprite's animation has played to its end (Sprite::FinishedPlayingCheck), and
    // its length in ms (0 without one): the game's waits on an animation of its list.
    static bool FinishedCheck(const VornSprite* sprite);
    static unsigned DurationGet(const VornSprite* sprite);
    // The first animation waited out through those two that the list handed over lacks (its
    // name), else null.
    static const char* UnlistedGet();
};
} // namespace Velmora
