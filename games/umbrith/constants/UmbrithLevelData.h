#pragma once
// One level's entry of the constant array "LevelData" (element level - 1): its music, its time
// and the arrow records of its spawn cubes, listed once in KeysGet as paths
// ("LevelData/<index>/CarArrowData/<k>/Delay"), so that every warning names the level. The playing
// screen reads a level through Read; the data tests and datacheck's Umbrith module check every
// level with CheckAll. A plain record (no engine state); main thread only.
//
// Failures: Read warns once, naming the key and the value, for each key missing or holding a value
// the game cannot use, and stores a value it can (ConstReader): a level without an entry or
// without "Music" is thus warned, and its missing time and arrow records read as zeros (no time
// limit, no traffic); a "Time" of 0 is warned too (no time limit). CheckAll warns once when
// "LevelData" is not a non-empty array. Each returns its number of faults and changes no document.

#include "ConstReader.h"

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

    // The table over this record's fields for element index of "LevelData".
    std::vector<ConstKey> KeysGet(int index);
    // Every entry of the table for element index; the number of faults.
    int Read(JSONValue* document, int index);
    // Read of every element of "LevelData", which must be a non-empty array; the number of faults.
    static int CheckAll(JSONValue* document);

    // Owned by the document; "" when absent.
    const char* music = "";
    // Seconds.
    unsigned time = 0;
    ArrowData carArrowData[MAX_CAR_DATA_COUNT];
    ArrowData logArrowData[MAX_LOG_DATA_COUNT];

private:
    // A level time of 0 given in the level's object (may be null) is warned: the level has no time
    // limit; 0 or 1.
    int TimeCheck(JSONValue* level) const;
    // The three entries of one arrow record under prefix ("LevelData/0/CarArrowData/2").
    void ArrowKeysAdd(std::vector<ConstKey>& table, size_t firstPath, ArrowData& record);

    // The keys' paths, which the table points into.
    std::vector<std::string> paths;
};
} // namespace Velmora
