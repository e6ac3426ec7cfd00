#pragma once
// Corvath's constants for each level, as the level's world holds them: the places of the level's
// formation that the ship can destroy (CorvathReach: its shots and its own box against the
// enemies' boxes in the level's definition, with the muzzle its cube size sets). The playing
// screen takes a level's record as the level starts; datacheck's Corvath module checks every
// level with CheckAll. A plain record (no engine state but the game data's level list); main
// thread only.
//
// Failures: each fault is warned once, as CorvathConstants' FormationReachCheck says: enemies the
// ship cannot destroy, for their level. Nothing fails.

#include "CorvathConstants.h"
#include "LevelsRead.h"

namespace Velmora
{
class JSONValue;

class CorvathLevelRules
{
public:
    // Forgets every level; read is the record as the game read it.
    void Reset(const CorvathConstants& read);
    // Level n's record in a world of the definition (null: not known, every place kept) whose
    // cubes are cubeWidth wide: made and its faults warned the first time level n is asked for,
    // the kept record from then on.
    const CorvathConstants& LevelGet(JSONValue* document, int n, JSONValue* definition, float cubeWidth);
    // The faults warned since Reset.
    int FaultCountGet() const { return faultCount; }

    // Every level's record from read: each formation's level, and each level the game data's
    // level list holds, against its world when the list gives it (the first level past the list
    // stands for every later one, all made of the parent files alone); the number of faults.
    static int CheckAll(JSONValue* document, const CorvathConstants& read);

private:
    CorvathConstants read;
    LevelsRead<CorvathConstants> levels;
    int faultCount = 0;
};
} // namespace Velmora
