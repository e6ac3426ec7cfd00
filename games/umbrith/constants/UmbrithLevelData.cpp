#include "UmbrithLevelData.h"

#include "Debug.h"
#include "JSONValue.h"

namespace Velmora
{
namespace
{
// Generous bound of times and speeds that only need to be non-negative.
const float COUNT_MAX = ConstReader::VALUE_MAX;
// An hour: the level time in milliseconds stays far within an unsigned.
const float LEVEL_TIME_MAX = 3600.0f;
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
        // 0: no time limit (warned by TimeCheck).
        {paths[1].c_str(), MS, RANGE, &time, 30, 0, LEVEL_TIME_MAX},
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
    // A missing record makes no traffic; the safe values a slow lane's.
    table.push_back({paths[firstPath].c_str(), INTEGER, RANGE, &record.delay, 3000, 0, COUNT_MAX});
    table.push_back({paths[firstPath + 1].c_str(), INTEGER, RANGE, &record.chance, 50, 0, 100});
    table.push_back({paths[firstPath + 2].c_str(), INTEGER, RANGE, &record.speed, 50, 0, COUNT_MAX});
}

int UmbrithLevelData::Read(JSONValue* document, int index)
{
    const int faults = ConstReader(document).ReadAll(KeysGet(index));
    return faults + TimeCheck(document ? document->Get("LevelData")->Get(index) : nullptr);
}

int UmbrithLevelData::TimeCheck(JSONValue* level) const
{
    if (time > 0 || !level || !level->ElementGet("Time"))
    {
        return 0; // a missing time is warned by the table
    }
    WarningPrintf("Constant \"%s\" is 0; the level has no time limit.\n", paths[1].c_str());
    return 1;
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
