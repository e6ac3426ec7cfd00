#pragma once
// The keys a widget reads as a whole number (a length, a pause in milliseconds) wherever a layout
// holds them, and how: the number truncated toward zero through a float and held to the key's
// range. Read is that reading, naming a number that reads as another (WholeNumber); the widgets
// read each such key through it, and the data check asks it of every such key of a layout, so the
// two say the same. A widget that reads a new such key adds it to this list. Main thread only.

namespace Velmora
{
class JSONValue;

class WidgetWholeNumbers
{
public:
    struct Key
    {
        const char* key;
        bool isUnsigned;
    };
    static const Key KEYS[];
    static const int KEY_COUNT;

    // The listed key's number as value (a number member) reads for a widget; defaultValue when it
    // is no number. A key the list does not hold is refused (a failed assertion).
    static long long Read(JSONValue* value, const char* key, float defaultValue);
};
} // namespace Velmora
