#pragma once
// Which of a game's lives sprites shows a number of lives: min(max(lives - 1, 0), count - 1).
// Any thread.

namespace Velmora
{
class LivesDisplay
{
public:
    static int SpriteIndexGet(int lives, int spriteCount);
};
} // namespace Velmora
