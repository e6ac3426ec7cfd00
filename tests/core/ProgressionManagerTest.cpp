/*
 * Checks that a curve is found only by its exact name, with the linear curve as the answer for
 * other names, and follows one manager from before Init through Deinit to a second Init.
 */
#include "Memory.h"
#include "ProgressionManager.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace Velmora;

namespace
{
TEST(ProgressionManagerTest, LooksUpCurvesByExactName)
{
    QuibMemoryInit();
    TestSupport::AlertRecorder alerts;
    ProgressionManager manager;
    EXPECT_EQ(manager.Get("Smooth"), &ProgressionLinear::instance);
    manager.Register("Early", &ProgressionSmooth::instance);
    // Counted after both calls: the Get warned once, and the Register before Init added no alert.
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0],
              "Warning -- ProgressionManager::Get -- Not initialized.  Defaulting to linear.\n");

    manager.Init();
    // A repeated Init is not counted, so the one Deinit below ends both.
    manager.Init();
    struct Case
    {
        const char* name;
        Progression* expected;
    };
    const Case cases[] = {
        {"Linear", &ProgressionLinear::instance},           {"Smooth", &ProgressionSmooth::instance},
        {"SmoothStart", &ProgressionSmoothStart::instance}, {"SmoothStop", &ProgressionSmoothStop::instance},
        {"smooth", &ProgressionLinear::instance},           {nullptr, &ProgressionLinear::instance}};
    for (const Case& test : cases)
    {
        EXPECT_EQ(manager.Get(test.name), test.expected) << (test.name ? test.name : "null");
    }
    char name[] = "Custom";
    manager.Register(name, &ProgressionSmoothStop::instance);
    name[0] = 'X';
    EXPECT_EQ(manager.Get("Custom"), &ProgressionSmoothStop::instance) << "the name is copied";
    // The duplicate name ends a child process, so this manager goes on to Deinit unchanged.
    EXPECT_DEATH(manager.Register("Smooth", &ProgressionSmooth::instance), "name");
    manager.Deinit();
    EXPECT_FALSE(manager.InitializedCheck());
    manager.Init();
    EXPECT_EQ(manager.Get("Smooth"), &ProgressionSmooth::instance);
    manager.Deinit();
}
} // namespace
