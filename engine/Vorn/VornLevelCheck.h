#pragma once
// Checks the levels of a game's data set without a display: the level list "Vorn/Levels", each
// level's definition, textures document, sprite resource file and map, read the way the world
// manager reads them, every file they name and, for a game whose player must start on a cube,
// that the start stands over one. Every problem found is reported once, with the file it is in; an
// animation a level names that its sprite file does not give (SpriteResourceFile's rule) in the
// sprite manager's words.
// Used by the data checker and the games' data checks. Main thread (uses the graphics search
// paths).
//
// Nothing is created or kept: the documents are loaded, checked and released. A file that
// cannot be parsed is reported (the parser's own warning may come first).

#include "Point2.h"
#include "Point3.h"
#include "Vorn/VornCubeCommon.h"

#include <string>

namespace Velmora
{
class FileManager;
class JSONValue;
class VornMapFile;

// Where a game's player starts, for the check that the start stands over a cube of the map:
// nowhere the level files say (NONE: not checked), the definition's "PlayerStartPointInCubes"
// (POINT), or the first sprite of the map whose template Number lies from numberLow to numberHigh
// (SPRITE). OWN: the game's own check sees the start, so none is made here, not even that the
// start point lies within the world.
struct VornStartRule
{
    enum Kind
    {
        NONE,
        POINT,
        SPRITE,
        OWN
    };
    Kind kind = NONE;
    int numberLow = 0;
    int numberHigh = 0;
};

class VornLevelCheck
{
public:
    // Called once per problem: the file (as found behind the graphics paths, e.g.
    // "Vorn/Level1.map" or "Vorn/Levels.json") and what is wrong.
    typedef void (*ProblemReport)(const char* file, const char* message, void* user);

    // Checks the level list and every level it lists, each level's start by the rule; of the
    // levels past the list (a "LevelCount" above it: all made of the parent files alone, and
    // named as the world manager names them) only the first. A game that ends after level
    // playedMost (above 0) makes no level past it: those are neither checked nor named. Returns
    // the number of problems reported.
    static int LevelsCheck(FileManager* files, ProblemReport report, void* user,
                           const VornStartRule& start = VornStartRule(), int playedMost = 0);
    // Checks level n (1-based) of the list; returns the number of problems reported.
    static int LevelCheck(FileManager* files, int n, ProblemReport report, void* user,
                          const VornStartRule& start = VornStartRule());

    // Level n (1-based) as the world manager builds it, for a game's own checks of its data.
    struct Shape
    {
        // The definition, the child's members merged over the parent's; the caller deletes it.
        JSONValue* definition = nullptr;
        // The grid's columns and rows.
        int columns = 0;
        int rows = 0;
        // The cubes' width and depth in the world: the map's cube size, as the world reads it
        // (the definition's "CubeSizeInUnits" may differ, with a warning).
        Point2<float> cubeSize;
    };
    // False, with nothing reported and nothing kept, when the world manager would not load the
    // level: no list, no such level, no definition, a definition without a cube size of at least
    // 1|1, or a map that cannot be read or does not match the definition's "WorldSizeInCubes".
    static bool ShapeLoad(FileManager* files, int n, Shape* shape);
    // The same, and the level's map (its cells and sprites, on the temporary allocator) in map
    // when true; map is emptied when false. The caller calls map's Deinit.
    static bool ShapeLoad(FileManager* files, int n, Shape* shape, VornMapFile* map);

    // Cell index of a loaded shape's map as the world makes its cube: the template it takes (null:
    // no cube, whatever the cell's id), that template's "Number" and whether it moves, and its top
    // corners where the world places them. The template is the shape's definition's.
    struct CellCube
    {
        JSONValue* cubeTemplate = nullptr;
        int number = 0;
        bool moving = false;
        Point3<float> corners[4];
        // The top's altitude at the point where the world's cube reads it.
        float TopGet(VornCubeCommon::TopPoint where = VornCubeCommon::TOP_MIDDLE) const
        {
            return VornCubeCommon::TopAltitudeGet(corners, where);
        }
    };
    // No cube for an index outside the map.
    static CellCube CellCubeGet(const Shape& shape, const VornMapFile& map, int index);

    // The number of levels of the level list, as the world manager counts them ("LevelCount", else
    // the size of "Levels"); 0 without a list. Reports nothing.
    static int LevelCountGet(FileManager* files);
    // The levels a check of the list walks, as LevelsCheck does: those listed and the first past
    // them (which stands for every level made of the parent files alone), within the count; 0
    // without a list. Reports nothing.
    static int WalkedLevelCountGet(FileManager* files);

    // The "WorldSizeInCubes" of level n's definition (the list's parent definition with the
    // level's own merged over it); (0, 0) when the list, the level or the size is not there.
    // Reports nothing.
    static Point2<float> WorldSizeGet(FileManager* files, int n);

    // Of the sprite templates a game makes in play by Number (count numbers), warns of each one a
    // level's definition lacks ("VornSpriteTemplates"): once per level and number, for the levels
    // of the list and the first past it (as LevelsCheck walks them); those sprites are not made.
    // The number of warnings.
    static int SpriteTemplatesMadeCheck(FileManager* files, const int* numbers, int count);

    // The file a warning of a game's own checks concerns, as found behind the graphics paths. A
    // warning that begins with "Level N" (as they name a level) is level N's: the first key it
    // quotes that the constants document (constants, may be null) or the level's definition holds
    // names the file, "" for the constants (a path: "LevelData/3/Time"), the definition's
    // ("Vorn/Level1.json", the level's own, else the parent's) for a member of it
    // ("PlayerStartPointInCubes"); without such a key, its map ("Vorn/Level1.map"), else its
    // definition. A warning that names no level but quotes a definition document of the list
    // ("\"Vorn/Level1.json\"") is that document's. Any other warning (a constant's: "Constant
    // \"...") and a level the list does not have give "".
    static std::string WarningFileGet(FileManager* files, JSONValue* constants, const char* warning);

    // The file of level n's definition that holds key: the level's own ("Vorn/Level2.json") when
    // it holds it, else the parent's, as found behind the graphics paths; "" when neither does or
    // the list has no level n. Reports nothing.
    static std::string DefinitionKeyFileGet(FileManager* files, int n, const char* key);
};
} // namespace Velmora
