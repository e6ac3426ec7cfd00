#pragma once
// Draws one animation of a sprite resource file (its layer's unless another is named). Without
// "Bounds" it takes the animation's full bounds; without an animation it draws nothing. With
// "ClippingAffectsDrawing" false the sprite is drawn whole even where an ancestor clips.
// Main thread only.

#include "Widget.h"

namespace Velmora
{
class WidgetChildSprite;

class SpriteWidget : public Widget
{
public:
    SpriteWidget() {}

    static Widget* Create(const char* typeName, HeapID heap);

    void Init(const char* name, Widget* parent) override;
    void Init(const char* name, Widget* parent, JSONValue* json) override;
    void Deinit() override;
    void Update(unsigned int milliseconds) override;
    void Draw() override;
    const char* WidgetTypeNameGet() override { return "SpriteWidget"; }

    // Replaces the sprite; a null file means the layer's sprite resource file. The bounds stay.
    virtual void AnimationSet(const char* spriteResourceFilename, const char* animationName);
    virtual void AnimationClear();
    virtual bool ClippingAffectsDrawingCheck() { return clippingAffectsDrawing; }
    virtual void ClippingAffectsDrawingSet(bool on) { clippingAffectsDrawing = on; }
    virtual WidgetChildSprite* WidgetChildSpriteGet() { return sprite; }

    // The sprite's full bounds, or an all-zero box without a sprite.
    Box2<float> ImageBoundsFullGet();

protected:
    WidgetChildSprite* sprite = nullptr;
    bool clippingAffectsDrawing = true;
};
} // namespace Velmora
