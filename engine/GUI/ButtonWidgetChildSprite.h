#pragma once
// A button's state sprite: a widget child sprite that also sets the button's text offset and,
// when given, the text scale, colour and font while it is the sprite shown. A "Font" that cannot
// be loaded warns and leaves the sprite without a font of its own. Main thread only.

#include "WidgetChildSprite.h"

namespace Velmora
{
class Font;

class ButtonWidgetChildSprite : public WidgetChildSprite
{
public:
    static const Point2<float> DEFAULT_TEXT_POSITION_OFFSET;

    ButtonWidgetChildSprite() {}

    void Init(const char* spriteResourceFilename, const char* animationName, Widget* widget) override;
    void InitFromJSON(const char* spriteName, JSONValue* json, Widget* widget) override;
    void Deinit() override;
    using WidgetChildSprite::Init;

    virtual void TextPositionOffsetSet(const Point2<float>& offset) { textPositionOffset = offset; }
    virtual Point2<float> TextPositionOffsetGet() { return textPositionOffset; }

    Point2<float> textPositionOffset;
    Point2<float> textScale = Point2<float>(1.0f, 1.0f);
    bool textScaleUse = false;
    ColorRGBA8 textColor = ColorRGBA8(255, 255, 255, 255);
    bool textColorUse = false;
    bool fontOwned = false;
    Font* font = nullptr;

private:
    void TextSettingsReset();
};
} // namespace Velmora
