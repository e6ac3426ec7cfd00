/*
 * Adds text settings to a button's state sprite: an offset, plus an optional scale, colour and
 * font. Both ways of initialising run the base part and then reset the settings, and the layout
 * form reads its values over those defaults. A font loaded here counts as one user in the
 * FontManager until Deinit gives it back.
 */
#include "ButtonWidgetChildSprite.h"

#include "Debug.h"
#include "FileManager.h"
#include "FontManager.h"
#include "JSONArena.h"
#include "LabelWidget.h"
#include "JSONValue.h"

namespace Velmora
{
// ButtonWidget::SpritesCreate tests for this same value to see that a sprite has no offset of its
// own, so the two must change together.
const Point2<float> ButtonWidgetChildSprite::DEFAULT_TEXT_POSITION_OFFSET = Point2<float>(0.0f, 0.0f);

void ButtonWidgetChildSprite::TextSettingsReset()
{
    textPositionOffset = DEFAULT_TEXT_POSITION_OFFSET;
    textScale = LabelWidget::DEFAULT_TEXT_SCALE;
    textScaleUse = false;
    textColor = LabelWidget::DEFAULT_TEXT_COLOR;
    textColorUse = false;
    fontOwned = false;
    // The pointer is dropped without an Unload, so a sprite that owns a font needs Deinit before
    // it is initialised again.
    font = nullptr;
}

void ButtonWidgetChildSprite::Init(const char* spriteResourceFilename, const char* animationName,
                                   Widget* widget)
{
    WidgetChildSprite::Init(spriteResourceFilename, animationName, widget);
    TextSettingsReset();
}

void ButtonWidgetChildSprite::InitFromJSON(const char* spriteName, JSONValue* json, Widget* widget)
{
    WidgetChildSprite::InitFromJSON(spriteName, json, widget);
    TextSettingsReset();
    const char* caller = "ButtonWidgetChildSprite";
    json->Point2FGet(&textPositionOffset, "TextPositionOffset", &DEFAULT_TEXT_POSITION_OFFSET, caller,
                     spriteName, false);
    // The result is kept as the flag that makes ButtonWidget::TextScaleGet prefer this scale to
    // the label's; the colour works alike.
    textScaleUse = json->Point2FGet(&textScale, "TextScale", &LabelWidget::DEFAULT_TEXT_SCALE, caller,
                                    spriteName, false);
    textColorUse = json->ColorRGBA8Get(&textColor, "TextColor", &LabelWidget::DEFAULT_TEXT_COLOR, caller,
                                       spriteName, false);
    JSONValue* fontValue = json->ElementGet("Font");
    // Leaving the font out is normal and gives no warning; ButtonWidget::FontGet then uses the
    // label's font.
    if (!fontValue || fontValue->_valueType == JSONValue::TYPE_NULL)
    {
        return;
    }
    const char* fontName = *fontValue;
    if (fontName)
    {
        font = FontManager::instance.Load(fontName, theFiles);
        // Only a successful load adds a user, so only then does Deinit have one to give back.
        fontOwned = font != nullptr;
    }
    if (!font && widget && spriteName)
    {
        // Once a run for the layout's file: a layer shown again repeats nothing.
        const JSONArena* arena = json->ArenaGet();
        WarningOnceScope once(arena ? arena->NameGet() : nullptr);
        WarningPrintf("%s::Init -- In Widget \"%s\", font \"%s\" not found in button sprite: \"%s\"\n",
                      widget->WidgetTypeNameGet(), widget->NameGet() ? widget->NameGet() : "",
                      fontName ? fontName : "", spriteName);
    }
}

void ButtonWidgetChildSprite::Deinit()
{
    if (fontOwned && font)
    {
        FontManager::instance.Unload(font);
    }
    // Clearing both fields keeps a second Deinit from taking away another user.
    font = nullptr;
    fontOwned = false;
    WidgetChildSprite::Deinit();
}
} // namespace Velmora
