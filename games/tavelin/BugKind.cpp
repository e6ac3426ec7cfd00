#include "BugKind.h"

#include "MainGame.h"
#include "QuibMath.h"

namespace Velmora
{
namespace
{
const int ANT_SPRITE_TEMPLATES[] = {35};
} // namespace

// Ants spawned while the columns last are announced as spiders are.
const BugKind BugKind::KINDS[COUNT] = {
    {"ant", ANT_SPRITE_TEMPLATES, 1, 64, 100, MainGame::SOUND_SPIDER_APPEAR},
    {"spider", MainGame::SPIDER_SPRITE_TEMPLATES, 4, 8, 300, MainGame::SOUND_SPIDER_APPEAR},
    {"roach", &MainGame::ROACH_SPRITE_TEMPLATES, 1, 8, 200, MainGame::SOUND_ROACH_APPEAR},
    {"side roach", &MainGame::SIDE_ROACH_SPRITE_TEMPLATES, 1, 8, 200, MainGame::SOUND_SIDE_ROACH_APPEAR},
    {"wasp", MainGame::WASP_SPRITE_TEMPLATES, 3, 8, 200, -1},
};

int BugKind::TemplateDraw() const
{
    return templateCount == 1 ? templates[0]
                              : templates[QuibMath::Random(static_cast<unsigned>(templateCount))];
}
} // namespace Velmora
