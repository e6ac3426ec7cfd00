#include "SettingsVolume.h"

#include "Debug.h"
#include "JSONValue.h"

namespace Velmora
{
int SettingsVolume::DefaultRead(JSONValue* consts, const char* key)
{
    JSONValue* value = consts ? consts->ElementGet(key) : nullptr;
    if (!value || value->_valueType == JSONValue::TYPE_NULL)
    {
        return 0;
    }
    // Kept as it converts; the sound plays it within the range.
    const int stored = *value;
    const int played = Clamp(stored);
    if (value->_valueType != JSONValue::TYPE_NUMBER)
    {
        WarningPrintf("Constant \"%s\" is not a number; it plays at %i.\n", key, played);
        return stored;
    }
    // Checked as the file holds it, before any conversion.
    const double number = value->numberValue;
    if (number >= MINIMUM && number <= MAXIMUM && number == static_cast<double>(stored))
    {
        return stored;
    }
    char text[JSONValue::NUMBER_TEXT_SIZE];
    value->NumberTextGet(text);
    // A number the conversion reads as another says so, as every whole number read does.
    if (number != static_cast<double>(stored))
    {
        WarningPrintf(
            "Constant \"%s\" is %s, not a whole volume from %i to %i; it reads as %i and plays at %i.\n", key,
            text, MINIMUM, MAXIMUM, stored, played);
        return stored;
    }
    WarningPrintf("Constant \"%s\" is %s, not a whole volume from %i to %i; it plays at %i.\n", key, text,
                  MINIMUM, MAXIMUM, played);
    return stored;
}
} // namespace Velmora
