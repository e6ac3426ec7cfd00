#pragma once
// A sprite that a widget owns and draws in its own coordinates (inside the widget's PreDraw /
// PostDraw), tinted with the widget's colour and clipped to its effective clip area. Always made
// with its widget: the plain sprite initialisers stop the program (assertion).
//
// Failure: a missing animation is reported by the sprite code and leaves the sprite without
// one (it then draws nothing). Main thread only.

#include "Sprite.h"

namespace Velmora
{
class JSONValue;
class Widget;

class WidgetChildSprite : public Sprite
{
public:
    // Draws the current frame at the sprite's position; nothing without animation, when not
    // visible or without owner.
    void Draw() override;

    // The animation of the sprite resource file, owner widget, position (0, 0).
    virtual void Init(const char* spriteResourceFilename, const char* animationName, Widget* widget);
    // "Animation" of json from the widget's layer sprite file; "Position" (screen) or
    // "PositionOffset" (the widget's coordinates). Messages name the widget and spriteName.
    virtual void InitFromJSON(const char* spriteName, JSONValue* json, Widget* widget);
    // Assertions: a widget child sprite is made with its widget.
    virtual void Init();
    virtual void Init(const char* spriteResourceFilename, const char* animationName);

    // For an owner's optional sprite, each doing nothing for null: de-initialises, deletes and
    // clears it; advances it; draws it.
    static void OptionalDelete(WidgetChildSprite*& sprite);
    static void OptionalUpdate(WidgetChildSprite* sprite, unsigned ms);
    static void OptionalDraw(WidgetChildSprite* sprite);

    // Not owned.
    Widget* owner = nullptr;

protected:
    // Whether the owner's effective clip area limits drawing (true here; a sprite widget that does
    // not clip its drawing answers false).
    virtual bool ClippingCheck();
};
} // namespace Velmora
