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
    int volume = 0;
    if (value->_valueType == JSONValue::TYPE_NUMBER)
    {
        const double number = value->numberValue;
        const double low = MINIMUM;
        const double high = MAXIMUM;
        volume = static_cast<int>(number >= high ? high : (number >= low ? number : low));
        if (number == static_cast<double>(volume))
        {
            return volume;
        }
        char text[JSONValue::NUMBER_TEXT_SIZE];
        value->NumberTextGet(text);
        WarningPrintf("Constant \"%s\" is %s, not a whole volume from %i to %i; it reads as %i.\n", key, text,
                      MINIMUM, MAXIMUM, volume);
        return volume;
    }
    WarningPrintf("Constant \"%s\" is not a number; it reads as %i.\n", key, volume);
    return volume;
}
} // namespace Velmora
