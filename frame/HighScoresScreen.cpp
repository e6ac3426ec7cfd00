/*
 * Shows the best scores and lets a new one in. Enter loads a document, copies it into the parallel
 * tables scores and names, and compares newScore with them; a score that qualifies opens the
 * name-entry layer, and OK then places the entry and fills the visible table. Deinit writes
 * changed tables back into the document, saves it and frees everything. newScore has to be set
 * before Enter, and an insertIndex of 0 or more means that a name is still awaited. The widget
 * callbacks are static and reach this state through instance.
 */
#include "HighScoresScreen.h"

#include "AnimatedBackgroundManager.h"

#include "Allocator.h"
#include "Debug.h"
#include "FileManager.h"
#include "FileManagerStdio.h"
#include "FrameDocuments.h"
#include "GUI/GUIManager.h"
#include "GUI/LabelWidget.h"
#include "GUI/PressButtonWidget.h"
#include "GUI/TableWidget.h"
#include "GUI/TextEntryWidget.h"
#include "GUI/VirtualKeyboardWidget.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "JSONWriter.h"
#include "KeyboardManager.h"
#include "UTF8.h"

#include <cstdio>
#include <cstring>

namespace Velmora
{
namespace
{
// The parser and the writer take this name without an extension, while the file checks and renames
// use SAVED_FILE; the two must go on meaning the same file.
const char* const SAVED_NAME = "HighScores";
const char* const SAVED_FILE = "HighScores.json";
const char* const DAMAGED_FILE = "HighScores.json.bad";
const char* const TABLE_PATH = "HighScores.MenuPanel.HighScoreTable";
const char* const NAME_ENTER = HighScoresScreen::NAME_ENTER_LAYER;
const char* const KEYBOARD_PATH = "NameEnter.MenuPanel.Keyboard";
const char* const NAME_ENTRY_PATH = "NameEnter.MenuPanel.NameEntry";
// "%lld" of up to 9 digits and the terminator.
const int SCORE_TEXT_SIZE = 10;
} // namespace

HighScoresScreen HighScoresScreen::instance;

void HighScoresScreen::Enter(const char* background)
{
    document = SavedDocumentLoad();
    if (!document)
    {
        document = FrameDocuments::HighScoresDefaultLoad();
    }
    // If the layer is set up during this call, OnGUILayerInit finds the tables still empty and
    // adds no rows. The rows come from the InitTable call below or from OnOKClick.
    MenuState::Init();
    changed = false;
    // Paired with UndoPreload in Deinit, whether or not the name entry is opened.
    GUIManager::instance.Preload(NAME_ENTER);
    InitDataStructuresFromJSON();
    AnimatedBackgroundManager& backgrounds = AnimatedBackgroundManager::instance;
    if (background && !backgrounds.path)
    {
        backgrounds.BackgroundSet(background);
    }
    insertIndex = NewHighScoreCheck(newScore);
    // With nothing to place, the table can be shown at once. Otherwise filling it waits for
    // OnOKClick, because the new entry shifts the rows below it.
    if (insertIndex < 0)
    {
        InitTable();
        return;
    }
    GUIManager::instance.Push(NAME_ENTER, OnNameEnterGUILayerInit, nullptr);
}

JSONValue* HighScoresScreen::SavedDocumentLoad()
{
    // Having no save folder or no file yet is an ordinary first run, so nothing is warned of.
    if (!theFilesPersistence || !theFilesPersistence->FileCheck(SAVED_FILE))
    {
        return nullptr;
    }
    // Read by the engine's rules; a file they refuse gets this screen's one warning below.
    JSONParser parser;
    parser.FaultWarningSet(false);
    JSONValue* root = parser.Load(SAVED_NAME, theFilesPersistence, HEAP_DEFAULT, HEAP_TEMP);
    // A document without a table is an empty list, kept.
    if (root && FrameDocuments::HighScoresFormGet(root) != FrameDocuments::HIGH_SCORES_DAMAGED)
    {
        return root;
    }
    // Null here means the file did not parse; a document that parsed but is malformed still has to
    // be released.
    if (root)
    {
        root->Deinit();
        delete root;
    }
    // Set aside so the next save does not overwrite it unseen.
    theFilesPersistence->FileRemove(DAMAGED_FILE);
    // The new name is given first, then the old one. An earlier ".bad" file was removed above to
    // free the name. If the rename fails, only the note in the warning is dropped; the defaults
    // are shown all the same.
    bool kept = theFilesPersistence->FileRename(DAMAGED_FILE, SAVED_FILE);
    WarningPrintf("High score file \"%s\" is damaged; the default high scores are shown%s\n", SAVED_FILE,
                  kept ? " and the file is kept as \"HighScores.json.bad\"" : "");
    return nullptr;
}

void HighScoresScreen::InitDataStructuresFromJSON()
{
    // The allocators are set ahead of the early return, so the tables have one even when there is
    // no document.
    scores.allocator = theAllocatorDefault;
    names.allocator = theAllocatorDefault;
    if (!document)
    {
        return;
    }
    JSONValue* list = document->Get("HighScores");
    // A document without a "HighScores" array simply gives empty tables.
    int count = list->ArrayCheck() ? list->SizeGet() : 0;
    for (int i = 0; i < count; i++)
    {
        JSONValue* entry = list->Get(i);
        scores.Add(static_cast<double>(*entry->Get("Score")));
        JSONValue* name = entry->Get("Name");
        // Every score gets a matching slot in names, null when there is no text, so one index
        // serves both tables. The names are clones because SetJSONObjectFromTables removes the
        // document's list before it writes them back.
        names.Add(name->_valueType == JSONValue::TYPE_STRING ? StringClone(static_cast<const char*>(*name))
                                                             : nullptr);
    }
}

// Expects scores from highest to lowest. The comparison is strict, so a tie ranks below its
// equals: against 900, 500, 500, 100 a score of 500 gives 3, and a score of 100 gives -1. An empty
// table also gives -1, so nothing can be entered into it.
int HighScoresScreen::NewHighScoreCheck(double score)
{
    for (int i = 0; i < scores.SizeGet(); i++)
    {
        if (score > scores[i])
        {
            return i;
        }
    }
    return -1;
}

void HighScoresScreen::OnGUILayerInit(LayerWidget*)
{
    PressButtonWidget::OnClickRegister("HighScores.Back", OnBackClick, nullptr);
    InitTable();
}

// Rows are appended and the widget is not cleared first, so this should run only once with filled
// tables for each showing of the layer.
void HighScoresScreen::InitTable()
{
    TableWidget* table = dynamic_cast<TableWidget*>(GUIManager::instance.WidgetGetByPath(TABLE_PATH));
    if (!table)
    {
        return;
    }
    for (int i = 0; i < scores.SizeGet(); i++)
    {
        if (!names[i] || scores[i] == 0.0)
        {
            WarningPrintf("High score list is missing data for high score %d\n", i);
            continue;
        }
        if (!table->RowAddLast())
        {
            continue;
        }
        // Asked of the table instead of using i, because skipped entries make the two drift apart.
        // If the second of three entries has no name, the third takes the row right after the
        // first but still shows rank 3.
        int row = table->RowCountGet() - 1;
        NumberLabelWidget* rank = dynamic_cast<NumberLabelWidget*>(table->CellGet(row, 0));
        LabelWidget* name = dynamic_cast<LabelWidget*>(table->CellGet(row, 1));
        NumberLabelWidget* score = dynamic_cast<NumberLabelWidget*>(table->CellGet(row, 2));
        if (!rank || !name || !score)
        {
            continue;
        }
        score->TextFormatFunctionSet(HighScoreTextFormat);
        rank->TextFormatFunctionSet(HighScoreTextFormat);
        rank->ValueSet(i + 1);
        name->TextSet(names[i]);
        score->ValueSet(scores[i]);
    }
}

char* HighScoresScreen::HighScoreTextFormat(double value, HeapID heap)
{
    // Written as a negated comparison so that NaN is refused too. Values below 1e9 have at most 9
    // digits once the cast drops the fraction: 999999999.9 becomes "999999999", which with its
    // terminator exactly fills the buffer.
    if (!(value >= 0.0) || value >= 1e9)
    {
        return nullptr;
    }
    char text[SCORE_TEXT_SIZE];
    snprintf(text, sizeof(text), "%lld", static_cast<long long>(value));
    return StringClone(text, heap);
}

void HighScoresScreen::OnNameEnterGUILayerInit(LayerWidget*, void*)
{
    HighScoresScreen& screen = instance;
    screen.keyboard =
        dynamic_cast<VirtualKeyboardWidget*>(GUIManager::instance.WidgetGetByPath(KEYBOARD_PATH));
    if (screen.keyboard)
    {
        // Hidden and disabled until OnNameEnterFocusGain decides whether it is needed.
        screen.keyboard->VisibleSet(false);
        screen.keyboard->EnabledSet(false);
        screen.keyboard->TextLengthMaxSet(NAME_SIZE_MAX);
    }
    PressButtonWidget::OnPressRegister("NameEnter.MenuPanel.Keyboard.Enter", OnKeyboardEnterClick, nullptr);
    PressButtonWidget::OnClickRegister("NameEnter.MenuPanel.OK", OnOKClick, nullptr);
    TextEntryWidget::OnFocusGainRegister(NAME_ENTRY_PATH, OnNameEnterFocusGain, nullptr);
    screen.nameEntry = dynamic_cast<TextEntryWidget*>(GUIManager::instance.WidgetGetByPath(NAME_ENTRY_PATH));
    if (screen.nameEntry)
    {
        screen.nameEntry->TextBounceXSet(true);
        screen.nameEntry->TextAscentDescentMaxUseSet(true);
        screen.nameEntry->TextLengthMaxSet(NAME_SIZE_MAX);
        // Comes last because gaining focus can lead to OnNameEnterFocusGain, which needs the
        // callback registered and the keyboard pointer set.
        GUIManager::instance.FocusSet(screen.nameEntry);
    }
}

void HighScoresScreen::OnNameEnterFocusGain(TextEntryWidget* entry, void*)
{
    VirtualKeyboardWidget* keyboard = instance.keyboard;
    // Without an on-screen keyboard in the layout, the entry itself takes the typing, whatever
    // hardware is present.
    if (KeyboardManager::keyboard.hardwareKeyboard || !keyboard)
    {
        entry->EnabledSet(true);
        return;
    }
    keyboard->TransitionBegin("Enter");
    keyboard->VisibleSet(true);
    keyboard->EnabledSet(true);
    // Only one of the two accepts typing at a time; OnKeyboardEnterClick enables the entry again.
    entry->EnabledSet(false);
}

void HighScoresScreen::OnKeyboardEnterClick(PressButtonWidget*, void*)
{
    HighScoresScreen& screen = instance;
    // An empty text is not handed over, and the on-screen keyboard stays up.
    if (!screen.keyboard || !screen.nameEntry || !screen.keyboard->TextGet()[0])
    {
        return;
    }
    screen.nameEntry->TextSet(screen.keyboard->TextGet());
    screen.nameEntry->EnabledSet(true);
    screen.keyboard->TransitionBegin("Exit");
}

void HighScoresScreen::OnOKClick(PressButtonWidget*, void*)
{
    HighScoresScreen& screen = instance;
    // Once an entry has been placed, insertIndex is -1, so a further click changes nothing.
    if (!screen.nameEntry || screen.insertIndex < 0)
    {
        return;
    }
    const char* text = screen.nameEntry->TextGet();
    if (!text || !text[0])
    {
        return;
    }
    // Cloned before Pop, because the text belongs to a widget of the layer about to go. The two
    // widget pointers are cleared afterwards for the same reason.
    screen.newName = StringClone(text);
    GUIManager::instance.Pop();
    screen.keyboard = nullptr;
    screen.nameEntry = nullptr;
    screen.TableUpdate();
    screen.InitTable();
}

// Keeps the table's length the same. With names A, B, C and insertIndex 1, last is 2; the
// insertion gives A, new, B, C, and index 3, holding C, is freed and removed. The scores go
// through the same two steps, so both tables stay aligned.
void HighScoresScreen::TableUpdate()
{
    int last = names.SizeGet() - 1;
    names.Insert(newName, insertIndex);
    // The names table owns the text now; clearing this pointer keeps TablesFree from deleting it a
    // second time.
    newName = nullptr;
    StringDelete(names[last + 1]);
    names.RemoveIndex(last + 1);
    scores.Insert(newScore, insertIndex);
    scores.RemoveIndex(last + 1);
    // Marks the entry as placed, so Deinit does not try to remove a name-entry layer that has
    // already been popped.
    insertIndex = -1;
    changed = true;
}

void HighScoresScreen::NameCut(char* buffer, const char* name)
{
    size_t length = strlen(name);
    if (length > static_cast<size_t>(NAME_SIZE_MAX))
    {
        // The byte at this index is the first one left out; if it continues a character, the cut
        // falls inside that character. For "ABCDEFG" followed by a two-byte letter (9 bytes),
        // name[8] is a continuation byte, so the length drops to 7 and the letter is left out
        // whole.
        length = NAME_SIZE_MAX;
        // Back off over continuation bytes to the start of the cut character.
        while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80)
        {
            length--;
        }
    }
    memcpy(buffer, name, length);
    buffer[length] = 0;
}

void HighScoresScreen::SetJSONObjectFromTables()
{
    if (!document)
    {
        document = new JSONValue;
        document->Init(HEAP_DEFAULT);
        document->ObjectSet();
    }
    // Only the list is rebuilt, so stale entries disappear while other members of the document
    // survive.
    document->Remove("HighScores");
    JSONValue* list = document->ArraySet("HighScores");
    for (int i = 0; i < scores.SizeGet(); i++)
    {
        JSONValue* entry = list->ObjectSet(i);
        entry->Set("Score", scores[i]);
        // An entry without a name stays without one (still skipped when shown).
        if (names[i])
        {
            char name[NAME_SIZE_MAX + 1];
            NameCut(name, names[i]);
            entry->Set("Name", static_cast<const char*>(name));
        }
    }
}

bool HighScoresScreen::HighScoresSave()
{
    if (!document)
    {
        return false;
    }
    if (!theFilesPersistence)
    {
        FileManagerStdio::PersistenceMissingWarn();
        return false;
    }
    return JSONWriter().Save(SAVED_NAME, theFilesPersistence, document, "   ", HEAP_TEMP);
}

void HighScoresScreen::OnBackClick(PressButtonWidget*, void*)
{
    instance.BackLeave();
}

void HighScoresScreen::TablesFree()
{
    // The table holds bare pointers, so the texts are deleted one by one before it lets go of
    // them.
    for (int i = 0; i < names.SizeGet(); i++)
    {
        StringDelete(names[i]);
    }
    names.Deinit();
    scores.Deinit();
    StringDelete(newName);
}

void HighScoresScreen::Deinit()
{
    GUIManager::instance.UndoPreload(NAME_ENTER);
    // Must come before TablesFree, since the list is rebuilt from the tables, and before the
    // document is deleted at the end.
    if (changed)
    {
        SetJSONObjectFromTables();
        HighScoresSave();
        changed = false;
    }
    TablesFree();
    // Keeps a later visit that brings no score of its own from offering this one again.
    newScore = 0.0;
    // A quit during name entry leaves "NameEnter" above the screen's own layer.
    if (insertIndex >= 0)
    {
        GUIManager::instance.Remove(NAME_ENTER);
    }
    insertIndex = -1;
    keyboard = nullptr;
    nameEntry = nullptr;
    // Follows the removal of the name entry, so that the screen's own layer is on top when it is
    // popped.
    MenuState::Deinit();
    // Null when neither the saved file nor the defaults could be loaded and nothing was saved.
    if (document)
    {
        document->Deinit();
        delete document;
        document = nullptr;
    }
}
} // namespace Velmora
