#pragma once
// One line of text in the widget's font. The text is a literal, a key into the user-interface
// text, or a Lua expression evaluated by the script manager; the last source set wins. The text
// is placed in a text rectangle with one of nine alignments, clipped to the widget's effective
// clip area, scaled and tinted, and a text wider than its rectangle may scroll left and back
// ("bounce"). A key missing from the language text or a failing expression leaves the label
// without text, which draws nothing. Drawing without a font warns once per Init and draws
// nothing. A plain label built in code reports no Lua events, so its handler table is made on
// first need (EventHandlerTableGet, EventHandlerExpressionGet) instead of by Init. Main thread
// only.

#include "Widget.h"

namespace Velmora
{
class LabelWidget : public Widget
{
public:
    struct AlignmentName
    {
        const char* name;
        int flags;
    };
    static const AlignmentName NAME_ALIGNMENT_MAP[9];
    static const ColorRGBA8 DEFAULT_TEXT_COLOR;
    static const Point2<float> DEFAULT_TEXT_SCALE;
    static const ColorRGBA8 DEFAULT_TEXT_BOUNDS_COLOR;

    LabelWidget() {}

    static Widget* Create(const char* typeName, HeapID heap);

    void Init(const char* name, Widget* parent) override;
    void Init(const char* name, Widget* parent, JSONValue* json) override;
    void Deinit() override;
    void Update(unsigned int milliseconds) override;
    void Draw() override;
    const char* WidgetTypeNameGet() override { return "LabelWidget"; }
    void TextRefresh() override;
    void BoundsSet(const Box2<float>& bounds) override;
    using Widget::BoundsSet;

    // Text sources: each setter forgets the other two sources. The pointers stay owned here.
    virtual const char* TextGet() { return text; }
    virtual void TextSet(const char* newText);
    virtual const char* TextKeyGet() { return textKey; }
    virtual void TextKeySet(const char* key);
    virtual const char* TextExpressionGet() { return textExpression; }
    virtual void TextExpressionSet(const char* expression);

    // The text rectangle: the widget's bounds unless a box of its own was set.
    virtual void TextBoundsSet(const Box2<float>& box);
    virtual Box2<float> TextBoundsGet();
    virtual void UseWidgetBoundsForText() { useWidgetBoundsForText = true; }
    virtual int TextAlignmentGet() { return textAlignment; }
    virtual void TextAlignmentSet(int flags) { textAlignment = flags; }
    virtual bool TextBounceXCheck() { return textBounceX; }
    virtual void TextBounceXSet(bool on);
    virtual float TextBounceXSpeedGet() { return textBounceXSpeed; }
    virtual void TextBounceXSpeedSet(float speed);
    virtual int TextBounceXPauseDurationGet() { return textBounceXPauseDuration; }
    virtual void TextBounceXPauseDurationSet(int milliseconds);
    virtual Point2<float> TextScaleGet() { return textScale; }
    virtual void TextScaleSet(const Point2<float>& scale);
    virtual ColorRGBA8 TextColorGet() { return textColor; }
    virtual void TextColorSet(const ColorRGBA8& colour) { textColor = colour; }
    virtual bool TextAscentDescentMaxUseCheck() { return textAscentDescentMaxUse; }
    virtual void TextAscentDescentMaxUseSet(bool on) { textAscentDescentMaxUse = on; }
    virtual bool TextBoundsDrawCheck() { return textBoundsDraw; }
    virtual void TextBoundsDrawSet(bool on) { textBoundsDraw = on; }
    virtual ColorRGBA8 TextBoundsColorGet() { return textBoundsColor; }
    virtual void TextBoundsColorSet(const ColorRGBA8& colour) { textBoundsColor = colour; }
    virtual bool TextKeyUseCheck() { return true; }
    virtual bool TextExpressionUseCheck() { return true; }
    // Measures the text against its rectangle and restarts the bounce cycle.
    virtual void BounceCompute();
    virtual int TextAlignmentDefaultGet() { return 0; }
    // What Draw shows; text entries override these.
    virtual const char* TextDisplayGet() { return TextGet(); }
    virtual int TextAlignmentDisplayGet() { return TextAlignmentGet(); }
    virtual Point2<float> TextOffsetDisplayGet() { return Point2<float>(0.0f, 0.0f); }
    virtual bool TextBounceXDisplayCheck() { return TextBounceXCheck(); }

    // The flags of an alignment name; an unknown name warns and gives the default alignment.
    int TextAlignmentGetByName(const char* alignmentName);
    // Bounce state, for tests and owners.
    bool BounceActiveCheck() const { return bounceActive; }
    int BounceOffsetGet() const { return bounceOffset; }
    int BouncePeriodGet() const { return bouncePeriod; }

protected:
    // Replaces the shown text only; the key and expression stay.
    void TextSetHelper(const char* newText);
    // Runs "LuaVar.LabelWidgetTempString=<command>" and shows the string it leaves.
    void TextFromLuaSet(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void StateReset();
    bool ClipAndRectangleGet(Box2<float>* clip, Box2<float>* rectangle);

    bool fontNullWarned = false;
    bool useWidgetBoundsForText = false;
    bool textBounceX = false;
    bool bounceActive = false;
    bool textAscentDescentMaxUse = false;
    char* text = nullptr;
    char* textKey = nullptr;
    char* textExpression = nullptr;
    int textAlignment = 0;
    float textBounceXSpeed = 50.0f;
    int textBounceXPauseDuration = 2000;
    int bounceDistance = 0;
    int bounceMoveDuration = 0;
    int bounceMoveLeftEnd = 0;
    int bounceReturnStart = 0;
    int bouncePeriod = 0;
    int bounceTime = 0;
    int bounceOffset = 0;
    Box2<float> textBounds;
    Point2<float> textScale = Point2<float>(1.0f, 1.0f);
    ColorRGBA8 textColor = ColorRGBA8(255, 255, 255, 255);
    bool textBoundsDraw = false;
    ColorRGBA8 textBoundsColor = ColorRGBA8(255, 0, 255, 255);
};
} // namespace Velmora
