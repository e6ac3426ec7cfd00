#include "BoardSprite.h"

#include "MainGame.h"
#include "SpritePlace.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornShadowOpenGL.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
namespace
{
// What a template's Init would otherwise keep: the animation (a template without one), the
// shadow (a second one would replace it), the mirroring and the template's name and skills.
void LookForget(VornSprite* sprite)
{
    sprite->AnimationClear();
    sprite->AnimationQueueClear();
    if (sprite->shadow)
    {
        sprite->shadow->Deinit();
        delete sprite->shadow;
        sprite->shadow = nullptr;
    }
    sprite->anchoredAnimation = nullptr;
    sprite->flipX = false;
    sprite->flipY = false;
    sprite->templateName = nullptr;
    for (int& skill : sprite->skills)
    {
        skill = 0;
    }
}
} // namespace

VornSprite* BoardSprite::Make()
{
    VornSprite* sprite = new VornSprite;
    sprite->Sprite::Init();
    sprite->visible = false;
    SpritePlace::Park(sprite, MainGame::OUT_OF_PLAY_POSITION);
    VornManagerOpenGL::instance.sprites.Add(sprite);
    return sprite;
}

void BoardSprite::TemplateSet(VornSprite* sprite, int number)
{
    if (!sprite)
    {
        return;
    }
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    const Point3<float> position = SpritePlace::PositionGet(sprite);
    LookForget(sprite);
    sprite->Init(world.levelSpriteFile, world.SpriteTemplateGet(number));
    sprite->templateNumber = number;
    SpritePlace::PositionSet(sprite, position);
}
} // namespace Velmora
