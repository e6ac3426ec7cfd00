/*
 * Wraps one owned WidgetChildSprite as a widget of its own. Init or AnimationSet creates the
 * sprite, Update and Draw pass through to it, and AnimationClear destroys it. A null sprite is a
 * normal state that the methods here test for.
 */
#include "SpriteWidget.h"

#include "WidgetChildSprite.h"
#include "JSONValue.h"
#include "SpriteAnimation.h"

namespace Velmora
{
Widget* SpriteWidget::Create(const char*, HeapID)
{
    return new SpriteWidget;
}

void SpriteWidget::Init(const char* name, Widget* parent)
{
    Widget::Init(name, parent);
    sprite = nullptr;
    clippingAffectsDrawing = true;
}

void SpriteWidget::Init(const char* name, Widget* parent, JSONValue* json)
{
    Widget::Init(name, parent, json);
    sprite = nullptr;
    const char* animationName = *json->Get("Animation");
    if (animationName)
    {
        sprite = new WidgetChildSprite;
        sprite->Init(SpriteResourceFilenameGet(), animationName, this);
        // Explicit bounds win. Otherwise the animation's box is shifted by the sprite's position:
        // (-8,-8,16,16) at (4,0) becomes (-4,-8,16,16). If no animation was loaded, the bounds
        // stay as the base Init left them.
        if (!json->Box2FCheck("Bounds") && sprite->animation)
        {
            Box2<float> box = sprite->animation->FullBoundsGet();
            box.x += sprite->position.x;
            box.y += sprite->position.y;
            BoundsSet(box);
        }
    }
    bool clipping = true;
    json->BooleanGet(&clipping, "ClippingAffectsDrawing", true, WidgetTypeNameGet(), NameGet(), false);
    ClippingAffectsDrawingSet(clipping);
}

void SpriteWidget::Deinit()
{
    AnimationClear();
    Widget::Deinit();
}

void SpriteWidget::AnimationSet(const char* spriteResourceFilename, const char* animationName)
{
    // The old sprite is released first, since the pointer is about to be overwritten.
    AnimationClear();
    sprite = new WidgetChildSprite;
    sprite->Init(spriteResourceFilename ? spriteResourceFilename : SpriteResourceFilenameGet(), animationName,
                 this);
}

void SpriteWidget::AnimationClear()
{
    if (sprite)
    {
        sprite->Deinit();
        delete sprite;
        // Nulling the pointer makes a repeated clear harmless, for instance AnimationClear
        // followed by Deinit.
        sprite = nullptr;
    }
}

Box2<float> SpriteWidget::ImageBoundsFullGet()
{
    return sprite ? sprite->FullBoundsGet() : Box2<float>();
}

void SpriteWidget::Update(unsigned int milliseconds)
{
    // Visibility is not tested here, so the animation also advances while the widget is hidden.
    Widget::Update(milliseconds);
    if (sprite)
    {
        sprite->Update(milliseconds);
    }
}

void SpriteWidget::Draw()
{
    if (!VisibleCheck())
    {
        return;
    }
    Widget::Draw();
    if (sprite)
    {
        sprite->Draw();
    }
}
} // namespace Velmora
