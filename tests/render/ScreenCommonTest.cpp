/*
 * Exercises the part of the screen that works without a window: a stack of matrices, a polygon
 * count and a counter of focus losses and gains. For each test the fixture starts memory, then the
 * event manager, then a ScreenCommon of its own, and takes the last two down in reverse order. The
 * tests call the screen and read its fields directly, clearing modelViewDirty by hand where they
 * watch for a call setting it. Events come back through registrations that write into the
 * fixture's log, so their order can be compared as a list.
 */
#include "EventManager.h"
#include "GraphicsPathManager.h"
#include "Linux/Clock.h"
#include "Memory.h"
#include "Quaternion.h"
#include "ScreenCommon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Velmora;

namespace
{
// Appends the event's name to a log.
class FocusRegistration : public EventRegistration
{
public:
    FocusRegistration(std::vector<std::string>* log, const char* name) : log(log), name(name) {}
    int OnTrigger(void*) override
    {
        log->push_back(name);
        return 0;
    }
    // Borrowed from the fixture, so the registration must not be triggered once the fixture is
    // gone.
    std::vector<std::string>* log;
    const char* name;
};

class ScreenCommonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuibMemoryInit();
        EventManager::instance.Init(HEAP_DEFAULT);
        screen.Init(HEAP_DEFAULT, "Graphics", nullptr);
    }
    void TearDown() override
    {
        screen.Deinit();
        EventManager::instance.Deinit();
    }
    void FocusEventsRecord()
    {
        // Static, so the addresses handed to Register stay valid after this method returns. The
        // fixture is passed as the handler, the key by which the test later removes both
        // registrations.
        static const EventID lose("OnOSFocusLose");
        static const EventID gain("OnOSFocusGain");
        EventManager::instance.Register(&lose, new FocusRegistration(&log, "lose"), this);
        EventManager::instance.Register(&gain, new FocusRegistration(&log, "gain"), this);
    }

    ScreenCommon screen;
    std::vector<std::string> log;
};

void MatrixExpectNear(const Matrix43& actual, const Matrix43& expected)
{
    // Walks both matrices as twelve floats in a row, which relies on Matrix43 storing them without
    // gaps from xAxis.x on. The flags are not compared.
    const float* a = &actual.xAxis.x;
    const float* e = &expected.xAxis.x;
    for (int i = 0; i < 12; ++i)
    {
        EXPECT_NEAR(a[i], e[i], 1e-5f) << "element " << i;
    }
}

TEST_F(ScreenCommonTest, InitLeavesOneGeneralIdentityAndSetsTheGraphicsPath)
{
    EXPECT_EQ(screen.matrixStack.SizeGet(), 1);
    EXPECT_GE(screen.matrixStack.capacity, 32);
    Matrix43 base = screen.MatrixGet();
    // The flags say what a matrix is free of. 0 promises nothing, although the values are those of
    // the identity.
    EXPECT_EQ(base.flags, 0);
    MatrixExpectNear(base, Matrix43::identity);
    EXPECT_TRUE(screen.modelViewDirty);
    EXPECT_EQ(screen.osFocusCount, 1);
    EXPECT_STREQ(GraphicsPathManager::instance.Get(0), "Graphics/");
}

TEST_F(ScreenCommonTest, PushChangePopRestoresTheMatrixAndMarksItDirty)
{
    screen.modelViewDirty = false;
    Matrix43 before = screen.MatrixGet();
    // A push only duplicates the top entry, so the current matrix is unchanged and nothing has to
    // be sent again. The pop below can change it and must mark it dirty.
    screen.MatrixPush();
    EXPECT_FALSE(screen.modelViewDirty);
    screen.MatrixPreTranslate(Point3<float>(10.0f, 20.0f, 0.0f));
    EXPECT_TRUE(screen.modelViewDirty);
    EXPECT_EQ(screen.MatrixGet().translation, Point3<float>(10.0f, 20.0f, 0.0f));
    screen.modelViewDirty = false;
    screen.MatrixPop();
    EXPECT_TRUE(screen.modelViewDirty);
    MatrixExpectNear(screen.MatrixGet(), before);
    EXPECT_EQ(screen.matrixStack.SizeGet(), 1);
}

TEST_F(ScreenCommonTest, DeepPushesGrowTheStack)
{
    for (int i = 0; i < 100; ++i)
    {
        // Each push starts from a copy of the entry below, so the moves add up to 100 at the top,
        // and the pops must find every smaller sum intact after the stack has grown.
        screen.MatrixPush();
        screen.MatrixTranslate(Point3<float>(1.0f, 0.0f, 0.0f));
    }
    EXPECT_FLOAT_EQ(screen.MatrixGet().translation.x, 100.0f);
    for (int i = 0; i < 100; ++i)
    {
        screen.MatrixPop();
    }
    EXPECT_FLOAT_EQ(screen.MatrixGet().translation.x, 0.0f);
}

TEST_F(ScreenCommonTest, PoppingTheBaseEntryIsFatal)
{
    // The pop runs in a child process, so the fixture's own stack still has its base entry for
    // TearDown.
    EXPECT_DEATH(screen.MatrixPop(), "matrixStack");
}

TEST_F(ScreenCommonTest, ParentAndLocalFramesDifferOnceTheMatrixRotatesOrScales)
{
    // A quarter turn in the screen plane, then the same move in both frames.
    screen.MatrixRotate(90.0f);
    screen.MatrixPush();
    screen.MatrixTranslate(Point3<float>(10.0f, 0.0f, 0.0f));
    Point3<float> parent = screen.MatrixGet().translation;
    screen.MatrixPop();
    screen.MatrixPreTranslate(Point3<float>(10.0f, 0.0f, 0.0f));
    Point3<float> local = screen.MatrixGet().translation;
    EXPECT_NEAR(parent.x, 10.0f, 1e-5f);
    EXPECT_NEAR(parent.y, 0.0f, 1e-5f);
    // About (0, 0, -1) a quarter turn takes the x axis to -y.
    EXPECT_NEAR(local.x, 0.0f, 1e-5f);
    EXPECT_NEAR(local.y, -10.0f, 1e-5f);

    // Scaling: the local move is scaled, the parent one is not; a parent scale scales the
    // translation already there.
    screen.MatrixSet(Matrix43::identity);
    screen.MatrixPreScale(Point3<float>(2.0f, 3.0f, 1.0f));
    screen.MatrixPreTranslate(Point3<float>(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(screen.MatrixGet().translation, Point3<float>(2.0f, 3.0f, 0.0f));
    // The local move (1, 1) became (2, 3) under the scale; the parent scale now takes it to (20,
    // 30).
    screen.MatrixScale(Point3<float>(10.0f, 10.0f, 1.0f));
    EXPECT_EQ(screen.MatrixGet().translation, Point3<float>(20.0f, 30.0f, 0.0f));
    EXPECT_EQ(screen.MatrixGet().flags & Matrix43::FLAG_NO_SCALING, 0);
    EXPECT_EQ(screen.MatrixGet().flags & Matrix43::FLAG_NO_TRANSLATION, 0);
}

TEST_F(ScreenCommonTest, RotateAppliesInTheParentFramePreRotateInTheLocalFrame)
{
    Quaternion quarter;
    quarter.RotationSet(90.0f, Point3<float>(0.0f, 0.0f, -1.0f));
    Matrix43 translation = Matrix43::identity;
    translation.translation = Point3<float>(5.0f, 0.0f, 0.0f);
    translation.flags = Matrix43::FLAG_NO_SCALING | Matrix43::FLAG_NO_ROTATION;

    // Parent frame: the translation turns with the rotation.
    screen.MatrixSet(translation);
    screen.MatrixRotate(quarter);
    EXPECT_NEAR(screen.MatrixGet().translation.x, 0.0f, 1e-5f);
    EXPECT_NEAR(screen.MatrixGet().translation.y, -5.0f, 1e-5f);
    // The quarter turn has to withdraw the claim of no rotation; the claim of no scaling is
    // dropped with it.
    EXPECT_EQ(screen.MatrixGet().flags, 0);

    // Local frame: the translation stays, the axes turn.
    screen.MatrixSet(translation);
    screen.MatrixPreRotate(90.0f);
    EXPECT_NEAR(screen.MatrixGet().translation.x, 5.0f, 1e-5f);
    EXPECT_NEAR(screen.MatrixGet().xAxis.y, -1.0f, 1e-5f);
    EXPECT_NEAR(screen.MatrixGet().yAxis.x, 1.0f, 1e-5f);
}

TEST_F(ScreenCommonTest, PreDrawKeepsTheLargestFinishedCount)
{
    const int counts[] = {10, 4, 12, 0};
    // PreDraw folds the finished count into the maximum and zeroes it: 4 after 10 leaves 10, 12
    // raises it, 0 leaves 12.
    const int maxima[] = {10, 10, 12, 12};
    for (int i = 0; i < 4; ++i)
    {
        screen.polygonCount = counts[i];
        screen.PreDraw();
        EXPECT_EQ(screen.polygonCount, 0);
        EXPECT_EQ(screen.polygonCountMax, maxima[i]);
    }
}

TEST_F(ScreenCommonTest, FocusCountsNestAndRaiseEventsOnlyAtZero)
{
    FocusEventsRecord();
    Clock::instance.resetRequested = false;
    // The count runs 1, 0, -1, 0, 1. Only the step from 1 to 0 raises the loss and only the step
    // from 0 to 1 the gain.
    screen.OSFocusLose();
    EXPECT_EQ(log, std::vector<std::string>({"lose"}));
    EXPECT_TRUE(Clock::instance.resetRequested);
    screen.OSFocusLose();
    EXPECT_EQ(screen.osFocusCount, -1);
    screen.OSFocusGain();
    EXPECT_EQ(log, std::vector<std::string>({"lose"}));
    screen.OSFocusGain();
    EXPECT_EQ(log, std::vector<std::string>({"lose", "gain"}));
    EXPECT_EQ(screen.osFocusCount, 1);
    // Above 1 nothing is raised either way.
    screen.OSFocusGain();
    screen.OSFocusLose();
    EXPECT_EQ(log.size(), 2u);
    EventManager::instance.UnregisterHandlerHelper(this);
}
} // namespace
