#include "UmbrithLevelData.h"

#include "Debug.h"
#include "JSONValue.h"

namespace Velmora
{
namespace
{
// Generous bound of times and speeds that only need to be non-negative.
const float COUNT_MAX = 1000000.0f;
const char* const ARROW_KEYS[] = {"Delay", "Random", "Speed"};
const int ARROW_KEY_COUNT = 3;
} // namespace

std::vector<ConstKey> UmbrithLevelData::KeysGet(int index)
{
    const std::string level = "LevelData/" + std::to_string(index);
    paths.clear();
    paths.push_back(level + "/Music");
    paths.push_back(level + "/Time");
    const char* const groups[] = {"CarArrowData", "LogArrowData"};
    const int counts[] = {MAX_CAR_DATA_COUNT, MAX_LOG_DATA_COUNT};
    for (int group = 0; group < 2; group++)
    {
        for (int k = 0; k < counts[group]; k++)
        {
            for (int key = 0; key < ARROW_KEY_COUNT; key++)
            {
                paths.push_back(level + "/" + groups[group] + "/" + std::to_string(k) + "/" +
                                ARROW_KEYS[key]);
            }
        }
    }
    using namespace ConstTableNames;
    std::vector<ConstKey> table = {
        {paths[0].c_str(), TEXT, NONE, &music},
        // 0 would end the level before the player stands on it.
        {paths[1].c_str(), MS, POSITIVE, &time},
    };
    size_t path = 2;
    for (ArrowData& record : carArrowData)
    {
        ArrowKeysAdd(table, path, record);
        path += ARROW_KEY_COUNT;
    }
    for (ArrowData& record : logArrowData)
    {
        ArrowKeysAdd(table, path, record);
        path += ARROW_KEY_COUNT;
    }
    return table;
}

void UmbrithLevelData::ArrowKeysAdd(std::vector<ConstKey>& table, size_t firstPath, ArrowData& record)
{
    using namespace ConstTableNames;
    table.push_back({paths[firstPath].c_str(), INTEGER, RANGE, &record.delay, 0.0f, COUNT_MAX});
    table.push_back({paths[firstPath + 1].c_str(), INTEGER, RANGE, &record.chance, 0.0f, 100.0f});
    table.push_back({paths[firstPath + 2].c_str(), INTEGER, RANGE, &record.speed, 0.0f, COUNT_MAX});
}

int UmbrithLevelData::Read(JSONValue* document, int index)
{
    return ConstReader(document).ReadAll(KeysGet(index));
}

int UmbrithLevelData::CheckAll(JSONValue* document)
{
    JSONValue* levels = ConstReader(document).MemberGet("LevelData");
    if (!levels || !levels->ArrayCheck() || levels->SizeGet() == 0)
    {
        WarningPrintf("Constant \"LevelData\" is not an array of levels; no level has music or time.\n");
        return 1;
    }
    int faults = 0;
    for (int i = 0; i < levels->SizeGet(); i++)
    {
        UmbrithLevelData level;
        faults += level.Read(document, i);
    }
    return faults;
}
} // namespace Velmora
