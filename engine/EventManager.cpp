/*
 * Keeps two indexes over the same registrations: events by EventID, which triggers use, and
 * handlers by address, which the removal helpers use. Register enters a registration in both; the
 * helpers take it out of both and leave the deleting to the Event. An unreserved event left
 * without registrations is deleted, but one that is being triggered is only flagged and goes after
 * its outermost trigger. Init must come first, as it gives the maps their comparators and
 * allocators.
 */
#include "EventManager.h"

#include "Allocator.h"
#include "Debug.h"
#include "Memory.h"

#include <cstring>
#include <new>

namespace Velmora
{
EventManager EventManager::instance;

namespace
{
// An EventID that names an event; null ones and nameless ones are ignored.
bool EventIDUsableCheck(const EventID* eventID)
{
    return eventID && eventID->name;
}
} // namespace

void EventManager::Init(HeapID heap)
{
    this->heap = heap;
    events.Init(EventIDComparator, theAllocatorHeaps[heap]);
    handlers.Init(MapComparatorDefault<const void*>, theAllocatorHeaps[heap]);
}

void EventManager::Deinit()
{
    // The events own the registrations, so these are deleted here; the handler maps below then
    // hold dangling keys and only release their storage.
    for (EventMap::Iterator iterator = events.Begin(); iterator.WithinCheck(); iterator.Next())
    {
        Event* event = iterator.Value();
        event->Deinit();
        delete event;
    }
    events.Clear();
    events.ReserveSizeSet(0);
    for (HandlerMap::Iterator iterator = handlers.Begin(); iterator.WithinCheck(); iterator.Next())
    {
        HandlerRegistrationMapDelete(iterator.Value());
    }
    handlers.Clear();
    handlers.ReserveSizeSet(0);
}

void EventManager::Update()
{
    for (EventMap::Iterator iterator = events.Begin(); iterator.WithinCheck(); iterator.Next())
    {
        // Triggers sort as well; doing it here spares the next trigger the work after a
        // registration.
        iterator.Value()->Sort();
    }
}

void EventManager::Register(const EventID* eventID, EventRegistration* registration, const void* handler)
{
    if (!EventIDUsableCheck(eventID))
    {
        // The registration was handed over: do not lose it.
        delete registration;
        return;
    }
    Event* event = EventGetOrAdd(eventID);
    event->Register(registration);
    // The handler given here must be the one the registration's HandlerGet() returns, because
    // UnregisterRegistrationHelper looks up the map by that.
    HandlerRegistrationMapGetOrAdd(handler)->Add(registration, registration);
}

void EventManager::Trigger(const EventID* eventID, void* argument)
{
    Event* event = EventGet(eventID);
    if (!event)
    {
        return;
    }
    // The event outlives this call even if its handlers remove the last registration:
    // EventDeinitIfNeeded only flags it while the trigger runs, and TriggerFinish does the
    // deleting.
    event->Trigger(argument);
    TriggerFinish(event);
}

void EventManager::Trigger(const char* name, void* argument)
{
    if (!name)
    {
        return;
    }
    EventID eventID(name);
    Trigger(&eventID, argument);
}

int EventManager::TriggerWithEarlyOut(const EventID* eventID, void* argument)
{
    Event* event = EventGet(eventID);
    if (!event)
    {
        return 0;
    }
    int result = event->TriggerWithEarlyOut(argument);
    TriggerFinish(event);
    return result;
}

void EventManager::Reserve(const EventID* eventID, int count)
{
    if (!EventIDUsableCheck(eventID))
    {
        return;
    }
    EventGetOrAdd(eventID)->ReservationSet(count);
}

void EventManager::Unreserve(const EventID* eventID)
{
    if (!EventIDUsableCheck(eventID))
    {
        return;
    }
    Event* event = EventGet(eventID);
    if (!event)
    {
        WarningPrintf("EventManager::Unreserve -- Unable to find Event object for eventID: %s\n",
                      eventID->name);
        return;
    }
    // The reservation goes first, since ShouldDeinitCheck is false as long as there is one.
    event->ReservationRemove();
    EventDeinitIfNeeded(event);
}

void EventManager::UnregisterHandlerHelper(void* handler)
{
    HandlerMap::Iterator found = handlers.Find(handler);
    if (!found.WithinCheck())
    {
        return;
    }
    RegistrationMap* map = found.Value();
    for (RegistrationMap::Iterator iterator = map->Begin(); iterator.WithinCheck(); iterator.Next())
    {
        EventRegistration* registration = iterator.Key();
        // Read before Unregister, which may delete the registration. The pointer is still valid
        // for a handler with two registrations on one event: after the first removal the event
        // holds one more and stays, and only the second can delete it.
        Event* event = registration->event;
        event->Unregister(registration);
        EventDeinitIfNeeded(event);
    }
    map->Clear();
    HandlerRegistrationMapDeinitIfNeeded(handler, map);
}

void EventManager::UnregisterHandlerHelper(const EventID* eventID, void* handler)
{
    if (!EventIDUsableCheck(eventID))
    {
        return;
    }
    HandlerMap::Iterator found = handlers.Find(handler);
    if (!found.WithinCheck())
    {
        return;
    }
    RegistrationMap* map = found.Value();
    RegistrationMap::Iterator iterator = map->Begin();
    while (iterator.WithinCheck())
    {
        EventRegistration* registration = iterator.Key();
        const EventID* registered = registration->eventID;
        // Different names can share a hash, so the names decide once the hashes agree.
        if (registered->hash == eventID->hash && strcmp(registered->name, eventID->name) == 0)
        {
            Event* event = registration->event;
            // The loop relies on this leaving the iterator at the following entry, which is why
            // only the other branch calls Next.
            map->Remove(iterator);
            event->Unregister(registration);
            EventDeinitIfNeeded(event);
        }
        else
        {
            iterator.Next();
        }
    }
    HandlerRegistrationMapDeinitIfNeeded(handler, map);
}

void EventManager::UnregisterRegistrationHelper(EventRegistration* registration)
{
    if (!registration)
    {
        return;
    }
    const void* handler = registration->HandlerGet();
    HandlerMap::Iterator found = handlers.Find(handler);
    if (!found.WithinCheck())
    {
        return;
    }
    RegistrationMap* map = found.Value();
    // Handler and event are both fetched before Unregister, after which the registration may no
    // longer exist.
    Event* event = registration->event;
    event->Unregister(registration);
    map->Remove(registration);
    EventDeinitIfNeeded(event);
    HandlerRegistrationMapDeinitIfNeeded(handler, map);
}

Event* EventManager::EventGet(const EventID* eventID)
{
    if (!EventIDUsableCheck(eventID))
    {
        return nullptr;
    }
    EventMap::Iterator found = events.Find(eventID);
    return found.WithinCheck() ? found.Value() : nullptr;
}

Event* EventManager::EventGetOrAdd(const EventID* eventID)
{
    if (Event* event = EventGet(eventID))
    {
        return event;
    }
    Event* event = new Event;
    event->Init(eventID, heap);
    // The key lies inside the event and its name is the event's own copy, so the caller's EventID
    // may go away afterwards.
    events.Add(&event->eventID, event);
    return event;
}

void EventManager::EventDeinitIfNeeded(Event* event)
{
    if (!event->ShouldDeinitCheck())
    {
        return;
    }
    if (event->TriggerActiveCheck())
    {
        // Deleting now would destroy the Event whose Trigger is still on the call stack.
        event->deinitPending = true;
        return;
    }
    event->deinitPending = false;
    // Taken out of the map before Deinit, which resets the very EventID the map orders by.
    events.Remove(&event->eventID);
    event->Deinit();
    delete event;
}

void EventManager::TriggerFinish(Event* event)
{
    // After a nested trigger the outer one is still active, so the flag is left for it.
    // EventDeinitIfNeeded then checks anew, because a handler may have registered again since the
    // flag was set; in that case the event stays.
    if (event->deinitPending && !event->TriggerActiveCheck())
    {
        event->deinitPending = false;
        EventDeinitIfNeeded(event);
    }
}

EventManager::RegistrationMap* EventManager::HandlerRegistrationMapGetOrAdd(const void* handler)
{
    HandlerMap::Iterator found = handlers.Find(handler);
    if (found.WithinCheck())
    {
        return found.Value();
    }
    void* block = _QuibMallocEx(sizeof(RegistrationMap), heap, 8);
    // Built in place in a block from the heap, so it must be ended by an explicit destructor call
    // and QuibFree, as HandlerRegistrationMapDelete does, never by delete.
    RegistrationMap* map = new (block) RegistrationMap;
    map->Init(MapComparatorDefault<EventRegistration*>, theAllocatorHeaps[heap]);
    handlers.Add(handler, map);
    return map;
}

void EventManager::HandlerRegistrationMapDeinitIfNeeded(const void* handler, RegistrationMap* map)
{
    if (map->SizeGet() != 0)
    {
        return;
    }
    // Unlinked before it is freed, so that handlers holds no entry for a deleted map; the
    // handler's next Register makes a new one.
    handlers.Remove(handler);
    HandlerRegistrationMapDelete(map);
}

void EventManager::HandlerRegistrationMapDelete(RegistrationMap* map)
{
    map->Clear();
    map->ReserveSizeSet(0);
    map->~RegistrationMap();
    QuibFree(map);
}
} // namespace Velmora
