/*
 * Loads JSON documents for the frame and picks single values out of the constants, checking their
 * shape before anyone relies on them. The loaders hand over a document the caller must release,
 * while the name and title readers return pointers into the document they were given. The
 * constants loaders and the save-folder reader put their complaint into the caller's fault buffer;
 * the title and high-score readers print warnings themselves. HighScoresFormGet is the one
 * judgement of a score document, used here for the defaults and by HighScoresScreen for the saved
 * file.
 */
#include "FrameDocuments.h"

#include "Debug.h"
#include "FileManager.h"
#include "HelpScreen.h"
#include "HighScoresScreen.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "LoadingScreen.h"
#include "MainMenu.h"
#include "SetupMenu.h"
#include "UTF8.h"

namespace Velmora
{
// The names come from the screens' own constants, so renaming a layer there carries over, but a
// screen that pushes a new layer has to be added by hand.
const char* const FrameDocuments::LAYERS[] = {LoadingScreen::LAYER,    MainMenu::LAYER,
                                              SetupMenu::LAYER,        HelpScreen::LAYER,
                                              HighScoresScreen::LAYER, HighScoresScreen::NAME_ENTER_LAYER};
// Computed from the array, so it follows when a layer is added; it is 6 with the entries above.
const int FrameDocuments::LAYER_COUNT = sizeof(LAYERS) / sizeof(LAYERS[0]);

// Takes over the document: after the call only the returned pointer may be used, since a
// non-object has been deleted. Null passes straight through, which lets a parser's result be fed
// in unchecked.
JSONValue* FrameDocuments::ObjectKeep(JSONValue* document)
{
    if (document && !document->ObjectCheck())
    {
        document->Deinit();
        delete document;
        document = nullptr;
    }
    return document;
}

JSONValue* FrameDocuments::ConstsLoad(FileManager* files, char* fault, size_t faultSize)
{
    // An empty fault means no error, so any text left in the buffer is cleared first.
    fault[0] = 0;
    // Asked separately from loading so that a missing document and a malformed one get different
    // texts. Having no file manager counts as missing.
    if (!files || !JSONParser::ExistsCheck(CONSTS_NAME, files))
    {
        UTF8Snprintf(fault, faultSize,
                     "MainUpdate::ConstsInit -- the constants document \"%s\" is missing.\n", CONSTS_NAME);
        return nullptr;
    }
    JSONParser parser;
    // A document that fails to parse and one whose root is, say, an array both come out as null
    // here and share the text below.
    JSONValue* consts = ObjectKeep(parser.Load(CONSTS_NAME, files, HEAP_DEFAULT, HEAP_TEMP));
    if (!consts)
    {
        UTF8Snprintf(fault, faultSize,
                     "MainUpdate::ConstsInit -- the constants document \"%s\" is not a JSON object.\n",
                     CONSTS_NAME);
    }
    return consts;
}

// Works as ConstsLoad does, but the check and the load must both use the graphics-path calls, or
// they could look in different places.
JSONValue* FrameDocuments::GraphicsConstsLoad(FileManager* files, char* fault, size_t faultSize)
{
    fault[0] = 0;
    if (!files || !JSONParser::GraphicsPathExistsCheck(GRAPHICS_CONSTS_NAME, files, nullptr, 0))
    {
        UTF8Snprintf(fault, faultSize,
                     "MainUpdate::Init -- the graphics constants document \"%s\" is missing.\n",
                     GRAPHICS_CONSTS_NAME);
        return nullptr;
    }
    JSONParser parser;
    JSONValue* graphics =
        ObjectKeep(parser.GraphicsPathLoad(GRAPHICS_CONSTS_NAME, files, HEAP_DEFAULT, HEAP_TEMP, nullptr, 0));
    if (!graphics)
    {
        UTF8Snprintf(fault, faultSize,
                     "MainUpdate::Init -- the graphics constants document \"%s\" is not a JSON object.\n",
                     GRAPHICS_CONSTS_NAME);
    }
    return graphics;
}

bool FrameDocuments::SaveFolderNamesGet(JSONValue* consts, const char** developerFolder,
                                        const char** projectFolder, char* fault, size_t faultSize)
{
    fault[0] = 0;
    const char* const keys[] = {SAVE_DEVELOPER_FOLDER_KEY, SAVE_PROJECT_FOLDER_KEY};
    // Runs parallel to keys: the name found under keys[i] is stored through names[i].
    const char** names[] = {developerFolder, projectFolder};
    // Both names are always set, but only the first fault is kept. With the developer key absent
    // and the project key holding the number 5, both names become null and the fault says the
    // developer key is missing.
    for (int i = 0; i < 2; ++i)
    {
        JSONValue* value = consts ? consts->Get(keys[i]) : nullptr;
        const bool text = value && value->_valueType == JSONValue::TYPE_STRING && value->stringValue;
        *names[i] = text ? value->stringValue : nullptr;
        if (!text && !fault[0])
        {
            const bool missing = !value || value->_valueType == JSONValue::TYPE_NULL;
            UTF8Snprintf(fault, faultSize,
                         "Nothing is saved: the constants' \"%s\", which names the save folder, %s", keys[i],
                         missing ? "is missing" : "is not a text");
        }
    }
    // The fault text doubles as the result, so the buffer must have room for some text; FAULT_SIZE
    // is meant for this.
    return !fault[0];
}

// The text returned belongs to consts and lasts only as long as it does. An absent or null title
// is accepted silently, while a value of another type is warned of.
const char* FrameDocuments::WindowTitleGet(JSONValue* consts)
{
    JSONValue* title = consts ? consts->Get(WINDOW_TITLE_KEY) : nullptr;
    if (!title || title->_valueType == JSONValue::TYPE_NULL)
    {
        return nullptr;
    }
    if (title->_valueType != JSONValue::TYPE_STRING || !title->stringValue)
    {
        WarningPrintf("Constant \"%s\" is not a text; the window has no title.\n", WINDOW_TITLE_KEY);
        return nullptr;
    }
    return title->stringValue;
}

JSONValue* FrameDocuments::HighScoresDefaultLoad()
{
    if (!theFiles || !JSONParser::ExistsCheck(HIGH_SCORES_DEFAULT_NAME, theFiles))
    {
        WarningPrintf("HighScoresScreen -- the default high scores \"%s\" are missing; the table is empty\n",
                      HIGH_SCORES_DEFAULT_NAME);
        return nullptr;
    }
    // A document that does not parse is the parser's warning.
    JSONValue* root = JSONParser().Load(HIGH_SCORES_DEFAULT_NAME, theFiles, HEAP_DEFAULT, HEAP_TEMP);
    // Stricter than the check on the saved file: defaults without a "HighScores" list are warned
    // of as well, not only damaged ones. The document is returned in either case.
    if (root && HighScoresFormGet(root) != HIGH_SCORES_TABLE)
    {
        WarningPrintf("HighScoresScreen -- the default high scores \"%s\" are not a table of scores; what it "
                      "holds is shown\n",
                      HIGH_SCORES_DEFAULT_NAME);
    }
    return root;
}

// The root must not be null; callers test that first.
FrameDocuments::HighScoresForm FrameDocuments::HighScoresFormGet(JSONValue* root)
{
    if (!root->ObjectCheck())
    {
        return HIGH_SCORES_DAMAGED;
    }
    JSONValue* list = root->Get("HighScores");
    // An explicit null in the document counts the same as an absent key.
    if (list->_valueType == JSONValue::TYPE_NULL)
    {
        return HIGH_SCORES_NONE;
    }
    if (!list->ArrayCheck())
    {
        return HIGH_SCORES_DAMAGED;
    }
    // One bad entry condemns the whole list: scores of 500 and "400" give HIGH_SCORES_DAMAGED
    // because the second is a text. An empty array passes as a table, and names are not looked at,
    // since an entry may lack one.
    for (int i = 0; i < list->SizeGet(); i++)
    {
        JSONValue* entry = list->Get(i);
        if (!entry->ObjectCheck() || entry->Get("Score")->_valueType != JSONValue::TYPE_NUMBER)
        {
            return HIGH_SCORES_DAMAGED;
        }
    }
    return HIGH_SCORES_TABLE;
}
} // namespace Velmora
