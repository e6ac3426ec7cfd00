#pragma once
// One named event: its own copy of the name and its registrations in priority order.

#include "EventID.h"
#include "HeapID.h"
#include "Table.h"

namespace Velmora
{
class EventRegistration;

class Event
{
public:
    Event() {}

    // Sorted, no reservation, registrations allocated from the heap; copies the name, which must
    // not be null (assertion). Main thread.
    void Init(const EventID* _eventID, HeapID heap);
    // Deletes every registration and frees the storage and the name copy. Main thread.
    void Deinit();
    // Deletes every registration and empties the table. Main thread.
    void UnregisterAll();

    // Appends the registration and points it at this event; sorted again by the next Sort.
    void Register(EventRegistration* registration);
    // Removes the registration, keeping the order of the others, and deletes it. During a trigger
    // of this event both happen when the outermost trigger returns. Warns and deletes nothing when
    // the registration is not in the table.
    void Unregister(EventRegistration* registration);
    // Sorts the registrations by priority when they are flagged unsorted. Not stable. Postponed
    // while the event is being triggered.
    void Sort();

    // Reserves the event for count registrations: it survives having none.
    void ReservationSet(int count);
    void ReservationRemove() { reservation = -1; }
    // True when the event has neither reservation nor registration.
    bool ShouldDeinitCheck() const;

    // Calls every registration in priority order, as they stood when the trigger began; results are
    // ignored. Handlers may register and unregister, also on this event, and trigger events.
    void Trigger(void* argument);
    // As Trigger, but the first non-zero result stops the walk and is returned; 0 otherwise.
    int TriggerWithEarlyOut(void* argument);
    // True while a trigger of this event runs.
    bool TriggerActiveCheck() const { return triggerDepth > 0; }

    // The hash and a name that points at nameCopy.
    EventID eventID;
    bool sorted = true;
    // -1 means no reservation.
    int reservation = -1;
    char* nameCopy = nullptr;
    Table<EventRegistration*> registrations;

    // Set while a trigger of this event runs: removed registrations leave a null slot and wait here
    // until the outermost trigger returns.
    int triggerDepth = 0;
    Table<EventRegistration*> registrationsRemoved;
    // Set when the event became empty during a trigger: the manager deletes it afterwards.
    bool deinitPending = false;

private:
    void TriggerBegin();
    void TriggerEnd();
};
} // namespace Velmora
