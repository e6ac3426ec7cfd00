#pragma once
// A handler's registration with a named event, and the registration that calls a member function.

namespace Velmora
{
class Event;
class EventID;

class EventRegistration
{
public:
    typedef int (*Function)(void* argument);

    explicit EventRegistration(int priority = 0) : priority(priority) {}
    virtual ~EventRegistration() {}

    // Handles the event; a non-zero result stops a trigger with early out.
    virtual int OnTrigger(void* argument) = 0;
    // The handler object under which the registration is booked (null here).
    virtual const void* HandlerGet() const { return nullptr; }
    // The free function the registration calls (null here).
    virtual Function FunctionGet() const { return nullptr; }
    // The object the registration calls (null here).
    virtual void* ObjectGet() const { return nullptr; }

    // True when a runs before b: the higher priority first.
    static bool PriorityComparator(EventRegistration* a, EventRegistration* b)
    {
        return a->priority > b->priority;
    }

    // Higher runs earlier.
    int priority;
    // The event the registration is registered with; set by registration.
    const EventID* eventID = nullptr;
    Event* event = nullptr;
};

// Calls a member function without arguments on an object; never stops an early-out trigger. Make it
// with new and hand it to EventManager::Register with the object as handler; the manager deletes it.
template <class T, class R = void>
class Method0EventRegistration : public EventRegistration
{
public:
    typedef R (T::*Method)();

    Method0EventRegistration(T* object, Method method, int priority = 0)
        : EventRegistration(priority), object(object), method(method)
    {
    }

    int OnTrigger(void* argument) override
    {
        (void)argument;
        (object->*method)();
        return 0;
    }
    const void* HandlerGet() const override { return object; }
    void* ObjectGet() const override { return object; }

    T* object;
    Method method;
};
} // namespace Velmora
