#pragma once
// An item of a selector: a label with its own sprite drawn behind the text, and a detail text
// (a text, key, expression or text-file name) that the selector shows while the item is chosen.
// It runs no Lua handlers. Made only by its selector: the two- and three-argument Init stop the
// program (assertion). A missing animation is reported by the sprite code and leaves the
// sprite without a picture. Main thread only.

#include "LabelWidget.h"
#include "SelectorWidget.h"

namespace Velmora
{
class WidgetChildSprite;

class SelectorItemWidget : public LabelWidget
{
public:
    SelectorItemWidget() {}

    void Init(const char* name, Widget* parent) override;
    void Init(const char* name, Widget* parent, JSONValue* json) override;
    // The label's Init with the template, then the selector; a sprite without animation.
    virtual void Init(const char* name, Widget* parent, JSONValue* json, SelectorWidget* owner);
    virtual WidgetChildSprite* SpriteGet() { return sprite; }
    // Releases the sprite and the detail text, then the label part.
    void Deinit() override;
    void Update(unsigned int milliseconds) override;
    // The sprite, then the label's text; nothing while hidden.
    void Draw() override;
    bool EventHandlerTableRequiredCheck() override { return false; }
    bool EventScriptsUseCheck() override { return false; }
    const char* WidgetTypeNameGet() override { return "SelectorItemWidget"; }

    // Keeps a copy of text (null for none) and its type; the selector refreshes its detail
    // document when this item is the choice.
    void DetailTextSet(const char* text, SelectorWidget::TextType type);
    const char* DetailTextGet() const { return detailText; }
    SelectorWidget::TextType DetailTextTypeGet() const { return detailTextType; }
    // The sprite plays that animation of the layer's sprite resource file.
    void AnimationSet(const char* animationName);
    SelectorWidget* SelectorGet() { return selector; }

protected:
    SelectorWidget* selector = nullptr;
    // Owned.
    WidgetChildSprite* sprite = nullptr;
    // Owned copy or null.
    char* detailText = nullptr;
    SelectorWidget::TextType detailTextType = SelectorWidget::TEXT_TYPE_TEXT;
};
} // namespace Velmora
