// MainUpdate::Init, MainUpdate::Update and MainUpdate::Deinit, the later forms: the base order,
// the random generator seeded at start-up, with the cursor held here where no screen reaches it.
#include "MainUpdate.h"

#include "CursorSimple.h"
#include "Platform/Clock.h"
#include "QuibMath.h"

namespace Velmora
{
namespace
{
CursorSimple* theCursor = nullptr;
} // namespace

void MainUpdate::Init()
{
    StartUpFirst();
    QuibMath::Seed1 = Clock::RandomSeedGet();
    QuibMath::Seed2 = Clock::RandomSeedGet();
    StartUpServices();
    theCursor = new CursorSimple;
    theCursor->Init(CursorSimple::IMAGE_NAME);
    StartUpLast();
}

void MainUpdate::Update()
{
    FrameRun(theCursor);
}

void MainUpdate::Deinit()
{
    ShutDown(theCursor);
}
} // namespace Velmora
