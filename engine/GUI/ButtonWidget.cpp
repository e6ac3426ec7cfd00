/*
 * Builds a button's state sprites from its layout and picks the one to show for the current state.
 * Init fills a table with one slot per sprite name, null where the layout gives no sprite, and
 * derives the bounds when the layout has none. Draw resolves the current sprite and stores its
 * text offset before the label draws; the font, scale and colour getters resolve the sprite the
 * same way, so the text matches the picture behind it. The subclass's table functions must already
 * work during Init, which sizes and names the slots from them.
 */
#include "ButtonWidget.h"

#include "Debug.h"
#include "ButtonWidgetChildSprite.h"
#include "GUIManager.h"
#include "JSONValue.h"
#include "MouseCommon.h"
#include "SpriteAnimation.h"

namespace Velmora
{
void ButtonWidget::Init(const char* name, Widget* parent, JSONValue* json)
{
    LabelWidget::Init(name, parent, json);
    // Set before SpritesCreate, which hands this offset on to the sprites that have none of their
    // own.
    textPositionOffsetCurrent = Point2<float>(0.0f, 0.0f);
    if (json->Point2FCheck("TextPositionOffset"))
    {
        textPositionOffsetCurrent = *json->Get("TextPositionOffset");
    }
    SpritesCreate(json);
    // Runs after SpritesCreate because the area is taken from the sprites and their text offsets.
    if (!json->Box2FCheck("Bounds"))
    {
        BoundsCompute();
        const Box2<float> bounds = BoundsGet();
        if (bounds.width <= 0.0f || bounds.height <= 0.0f)
        {
            // A text-only button is valid data.
            DebugPrintf("%s::Init -- Button \"%s\" has no \"Bounds\" and nothing to take them from, so it "
                        "cannot be clicked.\n",
                        WidgetTypeNameGet(), NameGet() ? NameGet() : "");
        }
    }
}

void ButtonWidget::SpritesCreate(JSONValue* json)
{
    sprites.allocator = theAllocatorDefault;
    const int count = SpriteCountGet();
    // The table keeps its full length even when sprites are missing, so a slot's index is also the
    // index used by the name table and the fallback rows.
    sprites.SizeSet(count);
    const char* const* names = SpriteTableNamesGet();
    for (int index = 0; index < count; ++index)
    {
        sprites[index] = nullptr;
        JSONValue* value = json->Get(names[index]);
        ButtonWidgetChildSprite* sprite = nullptr;
        // A string is an animation name in the widget's own sprite resource; an object describes
        // the sprite in full. A value of another type leaves the slot null for the fallback rows
        // to cover.
        if (value->_valueType == JSONValue::TYPE_STRING)
        {
            sprite = new ButtonWidgetChildSprite;
            sprite->Init(SpriteResourceFilenameGet(), static_cast<const char*>(*value), this);
        }
        else if (value->_valueType == JSONValue::TYPE_OBJECT)
        {
            sprite = new ButtonWidgetChildSprite;
            sprite->InitFromJSON(names[index], value, this);
        }
        // An offset of (0, 0) counts as not given. With a button offset of (4, 2), a sprite at (0,
        // 0) gets (4, 2), while one at (1, 0) keeps (1, 0).
        if (sprite && sprite->textPositionOffset == Point2<float>(0.0f, 0.0f))
        {
            sprite->textPositionOffset = textPositionOffsetCurrent;
        }
        sprites[index] = sprite;
    }
}

// The union of the sprites' boxes, then of the text rectangle at each sprite's text offset.
void ButtonWidget::BoundsCompute()
{
    Box2<float> area;
    bool areaSet = false;
    for (int index = 0; index < sprites.SizeGet(); ++index)
    {
        ButtonWidgetChildSprite* sprite = sprites[index];
        if (!sprite || !sprite->animation)
        {
            continue;
        }
        // The animation's box is moved to the sprite's place: (0, 0, 40, 20) at position (5, 5)
        // becomes (5, 5, 40, 20).
        Box2<float> box = sprite->animation->FullBoundsGet();
        box.x += sprite->position.x;
        box.y += sprite->position.y;
        // The first box replaces the area instead of joining it, which keeps the default box out
        // of the union.
        areaSet ? area.SetToUnion(box) : void(area = box);
        areaSet = true;
    }
    if (areaSet)
    {
        BoundsSet(area);
    }
    const Box2<float> textBox = TextBoundsGet();
    for (int index = 0; index < sprites.SizeGet(); ++index)
    {
        ButtonWidgetChildSprite* sprite = sprites[index];
        // Unlike the first loop, this one also counts a sprite without an animation, since its
        // text offset still applies. With no sprite at all, no bounds are set here.
        if (!sprite)
        {
            continue;
        }
        Box2<float> box = textBox;
        box.x += sprite->textPositionOffset.x;
        box.y += sprite->textPositionOffset.y;
        areaSet ? area.SetToUnion(box) : void(area = box);
        areaSet = true;
    }
    if (areaSet)
    {
        BoundsSet(area);
        if (TextBounceXCheck())
        {
            BounceCompute();
        }
    }
}

void ButtonWidget::Deinit()
{
    for (int index = 0; index < sprites.SizeGet(); ++index)
    {
        if (sprites[index])
        {
            sprites[index]->Deinit();
            delete sprites[index];
        }
    }
    sprites.Deinit();
    LabelWidget::Deinit();
}

void ButtonWidget::Update(unsigned int milliseconds)
{
    LabelWidget::Update(milliseconds);
    // Sprites that are not shown are updated too, not just the current one.
    for (int index = 0; index < sprites.SizeGet(); ++index)
    {
        if (sprites[index])
        {
            sprites[index]->Update(milliseconds);
        }
    }
}

void ButtonWidget::Draw()
{
    if (!VisibleCheck())
    {
        return;
    }
    ButtonWidgetChildSprite* sprite = SpriteCurrentGet();
    if (sprite)
    {
        sprite->Draw();
        // Must come before LabelWidget::Draw, because TextBoundsGet adds this offset to the
        // label's text box.
        textPositionOffsetCurrent = sprite->textPositionOffset;
    }
    else
    {
        textPositionOffsetCurrent = Point2<float>(0.0f, 0.0f);
    }
    LabelWidget::Draw();
}

ButtonWidgetChildSprite* ButtonWidget::SpriteGet(int index)
{
    return index >= 0 && index < sprites.SizeGet() ? sprites[index] : nullptr;
}

// The fallback rows lie end to end, count - 1 entries each. With 4 sprites, index 2 starts at
// entry 6 and may use entries 6 to 8, stopping early at -1. The candidates' own rows are not
// followed.
int ButtonWidget::SpriteIndexLoadedGet(int index)
{
    if (SpriteGet(index) || index < 0 || index >= sprites.SizeGet())
    {
        return index;
    }
    const int count = SpriteCountGet();
    const int* row = SpriteFallbackListGet() + index * (count - 1);
    for (int entry = 0; entry < count - 1 && row[entry] != -1; ++entry)
    {
        if (SpriteGet(row[entry]))
        {
            return row[entry];
        }
    }
    return index;
}

ButtonWidgetChildSprite* ButtonWidget::SpriteCurrentGet()
{
    // Without slots the subclass is not asked for an index.
    if (sprites.SizeGet() == 0)
    {
        return nullptr;
    }
    return SpriteGet(SpriteIndexLoadedGet(SpriteIndexIdealGet()));
}

Box2<float> ButtonWidget::TextBoundsGet()
{
    Box2<float> box = LabelWidget::TextBoundsGet();
    box.x += textPositionOffsetCurrent.x;
    box.y += textPositionOffsetCurrent.y;
    return box;
}

Font* ButtonWidget::FontGet()
{
    // A hidden button draws no sprite, so it answers with the label's own font; the scale and
    // colour getters follow the same rule.
    ButtonWidgetChildSprite* sprite = VisibleCheck() ? SpriteCurrentGet() : nullptr;
    if (sprite && sprite->font)
    {
        return sprite->font;
    }
    return LabelWidget::FontGet();
}

Point2<float> ButtonWidget::TextScaleGet()
{
    ButtonWidgetChildSprite* sprite = VisibleCheck() ? SpriteCurrentGet() : nullptr;
    if (sprite && sprite->textScaleUse)
    {
        return sprite->textScale;
    }
    return LabelWidget::TextScaleGet();
}

ColorRGBA8 ButtonWidget::TextColorGet()
{
    ButtonWidgetChildSprite* sprite = VisibleCheck() ? SpriteCurrentGet() : nullptr;
    if (sprite && sprite->textColorUse)
    {
        return sprite->textColor;
    }
    return LabelWidget::TextColorGet();
}

// Combines the mice by priority, not by the last one seen. The press and the hover must come from
// the same mouse for STATE_DOWN_OVER: if one mouse holds the button from outside while another
// only hovers over it, the answer is STATE_DOWN_OUT.
int ButtonWidget::StateFromMiceGet()
{
    bool pressedHere = false;
    bool overHere = false;
    bool pressedAndOver = false;
    GUIManager& gui = GUIManager::instance;
    for (int index = 0; index < gui.GUIMouseCountGet(); ++index)
    {
        GUIMouse* guiMouse = gui.GUIMouseGet(index);
        // A GUI mouse may have no device, or one that is unplugged; neither may hold the button
        // down.
        if (!guiMouse->mouse || !guiMouse->mouse->connected)
        {
            continue;
        }
        const bool presses = guiMouse->mouse->LeftPressed() && guiMouse->widgetPressed == this;
        const bool hovers = guiMouse->widgetUnderMouse == this;
        pressedAndOver = pressedAndOver || (presses && hovers);
        pressedHere = pressedHere || presses;
        overHere = overHere || hovers;
    }
    if (pressedAndOver)
    {
        return STATE_DOWN_OVER;
    }
    if (pressedHere)
    {
        return STATE_DOWN_OUT;
    }
    return overHere ? STATE_UP_OVER : STATE_UP_OUT;
}
} // namespace Velmora
