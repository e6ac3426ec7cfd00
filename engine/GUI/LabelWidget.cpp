/*
 * Shows one line of text that comes from a literal, a text key or a Lua expression, and slides it
 * sideways when it is wider than its rectangle. The setters and TextRefresh pass the resolved
 * string to TextSetHelper, which stores a copy. BounceCompute measures that copy and lays out a
 * timed cycle, Update advances the cycle and derives a pixel offset from it, and Draw adds the
 * offset to the aligned position. Whatever alters the text, its scale, its rectangle or the bounce
 * settings has to run BounceCompute again, or the cycle would fit the old measurements.
 */
#include "LabelWidget.h"

#include "Debug.h"
#include "Font.h"
#include "JSONValue.h"
#include "NumberSaturation.h"
#include "ScriptManager.h"
#include "TextManager.h"
#include "UTF8.h"
#include "WidgetWholeNumbers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstring>

namespace Velmora
{
// Each value is a column (0 left, 1 centre, 2 right) plus a row (0 top, 4 middle, 8 bottom), so
// BottomRight is 2 + 8 = 10.
const LabelWidget::AlignmentName LabelWidget::NAME_ALIGNMENT_MAP[9] = {
    {"TopLeft", 0}, {"Top", 1},        {"TopRight", 2}, {"Left", 4},         {"Center", 5},
    {"Right", 6},   {"BottomLeft", 8}, {"Bottom", 9},   {"BottomRight", 10},
};
const ColorRGBA8 LabelWidget::DEFAULT_TEXT_COLOR = COLOR_RGBA8_WHITE;
const Point2<float> LabelWidget::DEFAULT_TEXT_SCALE = Point2<float>(1.0f, 1.0f);
const ColorRGBA8 LabelWidget::DEFAULT_TEXT_BOUNDS_COLOR = ColorRGBA8(255, 0, 255, 255);

namespace
{
// These two names must match the ones written out in the chunk that TextRefresh runs; otherwise
// the result would be read from the wrong field.
const char* const LUA_TEMPORARY_TABLE = "LuaVar";
const char* const LUA_TEMPORARY_FIELD = "LabelWidgetTempString";
} // namespace

Widget* LabelWidget::Create(const char*, HeapID)
{
    return new LabelWidget;
}

// Both Init overloads call this. With the bounce inactive and the period 0, Update returns early
// until BounceCompute has set up a cycle.
void LabelWidget::StateReset()
{
    fontNullWarned = false;
    bounceActive = false;
    bounceDistance = 0;
    bounceMoveDuration = 0;
    bounceMoveLeftEnd = 0;
    bounceReturnStart = 0;
    bouncePeriod = 0;
    bounceTime = 0;
    bounceOffset = 0;
}

void LabelWidget::Init(const char* name, Widget* parent)
{
    // A label built in code (a text run of a document, a table cell) reports no Lua events: its
    // handler table is made when something first needs it.
    eventHandlerTableOnDemand = !EventScriptsUseCheck();
    Widget::Init(name, parent);
    StateReset();
    // Strings left from an earlier Init are released, so the label starts without text, key or
    // expression.
    StringDelete(text);
    StringDelete(textKey);
    StringDelete(textExpression);
    TextAlignmentSet(TextAlignmentDefaultGet());
    UseWidgetBoundsForText();
    TextBounceXSet(false);
    TextBounceXSpeedSet(50.0f);
    TextBounceXPauseDurationSet(2000);
    textScale = DEFAULT_TEXT_SCALE;
    textColor = DEFAULT_TEXT_COLOR;
    textBoundsDraw = false;
    textBoundsColor = DEFAULT_TEXT_BOUNDS_COLOR;
    if (TextBounceXCheck())
    {
        BounceCompute();
    }
}

void LabelWidget::Init(const char* name, Widget* parent, JSONValue* json)
{
    Widget::Init(name, parent, json);
    StateReset();
    const char* typeName = WidgetTypeNameGet();
    const char* widgetName = NameGet();

    // Text sources, in this order, so an expression beats a key and a key beats a literal.
    const char* literal = *json->Get("Text");
    // A source missing from the layout reads as null and is skipped, so it does not wipe the one
    // set before it.
    if (literal)
    {
        TextSet(literal);
    }
    const char* key = *json->Get("TextKey");
    if (key)
    {
        TextKeySet(key);
    }
    const char* expression = *json->Get("TextExpression");
    if (expression)
    {
        TextExpressionSet(expression);
    }

    const char* alignmentName = *json->Get("TextAlignment");
    TextAlignmentSet(alignmentName ? TextAlignmentGetByName(alignmentName) : TextAlignmentDefaultGet());

    Box2<float> box;
    if (json->Box2FGet(&box, "TextBounds", nullptr, typeName, widgetName, false))
    {
        TextBoundsSet(box);
    }
    else
    {
        UseWidgetBoundsForText();
    }
    bool flag = false;
    json->BooleanGet(&flag, "TextBounceX", false, typeName, widgetName, false);
    TextBounceXSet(flag);
    float number = 0.0f;
    json->NumberGet(&number, "TextBounceXSpeed", 50.0f, typeName, widgetName, false);
    TextBounceXSpeedSet(number);
    json->NumberGet(&number, "TextBounceXPauseDuration", 2000.0f, typeName, widgetName, false);
    TextBounceXPauseDurationSet(static_cast<int>(
        WidgetWholeNumbers::Read(json->Get("TextBounceXPauseDuration"), "TextBounceXPauseDuration", number)));
    Point2<float> scale;
    json->Point2FGet(&scale, "TextScale", &DEFAULT_TEXT_SCALE, typeName, widgetName, false);
    TextScaleSet(scale);
    ColorRGBA8 colour;
    json->ColorRGBA8Get(&colour, "TextColor", &DEFAULT_TEXT_COLOR, typeName, widgetName, false);
    TextColorSet(colour);
    json->BooleanGet(&flag, "TextAscentDescentMaxUse", false, typeName, widgetName, false);
    TextAscentDescentMaxUseSet(flag);
    json->BooleanGet(&flag, "TextBoundsDraw", false, typeName, widgetName, false);
    TextBoundsDrawSet(flag);
    json->ColorRGBA8Get(&colour, "TextBoundsColor", &DEFAULT_TEXT_BOUNDS_COLOR, typeName, widgetName, false);
    TextBoundsColorSet(colour);

    if (TextBounceXCheck())
    {
        BounceCompute();
    }
}

void LabelWidget::Deinit()
{
    StringDelete(text);
    StringDelete(textKey);
    StringDelete(textExpression);
    Widget::Deinit();
}

// A null or unknown name warns and falls back to the default alignment, so the caller gets usable
// flags either way. The match is case-sensitive.
int LabelWidget::TextAlignmentGetByName(const char* alignmentName)
{
    for (const AlignmentName& entry : NAME_ALIGNMENT_MAP)
    {
        if (alignmentName && strcmp(entry.name, alignmentName) == 0)
        {
            return entry.flags;
        }
    }
    WarningPrintf("%s::Init -- Invalid text alignment \"%s\" in widget \"%s\"\n", WidgetTypeNameGet(),
                  alignmentName ? alignmentName : "", NameGet() ? NameGet() : "");
    return TextAlignmentDefaultGet();
}

void LabelWidget::TextSet(const char* newText)
{
    // Dropping the key and the expression makes the literal permanent: a later TextRefresh finds
    // no source to resolve and leaves the text alone.
    StringDelete(textKey);
    StringDelete(textExpression);
    TextSetHelper(newText);
}

void LabelWidget::TextKeySet(const char* key)
{
    StringDelete(textKey);
    StringDelete(textExpression);
    textKey = StringClone(key);
    if (textKey)
    {
        TextRefresh();
    }
    else
    {
        // A null key clears the text as well, so the label does not go on showing the previous
        // key's string.
        TextSetHelper(nullptr);
    }
}

void LabelWidget::TextExpressionSet(const char* expression)
{
    StringDelete(textKey);
    StringDelete(textExpression);
    textExpression = StringClone(expression);
    if (textExpression)
    {
        TextRefresh();
    }
    else
    {
        TextSetHelper(nullptr);
    }
}

void LabelWidget::TextSetHelper(const char* newText)
{
    // The copy is made before the old text is freed, so newText may point into the current text.
    char* copy = StringClone(newText);
    StringDelete(text);
    text = copy;
    if (TextBounceXCheck())
    {
        BounceCompute();
    }
}

// The formatted chunk must store its result in the temporary field, which is then copied into the
// label. The copy has to come before the field is set to nil, since Lua may collect the string
// once nothing refers to it.
void LabelWidget::TextFromLuaSet(const char* format, ...)
{
    ScriptManager& scripts = ScriptManager::instance;
    va_list arguments;
    va_start(arguments, format);
    scripts.Vexecutef(format, arguments);
    va_end(arguments);
    TextSetHelper(scripts.StringGet(LUA_TEMPORARY_TABLE, LUA_TEMPORARY_FIELD));
    scripts.NilSet(LUA_TEMPORARY_TABLE, LUA_TEMPORARY_FIELD);
}

void LabelWidget::TextRefresh()
{
    if (TextExpressionUseCheck() && textExpression)
    {
        // The expression is pasted in as Lua source, so it must be valid on the right of an
        // assignment: "Score " .. 5 makes the text Score 5.
        TextFromLuaSet("LuaVar.LabelWidgetTempString=%s", textExpression);
    }
    else if (TextKeyUseCheck() && textKey)
    {
        TextSetHelper(TextManager::instance.Get(textKey));
    }
    // Also reached for a literal text, whose measurements are then taken afresh.
    BounceCompute();
}

void LabelWidget::TextBoundsSet(const Box2<float>& box)
{
    // From here on the rectangle is independent of the widget's bounds, until
    // UseWidgetBoundsForText is called again.
    useWidgetBoundsForText = false;
    textBounds = box;
    BounceCompute();
}

Box2<float> LabelWidget::TextBoundsGet()
{
    return useWidgetBoundsForText ? BoundsGet() : textBounds;
}

void LabelWidget::BoundsSet(const Box2<float>& bounds)
{
    Widget::BoundsSet(bounds);
    // The text rectangle may be the widget's own bounds, so a resize can start or stop the bounce.
    if (TextBounceXCheck())
    {
        BounceCompute();
    }
}

void LabelWidget::TextBounceXSet(bool on)
{
    textBounceX = on;
    if (TextBounceXCheck())
    {
        BounceCompute();
    }
}

void LabelWidget::TextBounceXSpeedSet(float speed)
{
    textBounceXSpeed = speed;
    if (TextBounceXCheck())
    {
        BounceCompute();
    }
}

void LabelWidget::TextBounceXPauseDurationSet(int milliseconds)
{
    textBounceXPauseDuration = milliseconds;
    if (TextBounceXCheck())
    {
        BounceCompute();
    }
}

void LabelWidget::TextScaleSet(const Point2<float>& scale)
{
    textScale = scale;
    if (TextBounceXCheck())
    {
        BounceCompute();
    }
}

// Compares the scaled text width with the rectangle and lays out pause, move left, pause, move
// back. Text 300 wide in a rectangle of 200, at speed 50 with a pause of 2000, has 100 to travel
// in 2000 ms; the move left ends at 4000, the return starts at 6000 and the period is 8000. Each
// successful run restarts the cycle at its first pause, so calling this every frame would keep the
// text still.
void LabelWidget::BounceCompute()
{
    if (!TextBounceXCheck())
    {
        return;
    }
    // Every span is held to a quarter of the int range so the period below cannot overflow.
    const double spanMax = INT_MAX / 4;
    double textWidth = 0.0;
    Font* font = FontGet();
    if (text && font)
    {
        const float width = font->OpaqueBoundsGet(text, false).width;
        textWidth = std::ceil(static_cast<double>(width) * textScale.x);
    }
    const double rectangleWidth = TextBoundsGet().width;
    // Written as negated comparisons so that a NaN width or speed also ends here. A speed of zero
    // or less does too, which keeps the division below valid.
    if (!(rectangleWidth < textWidth) || !(textBounceXSpeed > 0.0f))
    {
        bounceActive = false;
        return;
    }
    bounceActive = true;
    bounceDistance = IntegerSaturate(std::min(textWidth - std::trunc(rectangleWidth), spanMax));
    bounceMoveDuration = IntegerSaturate(std::min(bounceDistance * 1000.0 / textBounceXSpeed, spanMax));
    // A negative pause counts as none.
    const int pause = std::min(std::max(textBounceXPauseDuration, 0), INT_MAX / 4);
    bounceMoveLeftEnd = pause + bounceMoveDuration;
    bounceReturnStart = 2 * pause + bounceMoveDuration;
    bouncePeriod = 2 * pause + 2 * bounceMoveDuration;
    bounceTime = 0;
    bounceOffset = 0;
    UpdateWake();
}

void LabelWidget::Update(unsigned int milliseconds)
{
    Widget::Update(milliseconds);
    if (!TextBounceXCheck() || !bounceActive || bouncePeriod == 0 || TextBounceXSpeedGet() == 0.0f)
    {
        return;
    }
    // Summed in 64 bits because a large frame time could overflow an int. The remainder carries
    // over: with a period of 8000, 7990 plus 20 gives 10.
    bounceTime = static_cast<int>((static_cast<long long>(bounceTime) + milliseconds) % bouncePeriod);
    const int t = bounceTime;
    // The pause is recovered from the stored times, so it is the clamped value the cycle was built
    // with, not the raw setting.
    const int pause = bounceMoveLeftEnd - bounceMoveDuration;
    const float distance = static_cast<float>(bounceDistance);
    const float move = static_cast<float>(bounceMoveDuration);
    if (t < pause)
    {
        bounceOffset = 0;
    }
    else if (t < bounceMoveLeftEnd)
    {
        const float f = move != 0.0f ? (t - pause) / move : 0.0f;
        // With the 100 pixel cycle described at BounceCompute, time 3000 is halfway through the
        // move and gives -50.
        bounceOffset = -static_cast<int>(distance * f);
    }
    else if (t < bounceReturnStart)
    {
        bounceOffset = -bounceDistance;
    }
    else
    {
        const float f = move != 0.0f ? (t - bounceReturnStart) / move : 0.0f;
        // The return runs from the full negative distance up to 0: time 7000 in the same cycle
        // gives 50 - 100 = -50.
        bounceOffset = static_cast<int>(distance * f) - bounceDistance;
    }
}

// The text rectangle and the clip box cut to it; false when they do not overlap.
bool LabelWidget::ClipAndRectangleGet(Box2<float>* clip, Box2<float>* rectangle)
{
    *clip = ClipAreaEffectiveGet(false);
    *rectangle = TextBoundsGet();
    // The comparisons are strict, so boxes that merely share an edge do not overlap, and the clip
    // box is then left uncut.
    const bool overlap = rectangle->x + rectangle->width > clip->x && clip->x + clip->width > rectangle->x &&
                         rectangle->y + rectangle->height > clip->y && clip->y + clip->height > rectangle->y;
    if (overlap)
    {
        clip->SetToIntersection(*rectangle);
    }
    return overlap;
}

void LabelWidget::Draw()
{
    if (!VisibleCheck())
    {
        return;
    }
    Widget::Draw();
    const char* shown = TextDisplayGet();
    Box2<float> clip;
    Box2<float> rectangle;
    if (!shown || !ClipAndRectangleGet(&clip, &rectangle))
    {
        return;
    }
    int flags = TextAlignmentDisplayGet();
    const Point2<float> scale = TextScaleGet();
    Font* font = FontGet();
    if (!font)
    {
        // The flag limits the warning to one per Init, as Draw would otherwise repeat it every
        // time.
        if (!fontNullWarned)
        {
            fontNullWarned = true;
            WarningPrintf("LabelWidget::Draw -- font is NULL for widget: %s\n", NameGet() ? NameGet() : "");
        }
        return;
    }
    float offsetX = 0.0f;
    if (TextBounceXCheck() && bounceActive && TextBounceXDisplayCheck())
    {
        // The offset is measured from the left edge, so centre and right alignment are removed
        // while bouncing. Offset 0 then shows the start of the text and the full negative distance
        // shows its end; the vertical flags stay.
        flags &= ~(Font::ALIGNMENT_HORIZONTAL_CENTER | Font::ALIGNMENT_RIGHT);
        offsetX = static_cast<float>(bounceOffset);
    }
    Point2<float> position =
        font->AlignedPositionGet(shown, rectangle, flags, TextAscentDescentMaxUseCheck(), scale);
    position.x += offsetX;
    position = position + TextOffsetDisplayGet();
    const ColorRGBA8 colour = Modulate(TextColorGet(), ColorGet());
    // The clip box, already cut to the text rectangle, hides the part of a sliding text that
    // sticks out.
    font->Draw(shown, position, clip, colour, scale, 0.0f);
}
} // namespace Velmora
