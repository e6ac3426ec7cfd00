#include "EffectDocument.h"

#include "FileManager.h"
#include "HeapID.h"
#include "JSONParser.h"
#include "JSONValue.h"

namespace Velmora
{
JSONValue* EffectDocument::Load(const char* path)
{
    if (!path || !*path)
    {
        return nullptr;
    }
    JSONParser parser;
    return parser.Load(path, theFiles, HEAP_DEFAULT, HEAP_TEMP);
}

void EffectDocument::Free(JSONValue*& document)
{
    if (document)
    {
        document->Deinit();
        delete document;
        document = nullptr;
    }
}
} // namespace Velmora
