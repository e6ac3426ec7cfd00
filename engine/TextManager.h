#pragma once
// The user-interface text of the current language, "Text/<language>/Text.json" from the game
// data, reloaded when the language changes. Main thread.

namespace Velmora
{
class JSONValue;

class TextManager
{
public:
    // Registers for "OnLanguageChange" (priority 1) and loads the current language's text.
    void Init();
    // Unregisters and releases the text.
    void Deinit();
    // Reloads the text of the current language; no text when the document is missing (warned
    // once a run, naming the file), malformed or not an object (with a warning).
    int OnLanguageChange();
    // The string under key, or null when there is no text, no such member or it is no string.
    // Valid until the next reload or Deinit.
    const char* Get(const char* key);

    static TextManager instance;

private:
    void Release();

    JSONValue* text = nullptr;
};
} // namespace Velmora
