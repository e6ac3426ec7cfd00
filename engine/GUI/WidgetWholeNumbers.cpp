/*
 * Reads the listed whole-number keys of a layout, with the table deciding whether a key is held to
 * the int or the unsigned range.
 */
#include "WidgetWholeNumbers.h"

#include "Debug.h"
#include "JSONValue.h"
#include "WholeNumber.h"

#include <cstring>

namespace Velmora
{
const WidgetWholeNumbers::Key WidgetWholeNumbers::KEYS[] = {
    {"TextLengthMax", false},
    {"TextBounceXPauseDuration", false},
    {"HoldStartDelay", true},
    {"HoldIntervalDuration", true},
};
const int WidgetWholeNumbers::KEY_COUNT = sizeof(KEYS) / sizeof(KEYS[0]);

// The result is a long long so that both ranges fit. 3000000000 stays as it is for
// "HoldStartDelay" but is held to 2147483647 for "TextLengthMax". The default goes through the
// same truncation and limits as a number from the layout.
long long WidgetWholeNumbers::Read(JSONValue* value, const char* key, float defaultValue)
{
    const Key* listed = nullptr;
    for (int i = 0; i < KEY_COUNT && !listed; ++i)
    {
        listed = !strcmp(KEYS[i].key, key) ? &KEYS[i] : nullptr;
    }
    // A key read here that the list lacks would go unread by the data check.
    QUIB_ASSERT(listed);
    const float number =
        value->_valueType == JSONValue::TYPE_NUMBER ? static_cast<float>(*value) : defaultValue;
    if (listed->isUnsigned)
    {
        return WholeNumber::UnsignedSaturatedRead(value, key, number);
    }
    return WholeNumber::IntSaturatedRead(value, key, number);
}
} // namespace Velmora
