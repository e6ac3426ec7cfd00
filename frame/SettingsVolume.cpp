#include "SettingsVolume.h"

#include "JSONValue.h"
#include "WholeNumber.h"

namespace Velmora
{
int SettingsVolume::DefaultRead(JSONValue* consts, const char* key)
{
    JSONValue* value = consts ? consts->ElementGet(key) : nullptr;
    if (!value)
    {
        return 0;
    }
    // Kept as it converts; the sound plays it within the range.
    return WholeNumber::IntRangeRead(value, key, MINIMUM, MAXIMUM, Clamp, "plays at");
}
} // namespace Velmora
