#pragma once
// Corvath's constants for each level, as the level's world holds them: the places of the level's
// formation that the ship can destroy (CorvathReach: its shots and its own box against the
// enemies' boxes in the level's definition, with the muzzle its cube size sets). The playing
// screen takes a level's record as the level starts; datacheck's Corvath module checks every
// level with CheckAll. A plain record (no engine state but the game data's level list); main
// thread only.
//
// The ship's start is the level's own (StartMend): a "PlayerStartPointInCubes" that lies outside
// the level's world would put the ship where it cannot play.
//
// Failures: each fault is warned once, as CorvathConstants' FormationReachCheck says: enemies the
// ship cannot destroy, for their level; and once a run, whatever levels share it, a start outside
// the world, naming the key, its value, its file and the start the ship takes instead (the middle
// of the play strip, on the nearest row within the world). Nothing fails.

#include "CorvathConstants.h"
#include "LevelsRead.h"
#include "Point2.h"

#include <string>

namespace Velmora
{
class FileManager;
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
    // stands for every later one, all made of the parent files alone), with its start; the number
    // of faults.
    static int CheckAll(JSONValue* document, const CorvathConstants& read);

    // Whether level n's start, the "PlayerStartPointInCubes" of its definition (files: the game
    // data, where its file is found), lies outside its world of columns x rows: then true, after a
    // warning (once a run, in the same words for every level that shares the value, file and
    // world), with the start the ship takes instead in *cells: the middle of the play strip (the
    // ship would warp to an edge of it, where the formations begin), with cubes cubeWidth wide,
    // on the nearest row within the world. False, *cells untouched, for a start within the world
    // or none. words, when given, gets the warning's words.
    bool StartMend(FileManager* files, int n, JSONValue* definition, int columns, int rows, float cubeWidth,
                   Point2<float>* cells, std::string* words = nullptr) const;

private:
    CorvathConstants read;
    LevelsRead<CorvathConstants> levels;
    int faultCount = 0;
};
} // namespace Velmora
