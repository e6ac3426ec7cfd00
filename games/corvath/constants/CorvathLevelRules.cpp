#include "CorvathLevelRules.h"

#include "FileManager.h"
#include "JSONValue.h"
#include "Vorn/VornLevelCheck.h"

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

int CorvathLevelRules::CheckAll(JSONValue* document, const CorvathConstants& read)
{
    JSONValue* formations = document ? document->ElementGet("EnemyFomationData") : nullptr;
    const int count = formations && formations->ArrayCheck() ? formations->SizeGet() : 0;
    CorvathLevelRules rules;
    rules.Reset(read);
    // The game plays the levels of its list up to the first that does not load.
    for (int n = 1;; n++)
    {
        VornLevelCheck::Shape shape;
        const bool loaded = theFiles && VornLevelCheck::ShapeLoad(theFiles, n, &shape);
        if (!loaded && n > count)
        {
            break;
        }
        rules.LevelGet(document, n, loaded ? shape.definition : nullptr, shape.cubeSize.x);
        if (shape.definition)
        {
            shape.definition->Deinit();
            delete shape.definition;
        }
    }
    return rules.faultCount;
}
} // namespace Velmora
