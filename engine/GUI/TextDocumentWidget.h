#pragma once
// TextDocumentWidget: a multi-line text with inline mark-up shown in a scroll box. The text is
// broken into lines at line breaks and by word wrap at the width of the clip area, may switch
// font, scale and colour and place sprites inline, is aligned horizontally per line and
// vertically as a whole, and is built out of labels and sprite widgets in a content container
// ("Dynamic") that draws only the rows meeting its clip area.
//
// Sources (the last one set wins): a literal text, a key into the user-interface text, a Lua
// expression, or the file "Text/<language>/<name>.txt" of the game data.
// Mark-up: <Font=name> </Font> <TextScale=x|y> </TextScale> <TextColor=r|g|b|a> </TextColor>
// <Sprite=animation>; line feed, carriage return or both break lines. A tag of one kind does not
// nest; a tag that is not recognised is text; a tag without ">" runs to the end of the text.
//
// Wrapping measures the text in one walk over its glyphs per line, up to the first one past the
// room left, so a layout takes time in proportion to the text, however long its words.
//
// Results on failure: layout problems warn and fall back (the widget's font, scale or colour);
// no font, no text or a blank text lays out nothing; a key missing from the language text or an
// expression that yields no string empties the layout; a text file that cannot be loaded leaves
// text and layout as they were; a text file that is not valid UTF-8 is cut before its first bad
// sequence with a warning naming the file. Main thread only.

#include "ScrollBoxWidget.h"

namespace Velmora
{
class Font;
class TextDocumentWidgetContentContainer;
struct TextDocumentWidgetLine;

class TextDocumentWidget : public ScrollBoxWidget
{
public:
    // A new, uninitialised text document; both arguments are ignored.
    static Widget* Create(const char* typeName, HeapID heap);

    TextDocumentWidget() {}

    // The scroll box's Init, the content container, then "TextAlignment", "TextScale",
    // "TextColor", "Text", "TextKey", "TextExpression", "TextFilename".
    void Init(const char* name, Widget* parent, JSONValue* json) override;
    using ScrollBoxWidget::Init;
    // Clears the layout and the sources, then the scroll box part.
    void Deinit() override;
    const char* WidgetTypeNameGet() override { return "TextDocumentWidget"; }
    // Re-reads the text from its key, expression or file and lays it out again.
    void TextRefresh() override;

    // Text sources; the strings stay owned here.
    virtual const char* TextGet() { return text; }
    virtual void TextSet(const char* newText);
    virtual const char* TextKeyGet() { return textKey; }
    virtual void TextKeySet(const char* key);
    virtual const char* TextExpressionGet() { return textExpression; }
    virtual void TextExpressionSet(const char* expression);
    virtual const char* TextFilenameGet() { return textFilename; }
    virtual void TextFilenameSet(const char* filename);
    // Moves the widget to the box's position and makes the window (0, 0, width, height).
    virtual void TextAreaSet(const Box2<float>& box);
    // Style of the text outside tags; each setter lays the text out again.
    virtual int TextAlignmentGet() { return textAlignment; }
    virtual void TextAlignmentSet(int flags);
    virtual Point2<float> TextScaleGet() { return textScale; }
    virtual void TextScaleSet(const Point2<float>& scale);
    virtual ColorRGBA8 TextColorGet() { return textColor; }
    virtual void TextColorSet(const ColorRGBA8& colour);
    virtual int TextAlignmentDefaultGet() { return 0; }
    virtual bool TextKeyUseCheck() { return true; }
    virtual bool TextExpressionUseCheck() { return true; }
    virtual bool TextFilenameUseCheck() { return true; }

    // The flags of an alignment name; an unknown name warns and gives the default alignment.
    int TextAlignmentGetByName(const char* alignmentName);
    // Replaces the shown text and lays it out, leaving the sources alone.
    void TextSetHelper(const char* newText);
    // Lays the text out from scratch.
    void TextProcess();
    // Removes every laid-out widget and line.
    void DynamicWidgetsClear();
    // Places the lines and their widgets and measures the content.
    void LinePositionsPrepare();
    // Appends a line with the room of a whole window.
    TextDocumentWidgetLine* TextSet_NewLine(float* roomLeft, bool* lineEmpty, bool* newLinePending,
                                            Font* font, const Point2<float>& scale);
    // The inked box of a text from the pen on the baseline, on whole pixels.
    static Box2<float> StringOpaqueBoundsGet(const char* string, Font* font, const Point2<float>& scale);
    // The words the text warns with, without a line end, of a "<Font=...>" tag whose font does not
    // load: "TextDocumentWidget::TextProcess -- Font not loaded: Big".
    static void FontMissingWordsGet(const char* font, char* buffer, size_t size);

    TextDocumentWidgetContentContainer* ContentContainerGet() { return contentContainer; }
    int LineCountGet() const { return lines.SizeGet(); }
    TextDocumentWidgetLine* LineGet(int index) { return lines[index]; }
    float ContentWidthGet() const { return contentWidth; }
    float ContentHeightGet() const { return contentHeight; }

protected:
    struct Style;
    struct Layout;
    struct Fit;

    // Steps of Init and TextRefresh.
    void KeysRead(JSONValue* json);
    void TextFromExpressionSet();
    void TextFromFileSet();
    void SourcesRelease();
    // Steps of TextProcess.
    bool TextUsableCheck();
    void RunsLayOut(Layout* layout);
    const char* RunScan(const char* position, Layout* layout, Style* next, bool* lineBreak,
                        bool* spriteFollows, const char** runEnd);
    size_t TagTry(const char* position, Layout* layout, Style* next, bool* spriteFollows);
    void RunLayOut(const char* run, size_t length, Layout* layout);
    // How many bytes of the rest of a run go on the line now, with their box; 0 places nothing
    // (the text goes on on a new line).
    size_t CandidateFit(const char* remaining, size_t length, Layout* layout, Box2<float>* box);
    // Measures the rest of a run against the room left in one walk over its glyphs.
    Fit FitMeasure(const char* run, size_t length, Layout* layout);
    static bool FitPrefixVisit(void* user, size_t length, const Box2<float>& ink);
    void LabelPlace(const char* candidate, const Box2<float>& box, Layout* layout);
    void SpritePlace(Layout* layout);
    // Steps of LinePositionsPrepare.
    void LineMetricsGet(TextDocumentWidgetLine* line, float* ascent, float* descent, float* fontHeight);
    void VerticalAlign(int flags, float windowHeight);

    // Owned by the clip container; null without one.
    TextDocumentWidgetContentContainer* contentContainer = nullptr;
    int textAlignment = 0;
    // Owned copies.
    char* text = nullptr;
    char* textKey = nullptr;
    char* textExpression = nullptr;
    char* textFilename = nullptr;
    float contentWidth = 0.0f;
    float contentHeight = 0.0f;
    Point2<float> textScale = Point2<float>(1.0f, 1.0f);
    ColorRGBA8 textColor = ColorRGBA8(255, 255, 255, 255);
    // Owned line records.
    Table<TextDocumentWidgetLine*> lines;
};
} // namespace Velmora
