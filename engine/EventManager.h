#pragma once
// Named events: raisers trigger an event by name with an untyped argument; the handlers registered
// for that name run in priority order, highest first.

#include "Event.h"
#include "EventID.h"
#include "EventRegistration.h"
#include "HeapID.h"
#include "Map.h"

namespace Velmora
{
class EventManager
{
public:
    typedef bool (*EventIDComparatorFunction)(const EventID* a, const EventID* b);
    typedef Map<const EventID*, Event*, EventIDComparatorFunction> EventMap;
    // Each registration keyed by itself.
    typedef Map<EventRegistration*, EventRegistration*> RegistrationMap;
    typedef Map<const void*, RegistrationMap*> HandlerMap;

    EventManager() {}

    // Records the heap and sets up both maps empty. Main thread, before any registration.
    void Init(HeapID heap);
    // Deletes every event and registration and releases every map. Main thread, not from a handler.
    void Deinit();
    // Sorts by priority the registrations of every event that changed. Main thread, once a frame.
    void Update();

    // Registers under the event (created when new), booked under the handler; the manager owns the
    // registration from now on. A null EventID, or one without a name, deletes the registration
    // and registers nothing. Main thread; also from a handler.
    void Register(const EventID* eventID, EventRegistration* registration, const void* handler);
    // Calls the event's registrations; nothing for a null EventID or an event nobody registered
    // for (no event is created). Main thread; triggers nest.
    void Trigger(const EventID* eventID, void* argument);
    // The same by name; a null name does nothing.
    void Trigger(const char* name, void* argument);
    // As Trigger, but the first non-zero result of a handler stops it and is returned; 0 when
    // every handler returned 0, for no event and for a null EventID.
    int TriggerWithEarlyOut(const EventID* eventID, void* argument);

    // Keeps the event (created when new) even without registrations and makes room for count of
    // them. A null EventID does nothing. Main thread.
    void Reserve(const EventID* eventID, int count);
    // Ends the reservation and deletes the event when it has no registration. Warns when there is
    // no such event; a null EventID does nothing. Main thread.
    void Unreserve(const EventID* eventID);

    // Removes and deletes every registration of the handler on every event; nothing for a handler
    // without registrations. Main thread; also from a handler, which may remove itself.
    void UnregisterHandlerHelper(void* handler);
    // The same on one event only; the handler's other registrations stay. A null EventID does
    // nothing. Main thread.
    void UnregisterHandlerHelper(const EventID* eventID, void* handler);
    // Removes and deletes one registration, found under its HandlerGet(); nothing for null or when
    // that handler has no registrations. Main thread.
    void UnregisterRegistrationHelper(EventRegistration* registration);

    // True when the EventID a points at orders before the one b points at.
    static bool EventIDComparator(const EventID* a, const EventID* b) { return *a < *b; }

    static EventManager instance;

    HeapID heap = HEAP_DEFAULT;
    // Keyed by the address of each event's own EventID.
    EventMap events;
    HandlerMap handlers;

private:
    Event* EventGet(const EventID* eventID);
    Event* EventGetOrAdd(const EventID* eventID);
    // Deletes the event when it has neither reservation nor registration; during a trigger of
    // the event, once the outermost trigger has returned.
    void EventDeinitIfNeeded(Event* event);
    // After a trigger: deletes the event when it became empty while it ran.
    void TriggerFinish(Event* event);
    RegistrationMap* HandlerRegistrationMapGetOrAdd(const void* handler);
    void HandlerRegistrationMapDeinitIfNeeded(const void* handler, RegistrationMap* map);
    void HandlerRegistrationMapDelete(RegistrationMap* map);
};
} // namespace Velmora
