/*
 * Checks how an EventID hashes and orders a name, and how EventManager books, runs and removes the
 * handlers of an event. The usual path is that the fixture's Add registers a
 * RecordingRegistration, a trigger runs it, and the shared log of labels is compared with the
 * expected order. Removal is seen from two sides: the sizes of the manager's events and handlers
 * maps, and the static destroyedCount. The later tests change registrations from inside a running
 * trigger, where deletion has to wait until the outermost trigger of the event has ended.
 */
#include "Debug.h"
#include "EventManager.h"
#include "Memory.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace Velmora;

namespace
{
// Records its label when triggered and returns a fixed result; may run an action first.
class RecordingRegistration : public EventRegistration
{
public:
    // The label is copied, so a caller may pass text that dies right after the call, such as
    // std::to_string(priority).c_str(). The log is only pointed to and has to outlive the
    // registration.
    RecordingRegistration(std::vector<std::string>* log, const char* label, int priority, const void* handler,
                          int result = 0)
        : EventRegistration(priority), log(log), label(label), handler(handler), result(result)
    {
    }
    // The manager owns registrations and deletes them itself, so a test cannot look at a removed
    // one and counts destructor runs instead.
    ~RecordingRegistration() override { ++destroyedCount; }
    int OnTrigger(void* argument) override
    {
        lastArgument = argument;
        log->push_back(label);
        if (action)
        {
            action();
        }
        // Read after the action has returned. An action that unregisters this very object
        // therefore relies on the manager to keep it alive until the trigger ends.
        return result;
    }
    // UnregisterRegistrationHelper finds the booking through this value, so it has to equal the
    // handler that was given to Register.
    const void* HandlerGet() const override { return handler; }

    std::vector<std::string>* log;
    std::string label;
    const void* handler;
    int result;
    void* lastArgument = nullptr;
    // Run inside OnTrigger, after the label is recorded.
    std::function<void()> action;
    // Static, because it must still be readable when the objects are gone. SetUp sets it back to
    // 0.
    static int destroyedCount;
};
int RecordingRegistration::destroyedCount = 0;

class EventManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuibMemoryInit();
        RecordingRegistration::destroyedCount = 0;
        manager.Init(HEAP_DEFAULT);
    }
    // Runs before the fixture's members are destroyed, so registrations that still point at log
    // are deleted first.
    void TearDown() override { manager.Deinit(); }

    // Registers a recording handler under a name, booked under the handler.
    RecordingRegistration* Add(const char* name, const char* label, int priority, const void* handler,
                               int result = 0)
    {
        // Ownership passes to the manager with Register. The returned pointer may be used only
        // while the registration is still booked.
        RecordingRegistration* registration =
            new RecordingRegistration(&log, label, priority, handler, result);
        EventID eventID(name);
        manager.Register(&eventID, registration, handler);
        return registration;
    }
    bool EventExistsCheck(const char* name)
    {
        EventID eventID(name);
        return manager.events.Find(&eventID).WithinCheck();
    }

    EventManager manager;
    std::vector<std::string> log;
    // Only the addresses of these two matter: they stand for two different handler objects.
    int handlerA = 0;
    int handlerB = 0;
};

TEST(EventIDTest, HashesMatchTheWorkedValues)
{
    struct Case
    {
        std::string name;
        uint32_t hash;
    };
    // The hash keeps two running sums: the low half adds up the bytes, the high half adds up the
    // low sum after each byte. For "ab" the low sum goes 0x61, 0xC3 and the high one 0x61, 0x61 +
    // 0xC3 = 0x124, which gives 0x012400C3.
    const Case cases[] = {
        {"", 0},
        {"A", 0x00410041u},
        {"ab", 0x012400C3u},
        {"OnOSFocusLose", 0x213604F2u},
        {"OnOSFocusGain", 0x20ED04DEu},
        {"GameStatePostDeinit", 0x491D077Eu},
        {"OnLanguageChange", 0x339D0627u},
        // 300 bytes of 0xFF: the lower sum passes 65535 and is not masked.
        {std::string(300, '\xFF'), 0xADA32AD4u},
    };
    for (const Case& c : cases)
    {
        // The 300 bytes count as 255 each, not as negative chars. Their sum is 76500 = 0x12AD4,
        // and its carry of 1 turns the high half from 0xADA2 into 0xADA3.
        EXPECT_EQ(EventID::HashCompute(c.name.c_str()), c.hash) << c.name.size();
        EventID eventID(c.name.c_str());
        EXPECT_EQ(eventID.hash, c.hash);
        // Compares pointers, not text: an EventID borrows the caller's string.
        EXPECT_EQ(eventID.name, c.name.c_str());
    }
    EventID empty;
    EXPECT_EQ(empty.hash, 0u);
    EXPECT_STREQ(empty.name, "");
    // A null name hashes like the empty one, but the manager treats them differently: "" is a real
    // event, null is ignored.
    EXPECT_EQ(EventID(nullptr).hash, 0u);
}

TEST(EventIDTest, OrderIsByHashThenByName)
{
    // "aca" and "bab" share a hash.
    EventID aca("aca"), bab("bab"), ab("ab"), a("A");
    // Guards the premise of the lines below. The bytes of both names add up to 0x125, and the
    // running sums 0x61 + 0xC4 + 0x125 and 0x62 + 0xC3 + 0x125 both give 0x24A.
    ASSERT_EQ(aca.hash, bab.hash);
    EXPECT_TRUE(aca < bab);
    EXPECT_FALSE(bab < aca);
    EXPECT_FALSE(aca < EventID("aca"));
    EXPECT_TRUE(a < ab);
    EXPECT_TRUE(EventManager::EventIDComparator(&a, &ab));
    EXPECT_FALSE(EventManager::EventIDComparator(&ab, &a));
}

TEST_F(EventManagerTest, HandlersRunByPriorityEvenBeforeUpdate)
{
    Add("OnLanguageChange", "gui", 0, &handlerA);
    Add("OnLanguageChange", "text", 1, &handlerB);
    int languages[2] = {0, 1};
    // No Update has run since the two Adds, so Trigger itself must put "text" with priority 1
    // before "gui" with 0.
    manager.Trigger("OnLanguageChange", languages);
    EXPECT_EQ(log, (std::vector<std::string>{"text", "gui"}));

    log.clear();
    const int priorities[] = {0, 5, -3, 2, 7, -1};
    for (int priority : priorities)
    {
        Add("Sorted", std::to_string(priority).c_str(), priority, &handlerA);
    }
    manager.Update();
    EventID sorted("Sorted");
    Event* event = manager.events.Find(&sorted).Value();
    // Update has already sorted the event here, before its first trigger.
    EXPECT_TRUE(event->sorted);
    manager.Trigger(&sorted, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"7", "5", "2", "0", "-1", "-3"}));
}

TEST_F(EventManagerTest, TriggerPassesTheArgumentAndCreatesNoEvent)
{
    RecordingRegistration* registration = Add("OnOSFocusLose", "sound", 0, &handlerA);
    int argument = 0;
    manager.Trigger("OnOSFocusLose", &argument);
    EXPECT_EQ(registration->lastArgument, &argument);
    // Triggering an unknown or null event must not add an entry to the map.
    manager.Trigger("OnOSFocusGain", nullptr);
    EXPECT_EQ(manager.TriggerWithEarlyOut(nullptr, nullptr), 0);
    EventID gain("OnOSFocusGain");
    EXPECT_EQ(manager.TriggerWithEarlyOut(&gain, nullptr), 0);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(manager.events.SizeGet(), 1);
    EXPECT_FALSE(EventExistsCheck("OnOSFocusGain"));
}

TEST_F(EventManagerTest, EarlyOutStopsAtTheFirstNonZeroResult)
{
    Add("Early", "zero", 3, &handlerA, 0);
    Add("Early", "five", 2, &handlerA, 5);
    Add("Early", "seven", 1, &handlerA, 7);
    EventID early("Early");
    // "zero" returns 0 and lets the run go on; "five" ends it with 5, so "seven" is not reached.
    EXPECT_EQ(manager.TriggerWithEarlyOut(&early, nullptr), 5);
    EXPECT_EQ(log, (std::vector<std::string>{"zero", "five"}));
}

class Listener
{
public:
    virtual ~Listener() {}
    // Virtual, so that a call through &Listener::Changed has to reach the override in
    // DerivedListener.
    virtual void Changed() { calls.push_back("base"); }
    void Other() { calls.push_back("other"); }
    std::vector<std::string> calls;
};

class DerivedListener : public Listener
{
public:
    void Changed() override { calls.push_back("derived"); }
};

TEST_F(EventManagerTest, MethodRegistrationCallsTheMemberAndNeverStopsEarly)
{
    DerivedListener listener;
    auto* changed = new Method0EventRegistration<Listener>(&listener, &Listener::Changed);
    EXPECT_EQ(changed->priority, 0);
    EXPECT_EQ(changed->HandlerGet(), &listener);
    EXPECT_EQ(changed->ObjectGet(), &listener);
    EXPECT_EQ(changed->FunctionGet(), nullptr);
    EventID eventID("Changed");
    manager.Register(&eventID, changed, &listener);
    manager.Register(&eventID, new Method0EventRegistration<Listener>(&listener, &Listener::Other, -1),
                     &listener);
    // Such a registration reports 0 whatever the method does, so both methods run even with early
    // out.
    EXPECT_EQ(manager.TriggerWithEarlyOut(&eventID, nullptr), 0);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"derived", "other"}));

    // Takes away one of the two registrations booked under the listener. The call by handler
    // further down drops the one that is left, and the event with it.
    manager.UnregisterRegistrationHelper(changed);
    listener.calls.clear();
    manager.Trigger(&eventID, nullptr);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"other"}));
    manager.UnregisterHandlerHelper(&listener);
    EXPECT_EQ(manager.events.SizeGet(), 0);
    EXPECT_EQ(manager.handlers.SizeGet(), 0);
}

TEST_F(EventManagerTest, EventLivesWhileRegisteredOrReserved)
{
    EventID eventID("Lifetime");
    Add("Lifetime", "one", 0, &handlerA);
    // An event is deleted once it has neither a registration nor a reservation. Nothing is
    // reserved here, so it goes with its last registration.
    manager.UnregisterHandlerHelper(&handlerA);
    EXPECT_EQ(RecordingRegistration::destroyedCount, 1);
    EXPECT_FALSE(EventExistsCheck("Lifetime"));
    EXPECT_EQ(manager.handlers.SizeGet(), 0);
    {
        TestSupport::AlertRecorder recorder;
        manager.Unreserve(&eventID);
        ASSERT_EQ(recorder.alerts.size(), 1u);
        EXPECT_EQ(
            recorder.alerts[0],
            "Warning -- EventManager::Unreserve -- Unable to find Event object for eventID: Lifetime\n");
    }

    manager.Reserve(&eventID, 20);
    ASSERT_TRUE(EventExistsCheck("Lifetime"));
    Event* event = manager.events.Find(&eventID).Value();
    EXPECT_EQ(event->reservation, 20);
    EXPECT_GE(event->registrations.capacity, 20);
    Add("Lifetime", "two", 0, &handlerA);
    manager.UnregisterHandlerHelper(&handlerA);
    EXPECT_TRUE(EventExistsCheck("Lifetime")); // the reservation keeps it
    manager.Trigger(&eventID, nullptr);
    EXPECT_TRUE(EventExistsCheck("Lifetime"));
    TestSupport::AlertRecorder recorder;
    // The reservation was all that still held the event, so this deletes it, now without the
    // warning.
    manager.Unreserve(&eventID);
    EXPECT_FALSE(EventExistsCheck("Lifetime"));
    EXPECT_TRUE(recorder.alerts.empty());

    // Unreserving an event that still has a registration keeps it.
    manager.Reserve(&eventID, 1);
    Add("Lifetime", "three", 0, &handlerA);
    manager.Unreserve(&eventID);
    EXPECT_TRUE(EventExistsCheck("Lifetime"));
    // The reverse order: the reservation went first, so the last registration takes the event with
    // it.
    manager.UnregisterHandlerHelper(&handlerA);
    EXPECT_FALSE(EventExistsCheck("Lifetime"));
}

TEST_F(EventManagerTest, UnregisteringOneEventKeepsTheHandlersOthers)
{
    Add("OnOSFocusLose", "lose", 0, &handlerA);
    Add("OnOSFocusGain", "gain", 0, &handlerA);
    Add("OnOSFocusGain", "other", 0, &handlerB);
    EventID lose("OnOSFocusLose"), gain("OnOSFocusGain");

    manager.UnregisterHandlerHelper(&lose, &handlerA);
    EXPECT_FALSE(EventExistsCheck("OnOSFocusLose"));
    EXPECT_EQ(manager.handlers.SizeGet(), 2); // handlerA still holds "OnOSFocusGain"
    // Neither this call nor the next has anything to remove: "OnOSFocusLose" is gone already, and
    // a null event ID is ignored.
    manager.UnregisterHandlerHelper(&lose, &handlerA);
    manager.UnregisterHandlerHelper(nullptr, &handlerA);
    manager.Trigger(&gain, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"gain", "other"}));

    manager.UnregisterHandlerHelper(&gain, &handlerA);
    EXPECT_EQ(manager.handlers.SizeGet(), 1);
    EXPECT_TRUE(EventExistsCheck("OnOSFocusGain"));
    manager.UnregisterHandlerHelper(&gain, &handlerB);
    EXPECT_EQ(manager.handlers.SizeGet(), 0);
    EXPECT_EQ(manager.events.SizeGet(), 0);
    EXPECT_EQ(RecordingRegistration::destroyedCount, 3);
}

TEST_F(EventManagerTest, CollidingNamesAndTheEmptyNameAreSeparateEvents)
{
    Add("aca", "aca", 0, &handlerA);
    Add("bab", "bab", 0, &handlerA);
    Add("", "empty", 0, &handlerA);
    // Only the comparison of names after equal hashes keeps "aca" and "bab" apart. By hash alone
    // the map would hold two events, not three.
    EXPECT_EQ(manager.events.SizeGet(), 3);
    manager.Trigger("bab", nullptr);
    manager.Trigger("", nullptr);
    manager.Trigger("aca", nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"bab", "empty", "aca"}));
    EventID bab("bab");
    manager.UnregisterHandlerHelper(&bab, &handlerA);
    EXPECT_TRUE(EventExistsCheck("aca"));
    EXPECT_FALSE(EventExistsCheck("bab"));
}

TEST_F(EventManagerTest, NamesAreCopiedByteForByte)
{
    // Not valid UTF-8, and the caller's buffer changes afterwards.
    char name[] = "Bad\xC3";
    Add(name, "bad", 0, &handlerA);
    name[0] = 'X';
    // Had the manager kept the caller's pointer, the stored name would start with 'X' by now and
    // this trigger would find nothing.
    manager.Trigger("Bad\xC3", nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"bad"}));
    EventID eventID("Bad\xC3");
    Event* event = manager.events.Find(&eventID).Value();
    EXPECT_STREQ(event->eventID.name, "Bad\xC3");
    EXPECT_NE(event->eventID.name, name);
    // The map's key points into the event itself, so the entry must not outlive its event.
    EXPECT_EQ(manager.events.Begin().Key(), &event->eventID);
}

TEST_F(EventManagerTest, NullOrNamelessEventIDsAreIgnoredWithoutLeaking)
{
    TestSupport::AlertRecorder recorder;
    EventID nameless(nullptr);
    manager.Register(nullptr, new RecordingRegistration(&log, "null", 0, &handlerA), &handlerA);
    manager.Register(&nameless, new RecordingRegistration(&log, "nameless", 0, &handlerA), &handlerA);
    // Register takes ownership even when it ignores the ID, so it has to delete the registration
    // itself.
    EXPECT_EQ(RecordingRegistration::destroyedCount, 2);
    manager.Reserve(nullptr, 4);
    manager.Reserve(&nameless, 4);
    manager.Unreserve(nullptr);
    manager.Unreserve(&nameless);
    manager.Trigger(static_cast<const char*>(nullptr), nullptr);
    manager.Trigger(&nameless, nullptr);
    manager.UnregisterRegistrationHelper(nullptr);
    EXPECT_EQ(manager.TriggerWithEarlyOut(&nameless, nullptr), 0);
    EXPECT_EQ(manager.events.SizeGet(), 0);
    EXPECT_EQ(manager.handlers.SizeGet(), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(recorder.alerts.empty());
}

TEST_F(EventManagerTest, RegistrationOfAnUnknownHandlerStaysRegistered)
{
    // Booked under handlerA but reporting handlerB: no map for handlerB, so nothing happens.
    RecordingRegistration* registration = new RecordingRegistration(&log, "x", 0, &handlerB);
    EventID eventID("Mismatch");
    manager.Register(&eventID, registration, &handlerA);
    manager.UnregisterRegistrationHelper(registration);
    manager.Trigger(&eventID, nullptr);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(RecordingRegistration::destroyedCount, 0);
}

TEST_F(EventManagerTest, UnregisterOfAnAbsentRegistrationWarns)
{
    Add("Here", "here", 0, &handlerA);
    RecordingRegistration* elsewhere = Add("Elsewhere", "elsewhere", 0, &handlerA);
    EventID here("Here");
    Event* event = manager.events.Find(&here).Value();
    TestSupport::AlertRecorder recorder;
    // Goes past the manager straight to the wrong event. The registration is not deleted, and the
    // warning names the event it is really booked under.
    event->Unregister(elsewhere);
    ASSERT_EQ(recorder.alerts.size(), 1u);
    EXPECT_EQ(recorder.alerts[0],
              "Warning -- Event::Unregister -- Unable to find event registration.  event: Here, "
              "eventRegistration: Elsewhere\n");
    EXPECT_EQ(RecordingRegistration::destroyedCount, 0);
}

TEST_F(EventManagerTest, HandlerMayUnregisterItselfAndOthersDuringATrigger)
{
    // "first" removes handlerB's registrations: "earlier" has run, "later" has not and must not;
    // "self" removes its own handler while running; "last" still runs.
    int selfHandler = 0;
    Add("Busy", "earlier", 4, &handlerB);
    RecordingRegistration* first = Add("Busy", "first", 3, &handlerA);
    RecordingRegistration* self = Add("Busy", "self", 2, &selfHandler);
    Add("Busy", "later", 1, &handlerB);
    Add("Busy", "last", 0, &handlerA);
    first->action = [this] { manager.UnregisterHandlerHelper(&handlerB); };
    // The function being run is a member of the registration it removes, so deleting self at once
    // would destroy the function in mid-call.
    self->action = [this, self] { manager.UnregisterRegistrationHelper(self); };
    manager.Trigger("Busy", nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"earlier", "first", "self", "last"}));
    // The three are "earlier", "later" and "self"; handlerA is the one handler left.
    EXPECT_EQ(RecordingRegistration::destroyedCount, 3);
    EXPECT_EQ(manager.handlers.SizeGet(), 1);

    // The survivors keep their order and the event stays sorted.
    log.clear();
    first->action = nullptr;
    manager.Trigger("Busy", nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last"}));
    EventID busy("Busy");
    EXPECT_EQ(manager.events.Find(&busy).Value()->registrations.SizeGet(), 2);
}

TEST_F(EventManagerTest, LastHandlerRemovingEverythingDeletesTheEventAfterTheTrigger)
{
    RecordingRegistration* only = Add("Once", "once", 0, &handlerA);
    only->action = [this] { manager.UnregisterHandlerHelper(&handlerA); };
    EventID once("Once");
    // The event loses its last registration while the trigger is still walking it, so it can be
    // deleted only after the handler has returned.
    EXPECT_EQ(manager.TriggerWithEarlyOut(&once, nullptr), 0);
    EXPECT_FALSE(EventExistsCheck("Once"));
    EXPECT_EQ(manager.handlers.SizeGet(), 0);
    EXPECT_EQ(RecordingRegistration::destroyedCount, 1);
}

TEST_F(EventManagerTest, NestedTriggersDeferRemovalToTheOutermost)
{
    // The outer run of "outer" triggers the event again; the inner run of "outer" removes "victim",
    // which neither run has reached, and registers "new", which neither run calls.
    RecordingRegistration* outer = Add("Nested", "outer", 2, &handlerA);
    Add("Nested", "victim", 1, &handlerB);
    int depth = 0;
    int newHandler = 0;
    outer->action = [&]
    {
        // depth is 1 in the outer run, which triggers again. The inner run makes it 2 and takes
        // the other branch, which ends the recursion.
        if (++depth == 1)
        {
            manager.Trigger("Nested", nullptr);
        }
        else
        {
            manager.UnregisterHandlerHelper(&handlerB);
            // Priority 5 belongs in front of "outer", but moving entries now would shift the list
            // under the two runs that are going through it.
            Add("Nested", "new", 5, &newHandler);
            manager.Update(); // sorting waits until no trigger of the event runs
        }
    };
    manager.Trigger("Nested", nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "outer"}));
    EXPECT_EQ(RecordingRegistration::destroyedCount, 1);

    log.clear();
    // The action holds references to local variables and is not wanted in the next run, which
    // shows "new" sorted to the front.
    outer->action = nullptr;
    manager.Trigger("Nested", nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"new", "outer"}));
}

TEST_F(EventManagerTest, HandlerRemovingAnotherEventsLastHandlerDeletesThatEvent)
{
    RecordingRegistration* trigger = Add("Trigger", "trigger", 0, &handlerA);
    Add("Other", "other", 0, &handlerB);
    trigger->action = [this] { manager.UnregisterHandlerHelper(&handlerB); };
    manager.Trigger("Trigger", nullptr);
    EXPECT_FALSE(EventExistsCheck("Other"));
    EXPECT_TRUE(EventExistsCheck("Trigger"));
}

TEST_F(EventManagerTest, DeinitDeletesEveryRegistration)
{
    Add("One", "a", 0, &handlerA);
    Add("One", "b", 1, &handlerB);
    Add("Two", "c", 0, &handlerA);
    EventID three("Three");
    manager.Reserve(&three, 3);
    manager.Deinit();
    // "Three" has a reservation and no handler. Deinit removes it too, so a reservation does not
    // hold an event beyond this point.
    EXPECT_EQ(RecordingRegistration::destroyedCount, 3);
    EXPECT_EQ(manager.events.SizeGet(), 0);
    EXPECT_EQ(manager.handlers.SizeGet(), 0);
    // Shows that the manager can be started again, and leaves TearDown a running one to end.
    manager.Init(HEAP_DEFAULT);
    manager.Trigger("One", nullptr);
    EXPECT_TRUE(log.empty());
}

TEST(EventDeathTest, EventWithoutANameStops)
{
    QuibMemoryInit();
    EventID nameless(nullptr);
    // The block runs in a child process, and the pattern is matched against what that writes to
    // standard error, here the text of the failed assertion.
    EXPECT_DEATH(
        {
            Event event;
            event.Init(&nameless, HEAP_DEFAULT);
        },
        "_eventID->name");
}
} // namespace
