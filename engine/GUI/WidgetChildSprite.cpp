/*
 * Places a sprite in its owner widget's coordinates and draws it in that widget's colour, cut to
 * its clip area unless the clipping check says otherwise. The initialisers that take a widget set
 * owner and position; Draw reads both each frame, with the owner's current colour, so the owner
 * must outlive the drawing. The static helpers let a widget hold a sprite pointer that may be null
 * without testing it at each call.
 */
#include "WidgetChildSprite.h"

#include "SpriteWidget.h"

#include "Debug.h"
#include "JSONValue.h"
#include "Platform/Screen.h"
#include "SpriteAnimation.h"
#include "Widget.h"

namespace Velmora
{
void WidgetChildSprite::Init(const char* spriteResourceFilename, const char* animationName, Widget* widget)
{
    owner = widget;
    // The call is qualified on purpose: a plain two-argument Init would reach this class's own
    // overload, which asserts.
    Sprite::Init(spriteResourceFilename, animationName);
    position = Point2<float>(0.0f, 0.0f);
}

void WidgetChildSprite::InitFromJSON(const char* spriteName, JSONValue* json, Widget* widget)
{
    const char* animationName = *json->Get("Animation");
    owner = widget;
    Sprite::Init(widget ? widget->SpriteResourceFilenameGet() : nullptr, animationName);
    position = Point2<float>(0.0f, 0.0f);
    const char* type = widget ? widget->WidgetTypeNameGet() : "WidgetChildSprite";
    Point2<float> point;
    if (json->Point2FGet(&point, "Position", nullptr, type, spriteName, false))
    {
        // A screen position is turned into an offset from where the widget stands now: "110|70"
        // with the widget at (100, 50) gives (10, 20). "PositionOffset" is not read in this case.
        position = widget ? point - widget->PositionAbsoluteGet() : point;
    }
    else
    {
        const Point2<float> origin(0.0f, 0.0f);
        json->Point2FGet(&position, "PositionOffset", &origin, type, spriteName, false);
    }
}

void WidgetChildSprite::Init()
{
    // A string literal is never null, so its negation is false and the assertion fails whenever
    // this is reached.
    QUIB_ASSERT(!"WidgetChildSprite::Init -- a widget child sprite is made with its widget");
}

void WidgetChildSprite::Init(const char*, const char*)
{
    QUIB_ASSERT(!"WidgetChildSprite::Init -- a widget child sprite is made with its widget");
}

bool WidgetChildSprite::ClippingCheck()
{
    // A sprite widget may let its sprite be drawn whole even where its ancestors clip.
    SpriteWidget* spriteWidget = dynamic_cast<SpriteWidget*>(owner);
    // An owner that is null or no SpriteWidget fails the cast and counts as clipping.
    return !spriteWidget || spriteWidget->ClippingAffectsDrawingCheck();
}

void WidgetChildSprite::Draw()
{
    if (!animation || !VisibleCheck() || !owner)
    {
        return;
    }
    ColorRGBA8 tint = owner->ColorGet();
    if (!ClippingCheck())
    {
        animation->Draw(position, time, nullptr, tint, 0.0f);
        return;
    }
    // The translation moves the origin to the sprite, so the clip box is moved back by the same
    // amount. With position (10, 5) and a clip corner at (30, 20), the box starts at (20, 15) and
    // still lands on (30, 20).
    Screen& screen = Screen::instance;
    screen.MatrixPush();
    screen.MatrixPreTranslate(Point3<float>(position.x, position.y, 0.0f));
    Box2<float> clip = owner->ClipAreaEffectiveGet(false);
    clip.x -= position.x;
    clip.y -= position.y;
    // A clipped draw puts the clip box's corner at the given point: the box's own corner keeps
    // the frame where an unclipped draw puts it.
    animation->Draw(Point2<float>(clip.x, clip.y), time, &clip, tint, 0.0f);
    screen.MatrixPop();
}

void WidgetChildSprite::OptionalDelete(WidgetChildSprite*& sprite)
{
    if (sprite)
    {
        sprite->Deinit();
        delete sprite;
        // Clearing the caller's pointer makes a second call do nothing.
        sprite = nullptr;
    }
}

void WidgetChildSprite::OptionalUpdate(WidgetChildSprite* sprite, unsigned ms)
{
    if (sprite)
    {
        sprite->Update(ms);
    }
}

void WidgetChildSprite::OptionalDraw(WidgetChildSprite* sprite)
{
    if (sprite)
    {
        sprite->Draw();
    }
}
} // namespace Velmora
