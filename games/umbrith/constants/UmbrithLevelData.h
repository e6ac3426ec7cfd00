#pragma once
// One level's entry of the constant array "LevelData" (element level - 1): its music, its time
// and the arrow records of its spawn cubes, listed once in KeysGet as paths
// ("LevelData/<index>/CarArrowData/<k>/Delay"), so that every warning names the level. The playing
// screen reads a level through Read; the data tests and datacheck's Umbrith module check every
// level with CheckAll. A plain record (no engine state); main thread only.
//
// Failures: Read warns, naming the key, for each key missing or breaking its check and keeps the
// value read (0, or "" for the music, when missing): a level without an entry, without "Music" or
// with "Time" 0 is thus warned, and its arrow records read as zeros. CheckAll warns once when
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
    // The three entries of one arrow record under prefix ("LevelData/0/CarArrowData/2").
    void ArrowKeysAdd(std::vector<ConstKey>& table, size_t firstPath, ArrowData& record);

    // The keys' paths, which the table points into.
    std::vector<std::string> paths;
};
} // namespace Velmora
