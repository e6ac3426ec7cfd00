#include "LevelDataPaths.h"

namespace Velmora
{
void LevelDataPaths::Make(int index, const char* const* keys, int count)
{
    const std::string level = "LevelData/" + std::to_string(index);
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
} // namespace Velmora
