/*
 * Checks the order in which a GameStateManager runs the Init, Deinit and UpdateEarly calls of its
 * states as they are pushed, popped, inserted or cleared. The states and an event handler append
 * lines to one shared trace; a test drives the manager, takes the trace and compares it with the
 * expected sequence. The handler listens for the GameStatePostDeinit event, so the event's place
 * between the old state's Deinit and the new state's Init is checked too. Lines from a test's own
 * setup must be taken before the step under test.
 */
#include "EventID.h"
#include "EventManager.h"
#include "EventRegistration.h"
#include "GameStateManager.h"
#include "Linux/Clock.h"
#include "Memory.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Velmora;

namespace
{
// Outlives a single test, so SetUp clears it.
std::vector<std::string> trace;

class RecordingState : public GameState
{
public:
    explicit RecordingState(const char* name) : name(name) {}
    void Init() override
    {
        trace.push_back(name + ".Init");
        // Runs after the line is recorded, so whatever the hook requests shows up behind this
        // Init. The check is needed because calling an empty std::function throws.
        if (onInit)
        {
            onInit();
        }
    }
    void Deinit() override { trace.push_back(name + ".Deinit"); }
    void UpdateEarly() override { trace.push_back(name + ".UpdateEarly"); }
    void Update() override { trace.push_back(name + ".Update"); }
    void Draw() override { trace.push_back(name + ".Draw"); }

    std::string name;
    std::function<void()> onInit;
};

class PostDeinitRecorder
{
public:
    int OnPostDeinit()
    {
        trace.push_back("PostDeinit");
        return 0;
    }
};

class GameStateManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuibMemoryInit();
        EventManager::instance.Init(HEAP_DEFAULT);
        // The recorder's address is passed twice: as the object to call and as the key by which
        // TearDown unregisters it.
        EventManager::instance.Register(&postDeinit,
                                        new Method0EventRegistration<PostDeinitRecorder, int>(
                                            &recorder, &PostDeinitRecorder::OnPostDeinit),
                                        &recorder);
        trace.clear();
    }
    void TearDown() override
    {
        // Must tolerate a second call: RequestsApplyAtTheNextUpdate already calls Deinit after
        // each case.
        manager.Deinit();
        EventManager::instance.UnregisterHandlerHelper(&recorder);
        EventManager::instance.Deinit();
    }
    std::vector<std::string> Take()
    {
        // The swap leaves the trace empty, so the next call returns only newer lines.
        std::vector<std::string> result;
        result.swap(trace);
        return result;
    }

    EventID postDeinit{"GameStatePostDeinit"};
    PostDeinitRecorder recorder;
    GameStateManager manager;
    RecordingState a{"A"}, b{"B"}, c{"C"};
    typedef std::vector<std::string> Trace;
};

TEST_F(GameStateManagerTest, InitMakesTheFirstStateCurrentWithoutTheEvent)
{
    // Cleared first, so that a true value afterwards can only come from Init.
    Clock::instance.resetRequested = false;
    manager.Init(&a, 32, HEAP_DEFAULT);
    EXPECT_EQ(Take(), Trace({"A.Init"}));
    EXPECT_TRUE(Clock::instance.resetRequested);
    EXPECT_FALSE(manager.StateChangePendingCheck());
    EXPECT_EQ(manager.StateGet(0), &a);
    EXPECT_EQ(manager.StateGet(-1), nullptr);
    EXPECT_EQ(manager.StateGet(1), nullptr);
}

TEST_F(GameStateManagerTest, RequestsApplyAtTheNextUpdate)
{
    struct Case
    {
        const char* name;
        std::function<void(GameStateManager&, RecordingState&, RecordingState&, RecordingState&)> request;
        Trace expected;
        GameState* currentAfter;
    };
    // Requests made before one update collapse into a single change: after pushing B and C, A goes
    // out and C comes in, while B never sees Init. With no state left, the event is still sent but
    // no UpdateEarly follows.
    const Case cases[] = {
        {"push",
         [](GameStateManager& m, RecordingState&, RecordingState& b, RecordingState&) { m.Push(&b); },
         {"A.Deinit", "PostDeinit", "B.Init", "B.UpdateEarly"},
         &b},
        {"push twice",
         [](GameStateManager& m, RecordingState&, RecordingState& b, RecordingState& c)
         { m.Push(&b), m.Push(&c); },
         {"A.Deinit", "PostDeinit", "C.Init", "C.UpdateEarly"},
         &c},
        {"push null re-initialises the top",
         [](GameStateManager& m, RecordingState&, RecordingState&, RecordingState&) { m.Push(nullptr); },
         {"A.Deinit", "PostDeinit", "A.Init", "A.UpdateEarly"},
         &a},
        {"clear",
         [](GameStateManager& m, RecordingState&, RecordingState&, RecordingState&) { m.Clear(); },
         {"A.Deinit", "PostDeinit"},
         nullptr},
        {"pop of the only state",
         [](GameStateManager& m, RecordingState&, RecordingState&, RecordingState&) { m.Pop(); },
         {"A.Deinit", "PostDeinit"},
         nullptr},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        manager.Init(&a, 4, HEAP_DEFAULT);
        Take();
        test.request(manager, a, b, c);
        EXPECT_TRUE(manager.StateChangePendingCheck());
        EXPECT_EQ(Take(), Trace()) << "nothing happens before the next update";
        Clock::instance.resetRequested = false;
        EXPECT_TRUE(manager.Update());
        EXPECT_EQ(Take(), test.expected);
        EXPECT_EQ(manager.StateCurrentGet(), test.currentAfter);
        EXPECT_TRUE(Clock::instance.resetRequested);
        // Also run with no current state, after clear and pop; the lines are dropped, so only
        // completing the calls matters.
        manager.StateUpdate();
        manager.StateDraw();
        Take();
        manager.Deinit();
        Take();
    }
}

TEST_F(GameStateManagerTest, PopRevealsTheStateBelowAndInsertBelow)
{
    manager.Init(&a, 32, HEAP_DEFAULT);
    manager.InsertBelow(&a, &b);
    // C is not on the stack, so nothing is inserted: the stack stays B, A and index 2 reads null.
    manager.InsertBelow(&c, &a);
    EXPECT_EQ(manager.StateGet(0), &b);
    EXPECT_EQ(manager.StateGet(1), &a);
    EXPECT_EQ(manager.StateGet(2), nullptr);
    Take();
    manager.Pop();
    EXPECT_EQ(manager.StateCurrentGet(), &a) << "a popped state stays current until the update";
    manager.Update();
    EXPECT_EQ(Take(), Trace({"A.Deinit", "PostDeinit", "B.Init", "B.UpdateEarly"}));
}

TEST_F(GameStateManagerTest, BlockedRequestsWaitAndCollapse)
{
    manager.Init(&a, 32, HEAP_DEFAULT);
    manager.StateChangeBlock();
    manager.Push(&b);
    manager.Push(&c);
    Take();
    // While blocked, Update returns false, yet the current state still gets its UpdateEarly.
    EXPECT_FALSE(manager.Update());
    EXPECT_EQ(Take(), Trace({"A.UpdateEarly"}));
    manager.StateChangeUnblock();
    EXPECT_TRUE(manager.Update());
    EXPECT_EQ(Take(), Trace({"A.Deinit", "PostDeinit", "C.Init", "C.UpdateEarly"}));
}

TEST_F(GameStateManagerTest, RequestFromInitIsAppliedInTheSameUpdate)
{
    manager.Init(&a, 32, HEAP_DEFAULT);
    // The pop arrives during the update that brings B in, so that update goes round again: B
    // leaves and A returns. UpdateEarly runs once, for the state that remains.
    b.onInit = [this] { manager.Pop(); };
    manager.Push(&b);
    Take();
    manager.Update();
    EXPECT_EQ(Take(), Trace({"A.Deinit", "PostDeinit", "B.Init", "B.Deinit", "PostDeinit", "A.Init",
                             "A.UpdateEarly"}));
}

TEST_F(GameStateManagerTest, EndlessRequestsFromInitAreCutOff)
{
    TestSupport::AlertRecorder alerts;
    manager.Init(&a, 32, HEAP_DEFAULT);
    // Pushing null re-initialises the top, B, whose Init asks again, so the requests would never
    // end without the manager's limit.
    b.onInit = [this] { manager.Push(nullptr); };
    manager.Push(&b);
    EXPECT_TRUE(manager.Update());
    // Stops the test here if the count is wrong, before the first alert is read.
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_NE(alerts.alerts[0].find("Too many state changes"), std::string::npos);
    b.onInit = nullptr;
}
} // namespace
