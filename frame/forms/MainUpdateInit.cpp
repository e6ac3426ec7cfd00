// MainUpdate::Init, the base form: the random generator seeded here, the cursor shown.
#include "MainUpdate.h"

#include "CursorSimple.h"
#include "Platform/Clock.h"
#include "QuibMath.h"

namespace Velmora
{
void MainUpdate::Init()
{
    StartUpFirst();
    QuibMath::Seed1 = Clock::RandomSeedGet();
    QuibMath::Seed2 = Clock::RandomSeedGet();
    StartUpServices();
    cursor = new CursorSimple;
    cursor->Init(CursorSimple::IMAGE_NAME);
    StartUpLast();
}
} // namespace Velmora
