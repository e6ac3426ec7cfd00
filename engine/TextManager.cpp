/*
 * Holds one parsed JSON object with the current language's texts and answers lookups by key from
 * it. Init registers for the language event and then calls the handler itself, so the first load
 * and later reloads take the same path. The text pointer is null whenever no document is loaded,
 * and Get then returns null.
 */
#include "TextManager.h"

#include "Debug.h"
#include "EventID.h"
#include "EventManager.h"
#include "EventRegistration.h"
#include "FileManager.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "LanguageManager.h"
#include "UTF8.h"

namespace Velmora
{
TextManager TextManager::instance;

void TextManager::Init()
{
    static const EventID eventID("OnLanguageChange");
    EventManager::instance.Register(
        &eventID, new Method0EventRegistration<TextManager, int>(this, &TextManager::OnLanguageChange, 1),
        this);
    OnLanguageChange();
}

void TextManager::Deinit()
{
    // Unregistering comes first, so that a later language change cannot load a document again
    // after the release.
    EventManager::instance.UnregisterHandlerHelper(this);
    Release();
}

void TextManager::Release()
{
    if (text)
    {
        text->Deinit();
        delete text;
        text = nullptr;
    }
}

int TextManager::OnLanguageChange()
{
    // Released before the early returns, so a failed load never leaves the previous language's
    // texts in place.
    Release();
    const char* name = LanguageManager::instance.NameGet();
    if (!name || !theFiles)
    {
        return 0;
    }
    char path[260];
    if (!UTF8Snprintf(path, sizeof(path), "Text/%s/Text.json", name))
    {
        return 0;
    }
    if (!theFiles->ExistsCheck(path))
    {
        // Every label that shows a text by its key would be empty without a word.
        WarningOncePrintf(
            "TextManager::OnLanguageChange -- \"%s\" is missing: the interface shows none of its "
            "texts.\n",
            path);
        return 0;
    }
    // Shorter than the path that fitted above, so this result needs no check.
    UTF8Snprintf(path, sizeof(path), "Text/%s/Text", name);
    JSONParser parser;
    JSONValue* document = parser.Load(path, theFiles, HEAP_DEFAULT, HEAP_TEMP);
    if (document && !document->ObjectCheck())
    {
        WarningPrintf("TextManager::OnLanguageChange -- Root of %s is not a JSON object.\n", path);
        document->Deinit();
        delete document;
        document = nullptr;
    }
    text = document;
    return 0;
}

const char* TextManager::Get(const char* key)
{
    if (!text || !key)
    {
        return nullptr;
    }
    JSONValue* member = text->ElementGet(key);
    if (!member || member->_valueType != JSONValue::TYPE_STRING)
    {
        return nullptr;
    }
    return *member;
}
} // namespace Velmora
