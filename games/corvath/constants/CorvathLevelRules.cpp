#include "CorvathLevelRules.h"

#include "FileManager.h"
#include "JSONValue.h"
#include "Vorn/VornLevelCheck.h"

namespace Velmora
{
void CorvathLevelRules::Reset(const CorvathConstants& constants)
{
    read = constants;
    worlds.clear();
    levels.Clear();
    faultCount = 0;
}

const CorvathConstants& CorvathLevelRules::LevelGet(JSONValue* document, int n, float worldWidth)
{
    return levels.Take(n,
                       [&](CorvathConstants* level)
                       {
                           auto world = worlds.find(worldWidth);
                           if (world == worlds.end())
                           {
                               CorvathConstants fitted = read;
                               faultCount += fitted.WorldFit(worldWidth, n);
                               world = worlds.emplace(worldWidth, fitted).first;
                           }
                           *level = world->second;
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
        const float width = loaded ? static_cast<float>(shape.columns) * shape.cubeSize.x : 0.0f;
        if (shape.definition)
        {
            shape.definition->Deinit();
            delete shape.definition;
        }
        rules.LevelGet(document, n, width);
    }
    return rules.faultCount;
}
} // namespace Velmora
