/*
 * Gives the delegates one way to read "Filename", through JSONValue's own conversion to text.
 */
#include "LoaderIterativeDelegate.h"

#include "JSONValue.h"

namespace Velmora
{
const char* LoaderIterativeDelegate::FilenameTextGet(JSONValue* fromItem)
{
    return fromItem ? static_cast<const char*>(*fromItem->Get("Filename")) : nullptr;
}
} // namespace Velmora
