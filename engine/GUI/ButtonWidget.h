#pragma once
// The base of every button: a label that draws one of its state sprites behind the text. The
// subclass names the sprites, their fallbacks and the sprite wanted for the current state; a
// missing sprite falls back one level only, to the first present sprite of its fallback list, and
// a state without any draws no sprite. The sprite shown also sets the text's offset and, when it
// gives them, its font, scale and colour. Without "Bounds" a button takes the union of its
// sprites and of its text rectangle at each sprite's offset; a button that still has no area
// warns once at Init, since nothing could click it. Main thread only.

#include "LabelWidget.h"
#include "Table.h"

namespace Velmora
{
class ButtonWidgetChildSprite;
struct GUIMouse;

class ButtonWidget : public LabelWidget
{
public:
    enum State
    {
        STATE_UP_OUT = 0,
        STATE_UP_OVER = 1,
        STATE_DOWN_OUT = 2,
        STATE_DOWN_OVER = 3
    };

    ButtonWidget() {}

    void Init(const char* name, Widget* parent, JSONValue* json) override;
    using LabelWidget::Init;
    void Deinit() override;
    void Update(unsigned int milliseconds) override;
    void Draw() override;
    const char* WidgetTypeNameGet() override { return "ButtonWidget"; }
    Box2<float> TextBoundsGet() override;
    Font* FontGet() override;
    Point2<float> TextScaleGet() override;
    ColorRGBA8 TextColorGet() override;
    int TextAlignmentDefaultGet() override { return 5; }

    // The subclass's sprite tables: the number of state sprites, their layout keys, the
    // fallback rows (SpriteCountGet() rows of SpriteCountGet() - 1 indices, each ended early by
    // -1) and the sprite index for the current state.
    virtual int SpriteCountGet() = 0;
    virtual const char* const* SpriteTableNamesGet() = 0;
    virtual const int* SpriteFallbackListGet() = 0;
    virtual int SpriteIndexIdealGet() = 0;

    // index when its slot holds a sprite, else the first present sprite of its fallback row,
    // else index itself.
    int SpriteIndexLoadedGet(int index);
    void StateSet(int newState) { state = newState; }
    int StateGet() const { return state; }
    // The sprite of a slot, or null.
    ButtonWidgetChildSprite* SpriteGet(int index);
    Point2<float> TextPositionOffsetCurrentGet() const { return textPositionOffsetCurrent; }

protected:
    // The state from every connected GUI mouse: pressed here and over here, pressed here, over.
    int StateFromMiceGet();
    ButtonWidgetChildSprite* SpriteCurrentGet();
    void SpritesCreate(JSONValue* json);
    void BoundsCompute();

    int state = STATE_UP_OUT;
    Point2<float> textPositionOffsetCurrent;
    Table<ButtonWidgetChildSprite*> sprites;
};
} // namespace Velmora
