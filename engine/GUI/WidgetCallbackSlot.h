#pragma once
// WidgetCallbackSlot: the one native callback a widget calls on one of its events, with the user
// data given when it was registered. A registration replaces the callback held; unregistering a
// callback other than the one held leaves the slot as it is; calling an empty slot does nothing.
// The user data is the caller's: the slot only hands it back. Main thread only.

namespace Velmora
{
template <class Callback>
class WidgetCallbackSlot
{
public:
    void Register(Callback newCallback, void* newUserData)
    {
        callback = newCallback;
        userData = newUserData;
    }

    // Empties the slot when it holds oldCallback.
    void Unregister(Callback oldCallback)
    {
        if (callback == oldCallback)
        {
            Clear();
        }
    }

    void Clear()
    {
        callback = nullptr;
        userData = nullptr;
    }

    // The callback, when one is held, with the event's arguments and then the user data.
    template <class... Arguments>
    void Call(Arguments... arguments) const
    {
        if (callback)
        {
            callback(arguments..., userData);
        }
    }

    Callback callback = nullptr;
    void* userData = nullptr;
};
} // namespace Velmora
