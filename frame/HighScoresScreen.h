#pragma once
// The high-score screen (layer "HighScores"): the table of best scores from the save folder's
// document "HighScores", or the game data's "Scripts/HighScoresDefault" when there is none. When
// it starts with a newScore that beats an entry, the layer "NameEnter" asks for the player's name
// first; the new entry goes before the first entry it exceeds and the last entry drops out. The
// document is written back (atomically) when the screen is left after a change.
//
// A save-folder document that does not parse or holds malformed entries is kept as
// "HighScores.json.bad" (one warning naming the file) and the defaults are shown. Without either
// document the table is empty; a default document that is missing or not a table of scores is
// warned of. Main thread only.

#include "GUI/NumberLabelWidget.h"
#include "HeapID.h"
#include "MenuState.h"
#include "Table.h"

namespace Velmora
{
class JSONValue;
class PressButtonWidget;
class TextEntryWidget;
class VirtualKeyboardWidget;

class HighScoresScreen : public MenuState
{
public:
    // Names are written with at most this many bytes.
    static const int NAME_SIZE_MAX = 8;
    static constexpr const char* LAYER = "HighScores";
    static constexpr const char* NAME_ENTER_LAYER = "NameEnter";

    // Reads the document, pushes the layer and, when newScore beats an entry, "NameEnter" (one
    // form first sets the menus' animated background when none is set).
    void Init() override;
    // The steps of Init every form shares: all of the base form. With a background, that animated
    // background is set, when none is, just before newScore is compared with the table.
    void Enter(const char* background = nullptr);
    // Saves after a change, frees the tables, removes "NameEnter" when it is still up and pops
    // the layer; newScore goes back to 0.
    void Deinit() override;
    // Back returns; fills the table (empty while the document is not read yet).
    void OnGUILayerInit(LayerWidget* layer) override;
    const char* GUILayerNameGet() override { return LAYER; }

    // The tables from the document's "HighScores" (empty without one).
    void InitDataStructuresFromJSON();
    // One row per entry that has a name and a non-zero score (others warn); nothing without the
    // table widget. The rank shown is the entry's place in the list.
    void InitTable();
    // Puts newName and newScore at insertIndex and drops the last entry.
    void TableUpdate();
    // The document's "HighScores" made again from the tables (a new document when there is none);
    // names cut to NAME_SIZE_MAX bytes, an entry without a name written without one.
    void SetJSONObjectFromTables();
    // Writes the document to the save folder; nothing without either (without the folder the first
    // save of the run warns). Returns success.
    bool HighScoresSave();
    // The index of the first entry the score exceeds, or -1.
    int NewHighScoreCheck(double score);

    // The number labels' text: null for a negative value or one of 10 digits or more; otherwise
    // a new text (freed by the caller) of the whole number.
    static char* HighScoreTextFormat(double value, HeapID heap);
    // Copies at most NAME_SIZE_MAX bytes of name into buffer (NAME_SIZE_MAX + 1 bytes), cut at a
    // whole UTF-8 character; no warning.
    static void NameCut(char* buffer, const char* name);

    // Ignored while a game-state change is pending; otherwise leaves without a fade.
    static void OnBackClick(PressButtonWidget* button, void* userData);
    // Takes the typed name; an empty one is refused (the name entry stays).
    static void OnOKClick(PressButtonWidget* button, void* userData);
    // Hands the on-screen keyboard's text to the name entry.
    static void OnKeyboardEnterClick(PressButtonWidget* button, void* userData);
    // With a hardware keyboard typing goes to the entry; otherwise the on-screen keyboard shows.
    static void OnNameEnterFocusGain(TextEntryWidget* entry, void* userData);
    static void OnNameEnterGUILayerInit(LayerWidget* layer, void* userData);

    JSONValue* document = nullptr;
    Table<double> scores;
    Table<const char*> names;
    bool changed = false;
    // The score to place; 0 after every Deinit. Set before the screen's Init.
    double newScore = 0.0;
    const char* newName = nullptr;
    int insertIndex = -1;
    VirtualKeyboardWidget* keyboard = nullptr;
    TextEntryWidget* nameEntry = nullptr;

    static HighScoresScreen instance;

private:
    // The save folder's document, or null (a damaged one is set aside as ".bad").
    JSONValue* SavedDocumentLoad();
    void TablesFree();
};
} // namespace Velmora
