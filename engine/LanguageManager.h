#pragma once
// The current language of the user interface. Main thread.

namespace Velmora
{
enum Language : int
{
    LANGUAGE_NONE = -1,
    LANGUAGE_ENGLISH = 0,
    LANGUAGE_FRENCH = 1,
    LANGUAGE_SPANISH = 2
};

extern const char* const LANGUAGE_NAMES[3];

class LanguageManager
{
public:
    // Makes language current and raises "OnLanguageChange" with {previous, new} as two ints;
    // nothing when it is current already.
    void Set(Language language);
    Language Get() const { return language; }
    // The current language's name, or null for a value outside the table.
    const char* NameGet() const;
    // The language of exactly that name, or LANGUAGE_NONE.
    static Language GetByName(const char* name);

    static LanguageManager instance;

private:
    Language language = LANGUAGE_ENGLISH;
};
} // namespace Velmora
