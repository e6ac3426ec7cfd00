#pragma once
// Typed reads of a game's constants, with no defaults: a key that is absent (or a document that
// is missing) reads as zero, a zero point or a zero box, with a warning naming the key, and is
// counted. Main thread only; the document is only read, never changed.

#include "Box2.h"
#include "Point3.h"

namespace Velmora
{
class JSONValue;

class ConstReader
{
public:
    // document may be null (every read is then missing).
    explicit ConstReader(JSONValue* document) : document(document) {}

    unsigned UnsignedGet(const char* key);
    int IntGet(const char* key);
    float FloatGet(const char* key);
    // "x|y|z"; a malformed text reads as (0, 0, 0).
    Point3<float> Point3Get(const char* key);
    // "x|y|width|height"; a malformed text reads as an empty box at 0.
    Box2<float> BoxGet(const char* key);
    // The text, owned by the document; "" when absent or not a string.
    const char* StringGet(const char* key);
    // The member itself (object or array); null when absent.
    JSONValue* MemberGet(const char* key);

    int MissingCountGet() const { return missingCount; }

private:
    JSONValue* Find(const char* key);

    JSONValue* document;
    int missingCount = 0;
};
} // namespace Velmora
