#pragma once
// Corvath's constants for each level, as the level's world holds them: the play strip within the
// world (and the ranges, walks and saucers' area measured against it), and the places of the
// level's formation that the ship's shots can reach. The playing screen takes a level's record
// as the level starts; datacheck's Corvath module checks every level with CheckAll. A plain
// record (no engine state but the game data's level list); main thread only.
//
// Failures: each fault is warned once, as CorvathConstants' WorldFit and FormationReachCheck say:
// a strip that does not lie within a world, for the first level of a world of that width; enemies
// beyond a shot's reach, for their level. Nothing fails.

#include "CorvathConstants.h"
#include "LevelsRead.h"

#include <map>

namespace Velmora
{
class JSONValue;

class CorvathLevelRules
{
public:
    // Forgets every level and world; read is the record as the game read it.
    void Reset(const CorvathConstants& read);
    // Level n's record in a world worldWidth units wide (0: not known): made and its faults warned
    // the first time level n is asked for, the kept record from then on.
    const CorvathConstants& LevelGet(JSONValue* document, int n, float worldWidth);
    // The faults warned since Reset.
    int FaultCountGet() const { return faultCount; }

    // Every level's record from read: each formation's level, and each level the game data's
    // level list holds, against its world when the list gives it; the number of faults.
    static int CheckAll(JSONValue* document, const CorvathConstants& read);

private:
    CorvathConstants read;
    // The record with its strip fitted, by world width.
    std::map<float, CorvathConstants> worlds;
    LevelsRead<CorvathConstants> levels;
    int faultCount = 0;
};
} // namespace Velmora
