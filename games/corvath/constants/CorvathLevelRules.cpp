/*
 * Builds one constants record per level from a common base record and finds formation enemies and
 * start points that the level's world cannot accommodate. Reset must come first, since it supplies
 * the base that LevelGet copies and StartMend reads the play strip from. LevelGet adds the level's
 * reach to its copy and counts the faults found, while StartMend only computes a replacement
 * start. CheckAll runs both over the levels with an instance of its own, so a playing screen's
 * records stay untouched.
 */
#include "CorvathLevelRules.h"

#include "Debug.h"
#include "FileManager.h"
#include "JSONValue.h"
#include "Vorn/VornLevelCheck.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace Velmora
{
void CorvathLevelRules::Reset(const CorvathConstants& constants)
{
    // Kept records are copies of the old base, so they are dropped together with it.
    read = constants;
    levels.Clear();
    faultCount = 0;
}

const CorvathConstants& CorvathLevelRules::LevelGet(JSONValue* document, int n, JSONValue* definition,
                                                    float cubeWidth)
{
    // The definition and width count only when the record is made; a later call for the same n
    // gets the kept record whatever it passes.
    return levels.Take(n,
                       [&](CorvathConstants* level)
                       {
                           *level = read;
                           // Make reads the strip and ranges from the copy, and
                           // FormationReachCheck then asks the finished reach, so this order
                           // matters. Level n uses formation n - 1.
                           level->reach.Make(*level, definition, cubeWidth);
                           faultCount += level->FormationReachCheck(document, n - 1);
                       });
}

namespace
{
void ShapeRelease(VornLevelCheck::Shape* shape)
{
    // The shape owns its definition. Resetting it afterwards leaves no dangling pointer, so a
    // repeated release does nothing.
    if (shape->definition)
    {
        shape->definition->Deinit();
        delete shape->definition;
    }
    *shape = VornLevelCheck::Shape();
}
} // namespace

bool CorvathLevelRules::StartMend(FileManager* files, int n, JSONValue* definition, int columns, int rows,
                                  float cubeWidth, Point2<float>* cells, std::string* words) const
{
    const char* key = "PlayerStartPointInCubes";
    // At least one column and row keeps the clamps' upper bounds from going negative, and the
    // negated comparison also turns away a NaN width before the division.
    if (!definition || !definition->Point2FCheck(key) || columns < 1 || rows < 1 || !(cubeWidth > 0.0f))
    {
        return false;
    }
    const Point2<float> start = *definition->Get(key);
    if (start.x >= 0.0f && start.y >= 0.0f && start.x < columns && start.y < rows)
    {
        return false;
    }
    // The column whose cube's middle is the strip's (within the world); the row within the world.
    const float middle = (read.PLAYER_WARP_BOUNDARY_LEFT + read.PLAYER_WARP_BOUNDARY_RIGHT) * 0.5f;
    // For a strip from 0 to 2000 and cubes 100 wide, 1000 / 100 - 0.5 gives column 9.5, whose cube
    // spans 950 to 1050.
    const float column = std::min(std::max(middle / cubeWidth - 0.5f, 0.0f), static_cast<float>(columns - 1));
    // With 10 rows, a start at row 12 becomes 9 and one at -2 becomes 0.
    const float row = start.y >= 0.0f ? std::min(start.y, static_cast<float>(rows - 1)) : 0.0f;
    const std::string file = VornLevelCheck::DefinitionKeyFileGet(files, n, key);
    char text[512];
    snprintf(
        text, sizeof(text),
        "\"%s\" \"%s\" in \"%s\" lies outside the world of %d x %d cubes; it reads as \"%.7g|%.7g\", the "
        "middle of the strip on the nearest row within the world.\n",
        key, static_cast<const char*>(*definition->Get(key)), file.c_str(), columns, rows,
        static_cast<double>(column), static_cast<double>(row));
    // The text contains data values, so it is passed as an argument, where a percent sign is not
    // taken as a format.
    WarningOncePrintf("%s", text);
    if (words)
    {
        *words = text;
    }
    *cells = Point2<float>(column, row);
    return true;
}

int CorvathLevelRules::CheckAll(JSONValue* document, const CorvathConstants& read)
{
    const int formationCount = CorvathConstants::FormationCountGet(document);
    const int count = VornLevelCheck::LevelCountGet(theFiles);
    // Every level past the list is made of the parent files alone: the first stands for them all.
    const int walked = VornLevelCheck::WalkedLevelCountGet(theFiles);
    CorvathLevelRules rules;
    rules.Reset(read);
    VornLevelCheck::Shape shape;
    bool loaded = false;
    std::set<std::string> starts;
    for (int n = 1; n <= std::max(walked, formationCount); n++)
    {
        if (n <= walked || n > count)
        {
            ShapeRelease(&shape);
            loaded = n <= walked && VornLevelCheck::ShapeLoad(theFiles, n, &shape);
        }
        // With a null definition Make returns before using the width, and PlaceCheck then accepts
        // every place.
        rules.LevelGet(document, n, loaded ? shape.definition : nullptr, shape.cubeSize.x);
        // A start several levels share is one fault.
        Point2<float> cells;
        std::string words;
        if (loaded && rules.StartMend(theFiles, n, shape.definition, shape.columns, shape.rows,
                                      shape.cubeSize.x, &cells, &words))
        {
            starts.insert(words);
        }
    }
    ShapeRelease(&shape);
    // StartMend leaves faultCount alone, so the distinct start warnings are added here.
    return rules.faultCount + static_cast<int>(starts.size());
}
} // namespace Velmora
