/*
 * Loads a particle-effect document and passes it on only if its root is an array; the caller owns
 * the result and returns it through Free.
 */
#include "EffectDocument.h"

#include "Debug.h"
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
    JSONValue* document = parser.Load(path, theFiles, HEAP_DEFAULT, HEAP_TEMP);
    if (document && !document->ArrayCheck())
    {
        WarningOncePrintf("EffectDocument -- \"%s.json\" is not a particle effect (an array of emitters); it "
                          "is not shown\n",
                          path);
        // Free takes the pointer by reference and nulls it, so the return below gives null.
        Free(document);
    }
    return document;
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
