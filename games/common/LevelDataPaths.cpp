/*
 * Builds the key paths of one level's constants and counts the levels a document holds, so that a
 * level list longer than the data is reported.
 */
#include "LevelDataPaths.h"

namespace Velmora
{
void LevelDataPaths::Make(int index, const char* const* keys, int count)
{
    const std::string level = "LevelData/" + std::to_string(index);
    // Pointers handed out by operator[] or LastGet before this call are no longer valid after it.
    paths.clear();
    for (int i = 0; i < count; i++)
    {
        paths.push_back(level + "/" + keys[i]);
    }
}

int LevelDataPaths::CountGet(JSONValue* document)
{
    JSONValue* levels = document ? document->ElementGet("LevelData") : nullptr;
    return levels && levels->ArrayCheck() ? levels->SizeGet() : 0;
}

int LevelDataPaths::CountCheck(JSONValue* document, int listed)
{
    const int count = CountGet(document);
    // Tested apart from the comparison below, which an empty array would pass when listed is 0.
    if (count == 0)
    {
        WarningPrintf("Constant \"LevelData\" is not an array of levels; no level can be played.\n");
        return 1;
    }
    if (count < listed)
    {
        WarningPrintf(
            "Constant \"LevelData\" holds %i level%s, fewer than the %i of the level list; the game "
            "ends after level %i, as after the last.\n",
            count, count == 1 ? "" : "s", listed, count);
        return 1;
    }
    return 0;
}
} // namespace Velmora
