/*
 * Clamps lives to a sprite index: of 3 sprites, 5 lives pick index 2.
 */
#include "LivesDisplay.h"

namespace Velmora
{
int LivesDisplay::SpriteIndexGet(int lives, int spriteCount)
{
    int index = lives - 1;
    if (index > spriteCount - 1)
    {
        index = spriteCount - 1;
    }
    return index < 0 ? 0 : index;
}
} // namespace Velmora
