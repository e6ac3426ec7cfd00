#pragma once
// The in-game music's pick of a tune: one draw from the play generator per game, taken at the
// game's first music update whether or not a sound device started, and the later picks from a
// generator of its own. So what play draws never depends on the sound device or on when a tune
// ends, and the pick stays random. Main thread only; nothing fails.

namespace Velmora
{
class MusicPick
{
public:
    // A new game: the next Draw takes from the play generator again.
    void Reset() { drawn = false; }
    // The game's one draw from the play generator; nothing once taken.
    void Draw();
    // A tune from 0 to count - 1 (0 for 0): the first from the game's draw, as the play
    // generator's Random(count) gives it, the next ones from the pick's own generator.
    unsigned Next(unsigned count);

private:
    bool drawn = false;
    bool fresh = false;
    unsigned state = 0;
};
} // namespace Velmora
