/*
 * Holds the figures of each bug kind and draws a sprite template from them. The rows are indexed
 * by BugKind::Id, so their order must follow that enum.
 */
#include "BugKind.h"

#include "QuibMath.h"
#include "TavelinIds.h"

namespace Velmora
{
namespace
{
const int ANT_SPRITE_TEMPLATES[] = {35};
} // namespace

// Ants spawned while the columns last are announced as spiders are.
const BugKind BugKind::KINDS[COUNT] = {
    {"ant", ANT_SPRITE_TEMPLATES, 1, 64, 100, TavelinIds::SOUND_SPIDER_APPEAR},
    {"spider", TavelinIds::SPIDER_SPRITE_TEMPLATES, 4, 8, 300, TavelinIds::SOUND_SPIDER_APPEAR},
    {"roach", &TavelinIds::ROACH_SPRITE_TEMPLATES, 1, 8, 200, TavelinIds::SOUND_ROACH_APPEAR},
    {"side roach", &TavelinIds::SIDE_ROACH_SPRITE_TEMPLATES, 1, 8, 200, TavelinIds::SOUND_SIDE_ROACH_APPEAR},
    {"wasp", TavelinIds::WASP_SPRITE_TEMPLATES, 3, 8, 200, -1},
};

// A single template leaves the random generator untouched; with four, the draw serves as the
// index, 0 to 3.
int BugKind::TemplateDraw() const
{
    return templateCount == 1 ? templates[0]
                              : templates[QuibMath::Random(static_cast<unsigned>(templateCount))];
}
} // namespace Velmora
