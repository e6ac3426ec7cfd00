#pragma once
// One level's entry of the constant array "LevelData" (element level - 1): its music, its time
// and the arrow records of its spawn cubes, listed once in KeysGet as paths
// ("LevelData/<index>/CarArrowData/<k>/Delay"), so that every warning names the level. The playing
// screen reads a level through Read; the data tests and datacheck's Umbrith module check every
// level with CheckAll. A plain record (no engine state); main thread only.
//
// Every lane leaves room to play. A lane's speed is one the collision step follows (SPEED_MAX). A
// vehicle lane spawns no faster than its gaps let the player across: between two vehicles of the
// longest kind the player, as wide as LANE_CLEARANCE leaves, has two hops (DelayMinGet). A log
// lane spawns no faster than its logs lie half a log apart, so that they do not heap up. A lane
// that does not move makes no wall (its first vehicle or log stands where it spawns and no other
// follows, a standing log a bridge): it keeps its delay, down to the lowest of a lane of its kind
// at SPEED_MAX.
//
// Failures: Read warns once, naming the key and the value, for each key missing or holding a value
// the game cannot use, and stores a value it can (ConstReader): a level without an entry or
// without "Music" is thus warned, and its missing time and arrow records read as zeros or their
// lowest delays (no time limit, no traffic); a "Time" of 0 is warned too (no time limit), a
// negative one reads as the safe time; a "Delay" below its lane's lowest reads as that lowest,
// the warning naming the lane's "Speed" (and for vehicles "PlayerMovementDuration") it follows
// from. CheckAll warns once when "LevelData" is not a non-empty array or holds fewer
// levels than the level list (the game ends after its last). Each returns its number of faults and
// changes no document.

#include "ConstReader.h"
#include "UmbrithConstants.h"

#include <string>
#include <vector>

namespace Velmora
{
class JSONValue;

// A spawn cube's record: percent chance that an attempt spawns, speed in units per second and
// milliseconds between attempts.
struct ArrowData
{
    int chance = 0;
    int speed = 0;
    int delay = 0;
};

struct UmbrithLevelData
{
    static constexpr int MAX_CAR_DATA_COUNT = 6;
    static constexpr int MAX_LOG_DATA_COUNT = 4;
    // Seconds: an hour at most (the level time in milliseconds stays far within an unsigned); a
    // negative time reads as TIME_SAFE.
    static constexpr unsigned TIME_MAX = 3600;
    static constexpr unsigned TIME_SAFE = 30;
    // Units per second: at the traffic bonus's top factor a vehicle moves 2000 / 60 = 33 units in
    // a frame of 60 Hz, less than the shortest vehicle and the player side by side.
    static constexpr int SPEED_MAX = 1000;
    // The longest vehicle (86 units, the bus) and the player (14) side by side along a lane: the
    // stretch of a lane that a vehicle passing the player blocks.
    static constexpr float LANE_CLEARANCE = 100.0f;
    // Half a log (94 units): the least distance between two logs of a lane.
    static constexpr float LOG_SPACING = 47.0f;
    // The longest delay of a lane, in ms.
    static constexpr int DELAY_MAX = static_cast<int>(ConstReader::VALUE_MAX);

    // The lowest delay of a lane (vehicles when car, else logs) moving at speed, with a hop of
    // hop ms: 1000 * LANE_CLEARANCE / speed + 2 * hop for vehicles, 1000 * LOG_SPACING / speed for
    // logs, rounded up, and at most DELAY_MAX; a lane that does not move (speed 0) takes the
    // lowest at SPEED_MAX.
    static int DelayMinGet(bool car, int speed, unsigned hop);

    // The path of element index's "Music" ("LevelData/<index>/Music").
    static std::string MusicPathGet(int index);
    // The table over this record's fields for element index of "LevelData"; the delays' bounds
    // follow from the record's speeds and hop as they stand.
    std::vector<ConstKey> KeysGet(int index);
    // Every entry of the table for element index, with a hop of hop ms (the constants'
    // "PlayerMovementDuration"); the number of faults.
    int Read(JSONValue* document, int index, unsigned hopDuration = UmbrithConstants::HOP_DURATION_SAFE);
    // Read of every element of "LevelData", which must be a non-empty array holding a level for
    // each of the level list's behind theFiles (LevelDataPaths::CountCheck), each checked in its
    // world (UmbrithCrossing) with the constants as read; the number of faults.
    static int CheckAll(JSONValue* document, const UmbrithConstants& constants);

    // Owned by the document; "" when absent.
    const char* music = "";
    // Seconds.
    unsigned time = 0;
    ArrowData carArrowData[MAX_CAR_DATA_COUNT];
    ArrowData logArrowData[MAX_LOG_DATA_COUNT];
    // The hop the delays' bounds were read with, in ms.
    unsigned hop = UmbrithConstants::HOP_DURATION_SAFE;

private:
    // A negative "Time" in element index's object (may be null) is warned and reads as TIME_SAFE;
    // true when it was.
    bool TimeNegativeMend(JSONValue* level, int index);
    // A level time of 0 given in the level's object (may be null) is warned: the level has no time
    // limit; 0 or 1.
    int TimeCheck(JSONValue* level) const;
    // The three entries of one arrow record under prefix ("LevelData/0/CarArrowData/2").
    void ArrowKeysAdd(std::vector<ConstKey>& table, size_t firstPath, ArrowData& record, bool car);
    // Whether the entry is one of the records' delays.
    bool DelayEntryCheck(const ConstKey& entry) const;

    // The keys' paths, which the table points into.
    std::vector<std::string> paths;
    // The keys each record's lowest delay follows from, which the table points into.
    std::string boundsFrom[MAX_CAR_DATA_COUNT + MAX_LOG_DATA_COUNT];
};
} // namespace Velmora
