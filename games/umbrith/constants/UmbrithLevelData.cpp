#include "UmbrithLevelData.h"

#include "Debug.h"
#include "FileManager.h"
#include "JSONValue.h"
#include "LevelDataPaths.h"
#include "UmbrithCrossing.h"
#include "Vorn/VornLevelCheck.h"

#include <cmath>

namespace Velmora
{
namespace
{
const char* const ARROW_KEYS[] = {"Delay", "Random", "Speed"};
const int ARROW_KEY_COUNT = 3;
// A vehicle lane's gap lets the player hop in and out again.
const unsigned CROSSING_HOPS = 2;
} // namespace

int UmbrithLevelData::DelayMinGet(bool car, int speed, unsigned hop)
{
    // A lane that does not move makes no wall: its objects stand where they spawn.
    const double moving = speed > 0 ? speed : SPEED_MAX;
    const double length = car ? LANE_CLEARANCE : LOG_SPACING;
    const double crossing = car ? static_cast<double>(CROSSING_HOPS) * hop : 0.0;
    const double delay = std::ceil(1000.0 * length / moving + crossing);
    return delay < DELAY_MAX ? static_cast<int>(delay) : DELAY_MAX;
}

std::string UmbrithLevelData::MusicPathGet(int index)
{
    return "LevelData/" + std::to_string(index) + "/Music";
}

std::vector<ConstKey> UmbrithLevelData::KeysGet(int index)
{
    const std::string level = "LevelData/" + std::to_string(index);
    paths.clear();
    paths.push_back(MusicPathGet(index));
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
        // 0: no time limit (warned by TimeCheck); below 0 (TimeNegativeMend): the safe time.
        {paths[1].c_str(), MS, RANGE, &time, TIME_SAFE, 0, TIME_MAX},
    };
    size_t path = 2;
    for (ArrowData& record : carArrowData)
    {
        ArrowKeysAdd(table, path, record, true);
        path += ARROW_KEY_COUNT;
    }
    for (ArrowData& record : logArrowData)
    {
        ArrowKeysAdd(table, path, record, false);
        path += ARROW_KEY_COUNT;
    }
    return table;
}

void UmbrithLevelData::ArrowKeysAdd(std::vector<ConstKey>& table, size_t firstPath, ArrowData& record,
                                    bool car)
{
    using namespace ConstTableNames;
    // A missing record makes no traffic; the safe values a slow lane's.
    const int lowest = DelayMinGet(car, record.speed, hop);
    const int safe = lowest > 3000 ? lowest : 3000;
    // The lowest delay follows from the lane's speed and, for vehicles, the hop: the warning names
    // them.
    const size_t slot = (firstPath - 2) / ARROW_KEY_COUNT;
    boundsFrom[slot] = "\"" + paths[firstPath + 2] + "\" " + std::to_string(record.speed) +
                       (car ? " and \"PlayerMovementDuration\" " + std::to_string(hop) : std::string());
    ConstKey delay = {
        paths[firstPath].c_str(),     INTEGER, RANGE, &record.delay, safe, static_cast<float>(lowest),
        static_cast<float>(DELAY_MAX)};
    delay.boundsFrom = boundsFrom[slot].c_str();
    table.push_back(delay);
    table.push_back({paths[firstPath + 1].c_str(), INTEGER, RANGE, &record.chance, 50, 0, 100});
    table.push_back(
        {paths[firstPath + 2].c_str(), INTEGER, RANGE, &record.speed, 50, 0, static_cast<float>(SPEED_MAX)});
}

bool UmbrithLevelData::DelayEntryCheck(const ConstKey& entry) const
{
    for (const ArrowData& record : carArrowData)
    {
        if (entry.destination.pointer == &record.delay)
        {
            return true;
        }
    }
    for (const ArrowData& record : logArrowData)
    {
        if (entry.destination.pointer == &record.delay)
        {
            return true;
        }
    }
    return false;
}

int UmbrithLevelData::Read(JSONValue* document, int index, unsigned hopDuration)
{
    hop = hopDuration;
    JSONValue* level = document ? document->Get("LevelData")->ElementGet(index) : nullptr;
    const bool timeMended = TimeNegativeMend(level, index);
    int faults = timeMended ? 1 : 0;
    ConstReader reader(document);
    // The delays' bounds follow from the speeds: every other entry first, then the delays from a
    // table made over the speeds read.
    for (const bool delays : {false, true})
    {
        for (const ConstKey& entry : KeysGet(index))
        {
            if (DelayEntryCheck(entry) != delays || (timeMended && entry.destination.pointer == &time))
            {
                continue;
            }
            faults += reader.Read(entry) ? 0 : 1;
        }
    }
    return faults + TimeCheck(level);
}

bool UmbrithLevelData::TimeNegativeMend(JSONValue* level, int index)
{
    JSONValue* member = level ? level->ElementGet("Time") : nullptr;
    if (!member || member->_valueType != JSONValue::TYPE_NUMBER)
    {
        return false;
    }
    const double value = static_cast<double>(*member);
    if (!(std::trunc(value) < 0.0))
    {
        return false;
    }
    time = TIME_SAFE;
    WarningPrintf("Constant \"LevelData/%i/Time\" is %.10g; it must lie from 0 (no time limit) to %u: it "
                  "reads as %u.\n",
                  index, value, TIME_MAX, TIME_SAFE);
    return true;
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

int UmbrithLevelData::CheckAll(JSONValue* document, const UmbrithConstants& constants)
{
    // The game plays the levels of its list that "LevelData" holds and ends after the last: every
    // element is read as the game reads it, each checked in its world when the list gives one.
    int faults = LevelDataPaths::CountCheck(document, VornLevelCheck::LevelCountGet(theFiles));
    const int count = LevelDataPaths::CountGet(document);
    for (int i = 0; i < count; i++)
    {
        UmbrithLevelData level;
        faults += level.Read(document, i, constants.PLAYER_MOVEMENT_DURATION);
        UmbrithCrossing crossing;
        if (UmbrithCrossing::Load(theFiles, i + 1, &crossing))
        {
            faults += crossing.Check(level, constants);
        }
    }
    return faults;
}
} // namespace Velmora
