/*
 * Lets handlers add and remove registrations while the table is being walked. TriggerBegin sorts
 * and raises triggerDepth; while that is above 0 the slots keep their places: Register appends,
 * Unregister nulls a slot and queues the object, and Sort does nothing. The TriggerEnd that brings
 * the depth back to 0 closes the gaps and deletes what was queued. Init comes before other calls,
 * and Deinit must not run inside a trigger.
 */
#include "Event.h"

#include "Allocator.h"
#include "Debug.h"
#include "EventRegistration.h"

#include <cstring>

namespace Velmora
{
void Event::Init(const EventID* _eventID, HeapID heap)
{
    sorted = true;
    reservation = -1;
    triggerDepth = 0;
    deinitPending = false;
    registrations.allocator = theAllocatorHeaps[heap];
    registrationsRemoved.allocator = theAllocatorHeaps[heap];
    eventID.hash = _eventID->hash;
    QUIB_ASSERT(_eventID->name);
    // The bytes as they are, so that the copy always matches the hash.
    size_t length = strlen(_eventID->name);
    nameCopy = new char[length + 1];
    memcpy(nameCopy, _eventID->name, length + 1);
    eventID.name = nameCopy;
}

void Event::Deinit()
{
    sorted = true;
    reservation = -1;
    UnregisterAll();
    registrations.Deinit();
    registrationsRemoved.Deinit();
    delete[] nameCopy;
    nameCopy = nullptr;
    eventID = EventID();
}

void Event::UnregisterAll()
{
    for (int i = 0; i < registrations.SizeGet(); ++i)
    {
        delete registrations[i];
    }
    registrations.Clear();
    for (int i = 0; i < registrationsRemoved.SizeGet(); ++i)
    {
        delete registrationsRemoved[i];
    }
    registrationsRemoved.Clear();
}

void Event::Register(EventRegistration* registration)
{
    sorted = false;
    registrations.Add(registration);
    registration->eventID = &eventID;
    registration->event = this;
}

void Event::Unregister(EventRegistration* registration)
{
    int index = registration ? registrations.FindIndex(registration) : -1;
    if (index < 0)
    {
        WarningPrintf(
            "Event::Unregister -- Unable to find event registration.  event: %s, eventRegistration: %s\n",
            eventID.name,
            registration && registration->eventID && registration->eventID->name ? registration->eventID->name
                                                                                 : "");
        return;
    }
    if (triggerDepth > 0)
    {
        // A trigger is walking the table: keep the places and the object until it is done.
        registrations[index] = nullptr;
        registrationsRemoved.Add(registration);
        return;
    }
    registrations.RemoveIndex(index);
    delete registration;
}

void Event::Sort()
{
    // Sorting during a walk would move slots under it and hand null ones to PriorityComparator,
    // which dereferences them. The flag stays false, so the next outermost trigger sorts.
    if (sorted || triggerDepth > 0)
    {
        return;
    }
    sorted = true;
    registrations.Sort(EventRegistration::PriorityComparator);
}

void Event::ReservationSet(int count)
{
    // A count of 0 reserves too, since only -1 means no reservation.
    reservation = count;
    registrations.Reserve(count);
}

bool Event::ShouldDeinitCheck() const
{
    // During a trigger each removal leaves one null slot and one queued object, so 3 slots with 3
    // queued means none is left.
    return reservation == -1 && registrations.SizeGet() == registrationsRemoved.SizeGet();
}

void Event::TriggerBegin()
{
    Sort();
    ++triggerDepth;
}

void Event::TriggerEnd()
{
    if (--triggerDepth > 0 || registrationsRemoved.EmptyCheck())
    {
        return;
    }
    // Close the gaps, keeping the order, then delete what was removed.
    int kept = 0;
    // With three slots and the middle one null, slot 2 moves to place 1 and the size becomes 2.
    for (int i = 0; i < registrations.SizeGet(); ++i)
    {
        if (registrations[i])
        {
            registrations[kept++] = registrations[i];
        }
    }
    registrations.SizeSet(kept);
    for (int i = 0; i < registrationsRemoved.SizeGet(); ++i)
    {
        delete registrationsRemoved[i];
    }
    registrationsRemoved.Clear();
}

void Event::Trigger(void* argument)
{
    TriggerBegin();
    // Fixed before the walk, so a registration added by a handler waits for the next trigger; a
    // nested trigger already calls it, after the sorted ones.
    int count = registrations.SizeGet();
    for (int i = 0; i < count; ++i)
    {
        if (EventRegistration* registration = registrations[i])
        {
            registration->OnTrigger(argument);
        }
    }
    TriggerEnd();
}

int Event::TriggerWithEarlyOut(void* argument)
{
    TriggerBegin();
    int result = 0;
    int count = registrations.SizeGet();
    // A non-zero result ends the loop, not the function, so that TriggerEnd still runs.
    for (int i = 0; i < count && result == 0; ++i)
    {
        if (EventRegistration* registration = registrations[i])
        {
            result = registration->OnTrigger(argument);
        }
    }
    TriggerEnd();
    return result;
}
} // namespace Velmora
