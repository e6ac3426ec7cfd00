// The engine's start and stop: Stop stops what Start started, and only that, however often.
#include "EngineServices.h"
#include "Memory.h"
#include "ParticleManager2D.h"
#include "ProgressionManager.h"

#include <gtest/gtest.h>

using namespace Velmora;

namespace
{
const unsigned CURVES_AND_PARTICLES = EngineServices::PROGRESSIONS | EngineServices::PARTICLES;

// Starts the services of the mask (of the two above) as a caller would without EngineServices.
void OutsideStart(unsigned services)
{
    if (services & EngineServices::PROGRESSIONS)
    {
        ProgressionManager::instance.Init();
    }
    if (services & EngineServices::PARTICLES)
    {
        ParticleManager2D::instance.Init(HEAP_DEFAULT, HEAP_TEMP);
    }
}

// The mask of the two services that are running.
unsigned RunningGet()
{
    return (ProgressionManager::instance.InitializedCheck() ? EngineServices::PROGRESSIONS : 0u) |
           (ParticleManager2D::instance.initialized ? EngineServices::PARTICLES : 0u);
}

void CurvesAndParticlesStop()
{
    ParticleManager2D::instance.Deinit();
    ProgressionManager::instance.Deinit();
}

TEST(EngineServicesTest, StopStopsWhatStartStartedAndNothingElse)
{
    QuibMemoryInit();
    struct Case
    {
        const char* name;
        // Started before Start by the caller itself.
        unsigned outside;
        unsigned services;
        unsigned runningAfterStop;
    };
    const Case cases[] = {
        {"both started, both stopped", 0, CURVES_AND_PARTICLES, 0},
        {"one started outside stays", EngineServices::PROGRESSIONS, EngineServices::PARTICLES,
         EngineServices::PROGRESSIONS},
        {"nothing asked, nothing stopped", CURVES_AND_PARTICLES, 0, CURVES_AND_PARTICLES},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        CurvesAndParticlesStop();
        OutsideStart(test.outside);
        EngineServices engine;
        engine.Start(test.services);
        EXPECT_EQ(RunningGet(), test.outside | test.services);
        engine.Stop();
        EXPECT_EQ(RunningGet(), test.runningAfterStop);
        // What the caller starts again after the stop is its own: a second Stop leaves it.
        OutsideStart(CURVES_AND_PARTICLES);
        engine.Stop();
        EXPECT_EQ(RunningGet(), CURVES_AND_PARTICLES);
    }
    CurvesAndParticlesStop();
}

TEST(EngineServicesTest, StopWithoutStartStopsNothing)
{
    QuibMemoryInit();
    OutsideStart(CURVES_AND_PARTICLES);
    EngineServices engine;
    engine.Stop();
    EXPECT_EQ(RunningGet(), CURVES_AND_PARTICLES);
    CurvesAndParticlesStop();
}
} // namespace
