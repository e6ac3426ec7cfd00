/*
 * Extends a label with a sprite and a detail text, passing each stage of the label's life on to
 * the sprite as well. The item only stores its detail text; showing it is left to the selector,
 * which is told of every change.
 */
#include "SelectorItemWidget.h"

#include "Debug.h"
#include "UTF8.h"
#include "WidgetChildSprite.h"

namespace Velmora
{
void SelectorItemWidget::Init(const char*, Widget*)
{
    QUIB_ASSERT(!"SelectorItemWidget::Init -- an item is made by its selector");
}

void SelectorItemWidget::Init(const char*, Widget*, JSONValue*)
{
    QUIB_ASSERT(!"SelectorItemWidget::Init -- an item is made by its selector");
}

void SelectorItemWidget::Init(const char* newName, Widget* newParent, JSONValue* json, SelectorWidget* owner)
{
    LabelWidget::Init(newName, newParent, json);
    selector = owner;
    detailText = nullptr;
    detailTextType = SelectorWidget::TEXT_TYPE_TEXT;
    sprite = new WidgetChildSprite;
    sprite->Init(SpriteResourceFilenameGet(), nullptr, this);
}

void SelectorItemWidget::Deinit()
{
    WidgetChildSprite::OptionalDelete(sprite);
    StringDelete(detailText);
    LabelWidget::Deinit();
}

void SelectorItemWidget::Update(unsigned int milliseconds)
{
    LabelWidget::Update(milliseconds);
    WidgetChildSprite::OptionalUpdate(sprite, milliseconds);
}

void SelectorItemWidget::Draw()
{
    if (!VisibleCheck())
    {
        return;
    }
    WidgetChildSprite::OptionalDraw(sprite);
    LabelWidget::Draw();
}

void SelectorItemWidget::DetailTextSet(const char* text, SelectorWidget::TextType type)
{
    // The old copy goes before the new text is read, so a caller must not pass the pointer it got
    // from DetailTextGet.
    StringDelete(detailText);
    detailText = text ? StringClone(text) : nullptr;
    detailTextType = type;
    // Told last, because the selector reads the text and its type back from this item.
    if (selector)
    {
        selector->OnItemDetailTextSet(this);
    }
}

void SelectorItemWidget::AnimationSet(const char* animationName)
{
    if (sprite)
    {
        sprite->AnimationSet(SpriteResourceFilenameGet(), animationName);
    }
}
} // namespace Velmora
