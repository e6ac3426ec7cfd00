/*
 * Keeps the current language as an index into a table of three names, and finds a language again
 * by comparing names exactly.
 */
#include "LanguageManager.h"

#include "EventID.h"
#include "EventManager.h"

#include <cstdint>
#include <cstring>

namespace Velmora
{
const char* const LANGUAGE_NAMES[3] = {"English", "French", "Spanish"};

LanguageManager LanguageManager::instance;

void LanguageManager::Set(Language newLanguage)
{
    if (newLanguage == language)
    {
        return;
    }
    int32_t change[2] = {language, newLanguage};
    // Stored before the event is triggered, so a handler run by it already reads the new language.
    language = newLanguage;
    static const EventID eventID("OnLanguageChange");
    EventManager::instance.Trigger(&eventID, change);
}

const char* LanguageManager::NameGet() const
{
    // LANGUAGE_NONE (-1) becomes the largest unsigned value, so one comparison rejects negatives
    // too.
    unsigned index = static_cast<unsigned>(language);
    return index < 3 ? LANGUAGE_NAMES[index] : nullptr;
}

Language LanguageManager::GetByName(const char* name)
{
    for (int i = 0; name && i < 3; ++i)
    {
        if (strcmp(name, LANGUAGE_NAMES[i]) == 0)
        {
            return static_cast<Language>(i);
        }
    }
    return LANGUAGE_NONE;
}
} // namespace Velmora
