/*
 * Lays out a tagged text as labels and sprites inside a scroll box. The text is given directly or
 * fetched by a text key, a Lua expression or a file name, and TextProcess then discards the old
 * widgets and builds the lines anew. RunsLayOut splits the text at tags and line breaks, and each
 * run of one style is cut into labels by measuring which prefixes fit the clip width.
 * LinePositionsPrepare aligns the finished lines and computes the content size. The lines only
 * point to widgets; the same widgets are children of the content container.
 */
#include "TextDocumentWidget.h"

#include "Allocator.h"
#include "Debug.h"
#include "FileManager.h"
#include "Font.h"
#include "FontManager.h"
#include "JSONValue.h"
#include "LabelWidget.h"
#include "LanguageManager.h"
#include "ScriptManager.h"
#include "ScrollBoxClipContainerWidget.h"
#include "SpriteWidget.h"
#include "TextDocumentWidgetContentContainer.h"
#include "TextDocumentWidgetLine.h"
#include "TextForms.h"
#include "TextManager.h"
#include "UTF8.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace Velmora
{
namespace
{
const char* const WARNING_PREFIX = "TextDocumentWidget::TextProcess -- ";
// Value limits of the tags, terminator included.
const size_t NAME_SIZE = 256;
const size_t NUMBERS_SIZE = 32;
const size_t DOCUMENT_PATH_SIZE = 260;

bool BlankCheck(char c)
{
    return c == ' ' || c == '\t';
}

bool BlankOnlyCheck(const char* text)
{
    for (; *text; ++text)
    {
        if (!BlankCheck(*text))
        {
            return false;
        }
    }
    return true;
}

bool PrefixCheck(const char* position, const char* tag)
{
    return strncmp(position, tag, strlen(tag)) == 0;
}

// The length of the UTF-8 character starting at text (1 for a byte that starts none).
size_t CharacterLengthGet(const unsigned char* text, size_t available)
{
    // The lead byte gives the length, 3 for 0xE2. It is held to available, so a sequence cut short
    // by the end of the run is not read past it.
    const unsigned lead = text[0];
    size_t length = 1;
    if (lead >= 0xC0 && lead <= 0xDF)
    {
        length = 2;
    }
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
    }
    else if (lead >= 0xF0 && lead <= 0xF7)
    {
        length = 4;
    }
    return std::min(length, available);
}

// The start of the character that ends at end (never inside a UTF-8 sequence).
size_t PreviousCharacterStartGet(const char* text, size_t end)
{
    // Steps back over continuation bytes (10xxxxxx) to a lead byte: for 61 C3 A9 with end 3 it
    // passes A9 and stops at 1. An end of 0 gives 0.
    size_t at = end;
    while (at > 0)
    {
        --at;
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
        {
            break;
        }
    }
    return at;
}

// The inked box of a text at a scale, from the pen on the baseline, on whole pixels.
Box2<float> InkScale(const Box2<float>& ink, const Point2<float>& scale)
{
    // Rounds outwards. Ink at x 1, y -7, 9 wide and 9 high at scale 1.5 gives top floor(-10.5) =
    // -11, width ceil(1.5 + 13.5) = 15 and height 3 + 11 = 14. The gap between pen and ink counts
    // in the width.
    const float top = std::floor(ink.y * scale.y);
    return Box2<float>(0.0f, top, std::ceil(ink.x * scale.x + ink.width * scale.x),
                       std::ceil(ink.y * scale.y + ink.height * scale.y) - top);
}

// A tag's value: from value up to the next ">" or, without one, the end of the text. The length
// of the whole tag from its "<" is stored in tagLength.
size_t TagValueGet(const char* tagStart, const char* value, size_t* tagLength)
{
    // For "<Font=Big>" the value length is 3 and the tag length 6 + 3 + 1 = 10. Without a ">" the
    // rest of the document becomes the value and is not shown as text.
    const char* end = strchr(value, '>');
    const size_t valueLength = end ? static_cast<size_t>(end - value) : strlen(value);
    *tagLength = static_cast<size_t>(value - tagStart) + valueLength + (end ? 1 : 0);
    return valueLength;
}

// Copies at most size - 1 bytes of value, cut back to a character boundary; true when it was
// cut.
bool ValueCopy(char* buffer, size_t size, const char* value, size_t length)
{
    const bool cut = length > size - 1;
    size_t kept = cut ? size - 1 : length;
    // A continuation byte as the first dropped byte means a character was split, so the cut moves
    // back to its start. With size 32, a two-byte character at 30 and 31 leaves 30 bytes.
    if (cut && (static_cast<unsigned char>(value[kept]) & 0xC0) == 0x80)
    {
        kept = PreviousCharacterStartGet(value, kept);
    }
    memcpy(buffer, value, kept);
    buffer[kept] = 0;
    return cut;
}
} // namespace

struct TextDocumentWidget::Style
{
    Font* font;
    Point2<float> scale;
    ColorRGBA8 color;
};

struct TextDocumentWidget::Layout
{
    Font* defaultFont;
    // The style of the run being laid out.
    Style style;
    bool fontOpen = false;
    bool scaleOpen = false;
    bool colorOpen = false;
    TextDocumentWidgetLine* line = nullptr;
    // The width still free on the line; it turns negative after a character wider than the line.
    float roomLeft = 0.0f;
    // True until a label is placed. An empty line has to accept a piece even if it is too wide, or
    // wrapping would never end.
    bool lineEmpty = true;
    // Set when a run was cut. The new line is made later, by the next piece of text, so a cut at
    // the very end adds no empty line.
    bool newLinePending = false;
    // Work buffers as long as the text: the candidate being measured and a tag's value.
    char* candidate = nullptr;
    char* value = nullptr;
    char spriteName[NAME_SIZE];
};

// What FitMeasure learns about a run in one walk over its prefixes; FitPrefixVisit fills it and
// CandidateFit chooses from it.
struct TextDocumentWidget::Fit
{
    // The rest of the run, measured from the pen at the start of the line's room.
    const char* run = nullptr;
    size_t length = 0;
    Point2<float> scale;
    float roomLeft = 0.0f;
    // No prefix after the first too wide one can fit: the walk ends there.
    bool tooWideEnds = true;
    bool wholeFits = false;
    Box2<float> wholeBox;
    // The longest prefix that fits and ends before a blank.
    bool blankCutFound = false;
    size_t blankCut = 0;
    Box2<float> blankCutBox;
    // The longest prefix that fits inside the first word (0: none).
    bool blankSeen = false;
    size_t wordCut = 0;
    Box2<float> wordCutBox;
};

Widget* TextDocumentWidget::Create(const char*, HeapID)
{
    return new TextDocumentWidget;
}

void TextDocumentWidget::Init(const char* newName, Widget* newParent, JSONValue* json)
{
    ScrollBoxWidget::Init(newName, newParent, json);
    contentContainer = nullptr;
    if (ClipContainerGet())
    {
        contentContainer = new TextDocumentWidgetContentContainer;
        contentContainer->Init("Dynamic", ClipContainerGet());
        ClipContainerGet()->ChildAddFirst(contentContainer);
    }
    // The setters that KeysRead calls lay out the text, so the content container and the list's
    // allocator must be ready by then.
    lines.allocator = theAllocatorDefault;
    contentWidth = 0.0f;
    contentHeight = 0.0f;
    KeysRead(json);
}

void TextDocumentWidget::KeysRead(JSONValue* json)
{
    JSONValue* alignment = json->ElementGet("TextAlignment");
    if (alignment && alignment->_valueType == JSONValue::TYPE_STRING && alignment->stringValue)
    {
        TextAlignmentSet(TextAlignmentGetByName(alignment->stringValue));
    }
    else
    {
        TextAlignmentSet(TextAlignmentDefaultGet());
    }
    Point2<float> scale;
    const Point2<float> scaleDefault(1.0f, 1.0f);
    json->Point2FGet(&scale, "TextScale", &scaleDefault, WidgetTypeNameGet(), NameGet(), false);
    TextScaleSet(scale);
    ColorRGBA8 colour;
    const ColorRGBA8 colourDefault = LabelWidget::DEFAULT_TEXT_COLOR;
    json->ColorRGBA8Get(&colour, "TextColor", &colourDefault, WidgetTypeNameGet(), NameGet(), false);
    TextColorSet(colour);
    struct Source
    {
        const char* key;
        void (TextDocumentWidget::*setter)(const char*);
    };
    // Tried in this order, and each setter drops the sources set before it, so with both "Text"
    // and "TextKey" the key remains as the source.
    const Source sources[] = {{"Text", &TextDocumentWidget::TextSet},
                              {"TextKey", &TextDocumentWidget::TextKeySet},
                              {"TextExpression", &TextDocumentWidget::TextExpressionSet},
                              {"TextFilename", &TextDocumentWidget::TextFilenameSet}};
    for (const Source& source : sources)
    {
        JSONValue* member = json->ElementGet(source.key);
        if (member && member->_valueType == JSONValue::TYPE_STRING && member->stringValue)
        {
            (this->*source.setter)(member->stringValue);
        }
    }
}

void TextDocumentWidget::Deinit()
{
    // Uses the content container, so it must run before the pointer is cleared and the base Deinit
    // is called.
    DynamicWidgetsClear();
    lines.Deinit();
    SourcesRelease();
    StringDelete(text);
    contentContainer = nullptr;
    ScrollBoxWidget::Deinit();
}

int TextDocumentWidget::TextAlignmentGetByName(const char* alignmentName)
{
    for (const LabelWidget::AlignmentName& entry : LabelWidget::NAME_ALIGNMENT_MAP)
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

void TextDocumentWidget::SourcesRelease()
{
    StringDelete(textKey);
    StringDelete(textExpression);
    StringDelete(textFilename);
}

void TextDocumentWidget::TextSet(const char* newText)
{
    // Cloned before anything is freed, so newText may point into the current text or a source
    // string. The other setters keep the same order.
    char* copy = StringClone(newText);
    SourcesRelease();
    StringDelete(text);
    text = copy;
    TextProcess();
}

void TextDocumentWidget::TextKeySet(const char* key)
{
    char* copy = StringClone(key);
    SourcesRelease();
    textKey = copy;
    if (textKey)
    {
        TextRefresh();
        return;
    }
    // A null key drops the source and empties the text. TextProcess tests text next, so
    // StringDelete has to leave the pointer null.
    StringDelete(text);
    TextProcess();
}

void TextDocumentWidget::TextExpressionSet(const char* expression)
{
    char* copy = StringClone(expression);
    SourcesRelease();
    textExpression = copy;
    if (textExpression)
    {
        TextRefresh();
        return;
    }
    StringDelete(text);
    TextProcess();
}

void TextDocumentWidget::TextFilenameSet(const char* filename)
{
    char* copy = StringClone(filename);
    SourcesRelease();
    textFilename = copy;
    if (textFilename)
    {
        TextRefresh();
        return;
    }
    StringDelete(text);
    TextProcess();
}

// Replaces the text but keeps the key, expression or file name, so a later TextRefresh can fetch
// the text again, for example in another language. TextSet drops them.
void TextDocumentWidget::TextSetHelper(const char* newText)
{
    char* copy = StringClone(newText);
    StringDelete(text);
    text = copy;
    TextProcess();
}

// The corner of the box moves the widget and its size sets the clip area, whose width is the room
// a new line gets.
void TextDocumentWidget::TextAreaSet(const Box2<float>& box)
{
    PositionRelativeSet(Point2<float>(box.x, box.y));
    if (ClipContainerGet())
    {
        ClipContainerGet()->ClipAreaSet(Box2<float>(0.0f, 0.0f, box.width, box.height));
    }
    TextRefresh();
}

void TextDocumentWidget::TextAlignmentSet(int flags)
{
    textAlignment = flags;
    TextProcess();
}

void TextDocumentWidget::TextScaleSet(const Point2<float>& scale)
{
    textScale = scale;
    TextProcess();
}

void TextDocumentWidget::TextColorSet(const ColorRGBA8& colour)
{
    textColor = colour;
    TextProcess();
}

// The setters keep at most one source at a time. A text given to TextSet has none, so no branch
// below replaces it.
void TextDocumentWidget::TextRefresh()
{
    ScrollBoxWidget::TextRefresh();
    if (TextKeyUseCheck() && textKey)
    {
        TextSetHelper(TextManager::instance.Get(textKey));
    }
    else if (TextExpressionUseCheck() && textExpression)
    {
        TextFromExpressionSet();
    }
    else if (TextFilenameUseCheck() && textFilename)
    {
        TextFromFileSet();
    }
}

void TextDocumentWidget::TextFromExpressionSet()
{
    ScriptManager& scripts = ScriptManager::instance;
    // The expression is assigned to a temporary field of LuaVar so that its result can be read as
    // a string. TextSetHelper clones that string before the field is set to nil.
    scripts.Executef("LuaVar.TextDocumentWidgetTempString=%s", textExpression);
    TextSetHelper(scripts.StringGet("LuaVar", "TextDocumentWidgetTempString"));
    scripts.NilSet("LuaVar", "TextDocumentWidgetTempString");
}

void TextDocumentWidget::TextFromFileSet()
{
    const char* language = LanguageManager::instance.NameGet();
    char path[DOCUMENT_PATH_SIZE];
    // With language English and file name Help the path is Text/English/Help.txt. If it does not
    // fit, or the file does not load, the old text stays.
    const int length = snprintf(path, sizeof(path), "Text/%s/%s.txt", language ? language : "", textFilename);
    if (length < 0 || static_cast<size_t>(length) >= sizeof(path) || !theFiles)
    {
        return;
    }
    unsigned long size = 0;
    char* loaded = theFiles->TextFileLoad(path, &size, 8, HEAP_TEMP);
    if (!loaded)
    {
        return;
    }
    // The loader cuts a text before its first malformed character.
    const size_t kept = strlen(loaded);
    if (kept != size)
    {
        WarningPrintf(
            "TextDocumentWidget::TextRefresh -- \"%s\" is not valid UTF-8 text: only its first %lu of "
            "%lu bytes are shown\n",
            path, static_cast<unsigned long>(kept), size);
    }
    StringDelete(text);
    text = StringClone(loaded);
    TextProcess();
    theFiles->TextFileUnload(loaded);
}

// The lines hold pointers to the container's children, so both are emptied together; a line kept
// alone would point to removed widgets.
void TextDocumentWidget::DynamicWidgetsClear()
{
    if (contentContainer)
    {
        contentContainer->ChildrenRemoveAll();
        contentContainer->OptimizationsRefresh();
    }
    for (int index = 0; index < lines.SizeGet(); ++index)
    {
        lines[index]->widgets.Deinit();
        delete lines[index];
    }
    lines.Clear();
}

bool TextDocumentWidget::TextUsableCheck()
{
    if (!contentContainer || !ClipContainerGet())
    {
        return false;
    }
    if (!FontGet())
    {
        WarningPrintf("%sUnable to get default font.\n", WARNING_PREFIX);
        return false;
    }
    if (!text || BlankOnlyCheck(text))
    {
        return false;
    }
    return UTF8Truncate(text, strlen(text) + 1);
}

void TextDocumentWidget::TextProcess()
{
    DynamicWidgetsClear();
    contentWidth = 0.0f;
    contentHeight = 0.0f;
    if (!TextUsableCheck())
    {
        return;
    }
    Layout layout;
    layout.defaultFont = FontGet();
    layout.style = Style{layout.defaultFont, textScale, textColor};
    // A piece or a tag value is part of the text, so this size holds either one with its
    // terminator.
    const size_t bytes = strlen(text) + 1;
    layout.candidate = static_cast<char*>(theAllocatorTemp->Allocate(bytes));
    layout.value = static_cast<char*>(theAllocatorTemp->Allocate(bytes));
    // The first line exists before any run, as LabelPlace and SpritePlace add to the current line
    // without checking that there is one.
    layout.line = TextSet_NewLine(&layout.roomLeft, &layout.lineEmpty, &layout.newLinePending,
                                  layout.style.font, layout.style.scale);
    RunsLayOut(&layout);
    LinePositionsPrepare();
    theAllocatorTemp->Deallocate(layout.candidate);
    theAllocatorTemp->Deallocate(layout.value);
    ClipContainerGet()->BoundsSet(Box2<float>(0.0f, 0.0f, contentWidth, contentHeight));
}

// Each pass lays out the text up to a tag or break, then the break or sprite, and only then takes
// the new style: in "Hi <Font=Big>you", "Hi " keeps the old font and "you" gets Big.
void TextDocumentWidget::RunsLayOut(Layout* layout)
{
    const char* position = text;
    while (*position)
    {
        Style next = layout->style;
        bool lineBreak = false;
        bool spriteFollows = false;
        const char* runEnd = position;
        const char* after = RunScan(position, layout, &next, &lineBreak, &spriteFollows, &runEnd);
        RunLayOut(position, static_cast<size_t>(runEnd - position), layout);
        if (lineBreak)
        {
            layout->line = TextSet_NewLine(&layout->roomLeft, &layout->lineEmpty, &layout->newLinePending,
                                           layout->style.font, layout->style.scale);
        }
        if (spriteFollows)
        {
            SpritePlace(layout);
        }
        layout->style = next;
        position = after;
    }
}

// Finds the end of the run at position and returns where the next one starts. A "<" that begins no
// accepted tag stays part of the run and is shown.
const char* TextDocumentWidget::RunScan(const char* position, Layout* layout, Style* next, bool* lineBreak,
                                        bool* spriteFollows, const char** runEnd)
{
    const char* scan = position;
    for (; *scan; ++scan)
    {
        if (*scan == '\n' || *scan == '\r')
        {
            *lineBreak = true;
            *runEnd = scan;
            // "\r\n" counts as one break; a lone "\r" or "\n" also makes one.
            return scan + ((scan[0] == '\r' && scan[1] == '\n') ? 2 : 1);
        }
        if (*scan == '<')
        {
            const size_t tagLength = TagTry(scan, layout, next, spriteFollows);
            if (tagLength)
            {
                *runEnd = scan;
                return scan + tagLength;
            }
        }
    }
    *runEnd = scan;
    return scan;
}

void TextDocumentWidget::FontMissingWordsGet(const char* font, char* buffer, size_t size)
{
    UTF8Snprintf(buffer, size, "%sFont not loaded: %s", WARNING_PREFIX, font);
}

// Returns the length of the tag at position, or 0 for plain text. The new style goes into next,
// since the run before the tag still needs the old one. Tags of one kind do not nest: a second
// opening tag is shown as text, and a closing tag brings back the widget's own value, not an outer
// tag's.
size_t TextDocumentWidget::TagTry(const char* position, Layout* layout, Style* next, bool* spriteFollows)
{
    size_t tagLength = 0;
    if (!layout->fontOpen && PrefixCheck(position, "<Font="))
    {
        const char* value = position + strlen("<Font=");
        const size_t length = TagValueGet(position, value, &tagLength);
        if (ValueCopy(layout->value, NAME_SIZE, value, length))
        {
            WarningPrintf("%sFont name \"%s\" is longer than the maximum (%d)\n", WARNING_PREFIX,
                          layout->value, static_cast<int>(NAME_SIZE));
        }
        next->font = FontManager::instance.Get(layout->value, theFiles);
        if (!next->font)
        {
            char words[NAME_SIZE + 64];
            FontMissingWordsGet(layout->value, words, sizeof(words));
            WarningPrintf("%s\n", words);
            next->font = layout->defaultFont;
        }
        // The tag counts as open even when the font is missing, so its closing tag is still
        // consumed instead of shown.
        layout->fontOpen = true;
        return tagLength;
    }
    if (layout->fontOpen && PrefixCheck(position, "</Font>"))
    {
        next->font = layout->defaultFont;
        layout->fontOpen = false;
        return strlen("</Font>");
    }
    if (!layout->scaleOpen && PrefixCheck(position, "<TextScale="))
    {
        const char* value = position + strlen("<TextScale=");
        const size_t length = TagValueGet(position, value, &tagLength);
        if (ValueCopy(layout->value, NUMBERS_SIZE, value, length))
        {
            WarningPrintf("%sTextScale specification \"%s\" is longer than the maximum (%d)\n",
                          WARNING_PREFIX, layout->value, static_cast<int>(NUMBERS_SIZE));
        }
        // For "<TextScale=2|0.5>" the value is "2|0.5" and the tag 11 + 5 + 1 = 17 bytes long. A
        // value that cannot be read gives the widget's own scale.
        if (!Point2FExtract(layout->value, &next->scale))
        {
            WarningPrintf("%sIncorrectly formatted text scale: %s\n   Correct format is x|y.", WARNING_PREFIX,
                          layout->value);
            next->scale = textScale;
        }
        layout->scaleOpen = true;
        return tagLength;
    }
    if (layout->scaleOpen && PrefixCheck(position, "</TextScale>"))
    {
        next->scale = textScale;
        layout->scaleOpen = false;
        return strlen("</TextScale>");
    }
    if (!layout->colorOpen && PrefixCheck(position, "<TextColor="))
    {
        const char* value = position + strlen("<TextColor=");
        const size_t length = TagValueGet(position, value, &tagLength);
        if (ValueCopy(layout->value, NUMBERS_SIZE, value, length))
        {
            WarningPrintf("%sTextColor specification \"%s\" is longer than the maximum (%d)\n",
                          WARNING_PREFIX, layout->value, static_cast<int>(NUMBERS_SIZE));
        }
        if (!ColorRGBA8Extract(layout->value, &next->color))
        {
            WarningPrintf(
                "%sIncorrectly formatted text color: %s\n   Correct format is red|green|blue|alpha.",
                WARNING_PREFIX, layout->value);
            next->color = textColor;
        }
        layout->colorOpen = true;
        return tagLength;
    }
    if (layout->colorOpen && PrefixCheck(position, "</TextColor>"))
    {
        next->color = textColor;
        layout->colorOpen = false;
        return strlen("</TextColor>");
    }
    if (PrefixCheck(position, "<Sprite="))
    {
        const char* value = position + strlen("<Sprite=");
        const size_t length = TagValueGet(position, value, &tagLength);
        if (ValueCopy(layout->spriteName, NAME_SIZE, value, length))
        {
            WarningPrintf("%sSprite name \"%s\" is longer than the maximum (%d)\n", WARNING_PREFIX,
                          layout->spriteName, static_cast<int>(NAME_SIZE));
        }
        *spriteFollows = true;
        return tagLength;
    }
    return 0;
}

// Cuts a run into labels. The loop ends because a pass that places nothing sets newLinePending,
// and the next one starts on an empty line at a non-blank character, where CandidateFit returns at
// least one byte. Each run is wrapped on its own, so a line may break at a tag inside a word.
void TextDocumentWidget::RunLayOut(const char* run, size_t length, Layout* layout)
{
    while (length > 0)
    {
        if (layout->newLinePending)
        {
            layout->line = TextSet_NewLine(&layout->roomLeft, &layout->lineEmpty, &layout->newLinePending,
                                           layout->style.font, layout->style.scale);
            // Drops the blanks at a wrap. This runs for wrapped lines only, so indentation after a
            // line break in the text is not skipped here.
            while (length > 0 && BlankCheck(*run))
            {
                ++run;
                --length;
            }
            if (length == 0)
            {
                break;
            }
        }
        Box2<float> box;
        const size_t used = CandidateFit(run, length, layout, &box);
        if (used == 0)
        {
            continue;
        }
        memcpy(layout->candidate, run, used);
        layout->candidate[used] = 0;
        LabelPlace(layout->candidate, box, layout);
        run += used;
        length -= used;
    }
}

// Chooses how many bytes of the run go on this line; 0 places nothing. The choices in order are
// the whole run, the longest part before a blank, moving the first word on, splitting it, and a
// single character. If "hello big world" is 140 wide, "hello big" 80 and the room 100, it returns
// 9, and "world" starts the next line.
size_t TextDocumentWidget::CandidateFit(const char* remaining, size_t length, Layout* layout,
                                        Box2<float>* box)
{
    const Fit fit = FitMeasure(remaining, length, layout);
    if (fit.wholeFits)
    {
        *box = fit.wholeBox;
        return length;
    }
    layout->newLinePending = true;
    if (fit.blankCutFound)
    {
        // An empty cut (a blank first) places nothing; the blanks go with the new line.
        *box = fit.blankCutBox;
        return fit.blankCut;
    }
    if (!layout->lineEmpty)
    {
        // The first word moves on to the next line whole.
        return 0;
    }
    if (fit.wordCut > 0)
    {
        *box = fit.wordCutBox;
        return fit.wordCut;
    }
    // A character wider than the whole line stands alone on its line.
    const size_t used = CharacterLengthGet(reinterpret_cast<const unsigned char*>(remaining), length);
    memcpy(layout->candidate, remaining, used);
    layout->candidate[used] = 0;
    *box = StringOpaqueBoundsGet(layout->candidate, layout->style.font, layout->style.scale);
    return used;
}

TextDocumentWidget::Fit TextDocumentWidget::FitMeasure(const char* run, size_t length, Layout* layout)
{
    Fit fit;
    fit.run = run;
    fit.length = length;
    fit.scale = layout->style.scale;
    fit.roomLeft = layout->roomLeft;
    // While the text is not mirrored a longer prefix is never narrower: past the first prefix
    // that is too wide none fits, and the walk ends there.
    fit.tooWideEnds = fit.scale.x > 0.0f;
    // The empty prefix is visited first, so a run starting with a blank can be cut at 0, which
    // sends the following word to a new line. The font then measures longer prefixes and passes
    // them to the same function.
    if (FitPrefixVisit(&fit, 0, Box2<float>()))
    {
        layout->style.font->OpaqueBoundsPrefixesGet(run, length, true, FitPrefixVisit, &fit);
    }
    return fit;
}

// Judges one prefix and answers whether the walk goes on. For "ab cd" at 10 per character and room
// 40, lengths 0 to 2 raise wordCut to 2, the blank after "ab" sets blankCut to 2, lengths 3 and 4
// fit without a new cut, and length 5 at 50 ends the walk, so "ab" is placed.
bool TextDocumentWidget::FitPrefixVisit(void* user, size_t length, const Box2<float>& ink)
{
    Fit* fit = static_cast<Fit*>(user);
    const Box2<float> box = InkScale(ink, fit->scale);
    const bool fits = box.width <= fit->roomLeft;
    if (length == fit->length)
    {
        fit->wholeFits = fits;
        fit->wholeBox = box;
    }
    if (fits && !fit->blankSeen)
    {
        fit->wordCut = length;
        fit->wordCutBox = box;
    }
    // The length test keeps the look ahead inside the run, as the byte after it belongs to a tag,
    // a break or the terminator. The cut lies before the blank, which is thus left out of the
    // label.
    if (length < fit->length && BlankCheck(fit->run[length]))
    {
        fit->blankSeen = true;
        if (fits)
        {
            fit->blankCutFound = true;
            fit->blankCut = length;
            fit->blankCutBox = box;
        }
    }
    return fits || !fit->tooWideEnds;
}

// The box must be measured with the font and scale in layout->style, since its width is taken from
// the room and added to the line.
void TextDocumentWidget::LabelPlace(const char* candidate, const Box2<float>& box, Layout* layout)
{
    LabelWidget* label = new LabelWidget;
    label->Init(nullptr, contentContainer);
    contentContainer->ChildAdd(label);
    layout->line->widgets.Add(label);
    label->TextSet(candidate);
    label->BoundsSet(box);
    label->FontSet(layout->style.font);
    label->TextScaleSet(layout->style.scale);
    label->TextColorSet(layout->style.color);
    layout->roomLeft -= box.width;
    layout->line->width += box.width;
    layout->lineEmpty = false;
}

void TextDocumentWidget::SpritePlace(Layout* layout)
{
    SpriteWidget* sprite = new SpriteWidget;
    sprite->Init(nullptr, contentContainer);
    contentContainer->ChildAdd(sprite);
    sprite->AnimationSet(nullptr, layout->spriteName);
    const Box2<float> full = sprite->ImageBoundsFullGet();
    // Rounded outwards to whole pixels: x -3.5 and width 10 give left -4, right ceil(6.5) = 7 and
    // width 11.
    const float left = std::floor(full.x);
    const float top = std::floor(full.y);
    const Box2<float> box(left, top, std::ceil(full.x + full.width) - left,
                          std::ceil(full.y + full.height) - top);
    sprite->BoundsSet(box);
    if (box.width > layout->roomLeft && !layout->lineEmpty)
    {
        layout->line = TextSet_NewLine(&layout->roomLeft, &layout->lineEmpty, &layout->newLinePending,
                                       layout->style.font, layout->style.scale);
    }
    layout->line->widgets.Add(sprite);
    layout->line->width += box.width;
    layout->roomLeft -= box.width;
}

TextDocumentWidgetLine* TextDocumentWidget::TextSet_NewLine(float* roomLeft, bool* lineEmpty,
                                                            bool* newLinePending, Font* font,
                                                            const Point2<float>& scale)
{
    TextDocumentWidgetLine* line = new TextDocumentWidgetLine;
    line->widgets.allocator = theAllocatorDefault;
    line->width = 0.0f;
    // Counts only for a line that stays empty; a line with widgets is spaced by their boxes and
    // fonts.
    line->height = font->lineSpacing * scale.y;
    lines.Add(line);
    *roomLeft = ClipContainerGet() ? ClipContainerGet()->ClipAreaGet().width : 0.0f;
    *lineEmpty = true;
    *newLinePending = false;
    return line;
}

Box2<float> TextDocumentWidget::StringOpaqueBoundsGet(const char* string, Font* font,
                                                      const Point2<float>& scale)
{
    return InkScale(font->OpaqueBoundsGet(string, true), scale);
}

void TextDocumentWidget::LineMetricsGet(TextDocumentWidgetLine* line, float* ascent, float* descent,
                                        float* fontHeight)
{
    *ascent = 0.0f;
    *descent = 0.0f;
    *fontHeight = 0.0f;
    // Box y is negative above the baseline: y -11 and height 14 give ascent 11 and descent 3.
    // Sprites add no font height, and an empty line leaves all three at 0.
    for (int index = 0; index < line->widgets.SizeGet(); ++index)
    {
        Widget* widget = line->widgets[index];
        const Box2<float> box = widget->BoundsGet();
        *ascent = std::max(*ascent, -box.y);
        *descent = std::max(*descent, box.y + box.height);
        LabelWidget* label = dynamic_cast<LabelWidget*>(widget);
        if (label && label->FontGet())
        {
            *fontHeight = std::max(*fontHeight, label->FontGet()->lineSpacing * label->TextScaleGet().y);
        }
    }
}

void TextDocumentWidget::LinePositionsPrepare()
{
    const int flags = TextAlignmentGet();
    const Box2<float> window = ClipContainerGet() ? ClipContainerGet()->ClipAreaGet() : Box2<float>();
    contentWidth = 0.0f;
    float y = 0.0f;
    float previousDescent = 0.0f;
    float previousFontHeight = 0.0f;
    for (int index = 0; index < lines.SizeGet(); ++index)
    {
        TextDocumentWidgetLine* line = lines[index];
        // Without a horizontal flag the line starts at 0; center is tested first and wins over
        // right.
        float startX = 0.0f;
        if (flags & Font::ALIGNMENT_HORIZONTAL_CENTER)
        {
            startX = (window.width - line->width) * 0.5f;
        }
        else if (flags & Font::ALIGNMENT_RIGHT)
        {
            startX = window.width - line->width;
        }
        float ascent, descent, fontHeight;
        LineMetricsGet(line, &ascent, &descent, &fontHeight);
        // y is the baseline. The step is the smaller font height of the two lines, or more if
        // their ink would overlap: font heights 20 and 30, ascent 11 and previous descent 3 give
        // max(20, 14) = 20. The first line steps by its ascent alone, so its ink starts at 0.
        float advance = std::max(std::min(previousFontHeight, fontHeight), ascent + previousDescent);
        if (line->widgets.EmptyCheck())
        {
            // An empty line has no font height or ascent of its own, so its stored height supplies
            // the step.
            advance = std::max(advance, line->height);
        }
        y += advance;
        float x = startX;
        for (int w = 0; w < line->widgets.SizeGet(); ++w)
        {
            Widget* widget = line->widgets[w];
            const Box2<float> box = widget->BoundsGet();
            // Subtracting box.x puts the box's left edge at x, which matters for sprites whose
            // bounds do not start at 0.
            widget->PositionRelativeSet(Point2<float>(x - box.x, y));
            x += box.width;
        }
        contentWidth = std::max(contentWidth, x);
        previousDescent = descent;
        previousFontHeight = fontHeight;
    }
    contentHeight = y + previousDescent;
    VerticalAlign(flags, window.height);
    contentContainer->OptimizationsRefresh();
}

void TextDocumentWidget::VerticalAlign(int flags, float windowHeight)
{
    // Content at least as tall as the window stays at the top, whatever the flags.
    if (contentHeight >= windowHeight)
    {
        return;
    }
    float offset = 0.0f;
    if (flags & Font::ALIGNMENT_VERTICAL_CENTER)
    {
        offset = (windowHeight - contentHeight) * 0.5f;
    }
    else if (flags & Font::ALIGNMENT_BOTTOM)
    {
        offset = windowHeight - contentHeight;
    }
    // Dropping the fraction keeps the shift on whole pixels: window 101 and content 50, centered,
    // give 25.5, then 25.
    offset = std::floor(offset);
    if (offset == 0.0f)
    {
        return;
    }
    for (int index = 0; index < contentContainer->ChildCountGet(); ++index)
    {
        Widget* child = contentContainer->ChildGet(index);
        const Point2<float> position = child->PositionRelativeGet();
        child->PositionRelativeSet(Point2<float>(position.x, position.y + offset));
    }
    // The shift counts as content, so the bounds TextProcess sets next reach the moved last line:
    // 50 + 25 = 75.
    contentHeight += offset;
}
} // namespace Velmora
