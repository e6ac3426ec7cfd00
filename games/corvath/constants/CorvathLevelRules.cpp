#include "CorvathLevelRules.h"

#include "FileManager.h"
#include "JSONValue.h"
#include "Vorn/VornLevelCheck.h"

#include <algorithm>

namespace Velmora
{
void CorvathLevelRules::Reset(const CorvathConstants& constants)
{
    read = constants;
    levels.Clear();
    faultCount = 0;
}

const CorvathConstants& CorvathLevelRules::LevelGet(JSONValue* document, int n, JSONValue* definition,
                                                    float cubeWidth)
{
    return levels.Take(n,
                       [&](CorvathConstants* level)
                       {
                           *level = read;
                           level->reach.Make(*level, definition, cubeWidth);
                           faultCount += level->FormationReachCheck(document, n - 1);
                       });
}

namespace
{
void ShapeRelease(VornLevelCheck::Shape* shape)
{
    if (shape->definition)
    {
        shape->definition->Deinit();
        delete shape->definition;
    }
    *shape = VornLevelCheck::Shape();
}
} // namespace

int CorvathLevelRules::CheckAll(JSONValue* document, const CorvathConstants& read)
{
    JSONValue* formations = document ? document->ElementGet("EnemyFomationData") : nullptr;
    const int formationCount = formations && formations->ArrayCheck() ? formations->SizeGet() : 0;
    const int count = VornLevelCheck::LevelCountGet(theFiles);
    // Every level past the list is made of the parent files alone: the first stands for them all.
    const int walked = VornLevelCheck::WalkedLevelCountGet(theFiles);
    CorvathLevelRules rules;
    rules.Reset(read);
    VornLevelCheck::Shape shape;
    bool loaded = false;
    for (int n = 1; n <= std::max(walked, formationCount); n++)
    {
        if (n <= walked || n > count)
        {
            ShapeRelease(&shape);
            loaded = n <= walked && VornLevelCheck::ShapeLoad(theFiles, n, &shape);
        }
        rules.LevelGet(document, n, loaded ? shape.definition : nullptr, shape.cubeSize.x);
    }
    ShapeRelease(&shape);
    return rules.faultCount;
}
} // namespace Velmora
