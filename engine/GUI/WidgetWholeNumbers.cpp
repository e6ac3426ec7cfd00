#include "WidgetWholeNumbers.h"

#include "JSONValue.h"
#include "NumberSaturation.h"
#include "WholeNumber.h"

#include <climits>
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

long long WidgetWholeNumbers::Read(JSONValue* value, const char* key, float defaultValue)
{
    bool isUnsigned = false;
    for (int i = 0; i < KEY_COUNT; ++i)
    {
        isUnsigned = isUnsigned || (!strcmp(KEYS[i].key, key) && KEYS[i].isUnsigned);
    }
    const float number =
        value->_valueType == JSONValue::TYPE_NUMBER ? static_cast<float>(*value) : defaultValue;
    if (isUnsigned)
    {
        const unsigned read = UnsignedSaturate(number);
        WholeNumber::Check(value, key, 0.0, UINT_MAX, read);
        return read;
    }
    const int read = IntegerSaturate(number);
    WholeNumber::Check(value, key, INT_MIN, INT_MAX, read);
    return read;
}
} // namespace Velmora
