#include "ConstReader.h"

#include "Debug.h"
#include "JSONValue.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace Velmora
{
JSONValue* ConstReader::Walk(const char* key)
{
    if (!document || !strchr(key, '/'))
    {
        return document ? document->ElementGet(key) : nullptr;
    }
    JSONValue* at = document;
    const char* step = key;
    while (at && step)
    {
        const char* slash = strchr(step, '/');
        const std::string name = slash ? std::string(step, slash) : std::string(step);
        char* end = nullptr;
        const long index = strtol(name.c_str(), &end, 10);
        const bool numbered = !name.empty() && *end == 0 && at->ArrayCheck();
        at = numbered ? at->ElementGet(static_cast<int>(index)) : at->ElementGet(name.c_str());
        step = slash ? slash + 1 : nullptr;
    }
    return at;
}

JSONValue* ConstReader::Find(const char* key)
{
    JSONValue* member = Walk(key);
    if (!member)
    {
        missingCount++;
        WarningPrintf("Constant \"%s\" is missing; it reads as 0.\n", key);
    }
    return member;
}

unsigned ConstReader::UnsignedGet(const char* key)
{
    JSONValue* member = Find(key);
    return member ? static_cast<unsigned>(*member) : 0u;
}

int ConstReader::IntGet(const char* key)
{
    JSONValue* member = Find(key);
    return member ? static_cast<int>(*member) : 0;
}

float ConstReader::FloatGet(const char* key)
{
    JSONValue* member = Find(key);
    return member ? static_cast<float>(*member) : 0.0f;
}

Point3<float> ConstReader::Point3Get(const char* key)
{
    JSONValue* member = Find(key);
    if (!member || !member->Point3FCheck())
    {
        return Point3<float>(0.0f, 0.0f, 0.0f);
    }
    return static_cast<Point3<float>>(*member);
}

Point2<float> ConstReader::Point2Get(const char* key)
{
    JSONValue* member = Find(key);
    if (!member || !member->Point2FCheck())
    {
        return Point2<float>(0.0f, 0.0f);
    }
    return static_cast<Point2<float>>(*member);
}

Box2<float> ConstReader::BoxGet(const char* key)
{
    JSONValue* member = Find(key);
    if (!member || !member->Box2FCheck())
    {
        return Box2<float>(0.0f, 0.0f, 0.0f, 0.0f);
    }
    return static_cast<Box2<float>>(*member);
}

Box3<float> ConstReader::Box3Get(const char* key)
{
    JSONValue* member = Find(key);
    if (!member || !member->Box3FCheck())
    {
        return Box3<float>();
    }
    return static_cast<Box3<float>>(*member);
}

const char* ConstReader::StringGet(const char* key)
{
    JSONValue* member = Find(key);
    const char* text = member ? static_cast<const char*>(*member) : nullptr;
    return text ? text : "";
}

JSONValue* ConstReader::MemberGet(const char* key)
{
    return Find(key);
}

namespace
{
// The destination type each kind reads into.
ConstDestination::Type DestinationTypeGet(ConstKind kind)
{
    switch (kind)
    {
        case ConstKind::NUMBER:
            return ConstDestination::FLOAT;
        case ConstKind::INTEGER:
            return ConstDestination::INT;
        case ConstKind::MILLISECONDS:
            return ConstDestination::UNSIGNED;
        case ConstKind::POINT:
            return ConstDestination::POINT;
        case ConstKind::POINT2:
            return ConstDestination::POINT2;
        case ConstKind::BOX:
            return ConstDestination::BOX;
        case ConstKind::BOX3:
            return ConstDestination::BOX3;
        case ConstKind::TEXT:
            return ConstDestination::TEXT;
        case ConstKind::MEMBER:
            break;
    }
    return ConstDestination::MEMBER;
}

// A number kind's value as read.
double NumberGet(const ConstKey& entry)
{
    switch (entry.destination.type)
    {
        case ConstDestination::FLOAT:
            return *static_cast<float*>(entry.destination.pointer);
        case ConstDestination::INT:
            return *static_cast<int*>(entry.destination.pointer);
        case ConstDestination::UNSIGNED:
            return *static_cast<unsigned*>(entry.destination.pointer);
        default:
            return 0.0;
    }
}
} // namespace

bool ConstReader::Read(const ConstKey& entry)
{
    if (entry.destination.type != DestinationTypeGet(entry.kind))
    {
        DebugPrintf("Constant \"%s\": the table stores it in a destination of another kind; not read.\n",
                    entry.key);
        faultCount++;
        return false;
    }
    const int missingBefore = missingCount;
    const bool formed = Store(entry);
    if (missingCount != missingBefore)
    {
        faultCount++;
        return false;
    }
    if (!formed || !Check(entry))
    {
        faultCount++;
        return false;
    }
    return true;
}

int ConstReader::ReadAll(const ConstKey* table, size_t count)
{
    int failed = 0;
    for (size_t i = 0; i < count; i++)
    {
        failed += Read(table[i]) ? 0 : 1;
    }
    return failed;
}

bool ConstReader::Store(const ConstKey& entry)
{
    void* to = entry.destination.pointer;
    switch (entry.kind)
    {
        case ConstKind::NUMBER:
            *static_cast<float*>(to) = FloatGet(entry.key);
            return NumberFormCheck(entry);
        case ConstKind::INTEGER:
            *static_cast<int*>(to) = IntGet(entry.key);
            return NumberFormCheck(entry);
        case ConstKind::MILLISECONDS:
            *static_cast<unsigned*>(to) = UnsignedGet(entry.key);
            return NumberFormCheck(entry);
        case ConstKind::TEXT:
            *static_cast<const char**>(to) = StringGet(entry.key);
            return true;
        case ConstKind::MEMBER:
            *static_cast<JSONValue**>(to) = MemberGet(entry.key);
            return true;
        case ConstKind::POINT:
        case ConstKind::POINT2:
        case ConstKind::BOX:
        case ConstKind::BOX3:
            break;
    }
    return ShapeStore(entry);
}

bool ConstReader::NumberFormCheck(const ConstKey& entry)
{
    JSONValue* member = Walk(entry.key);
    if (member && member->_valueType != JSONValue::TYPE_NUMBER)
    {
        WarningPrintf("Constant \"%s\" is not a number; it reads as %g.\n", entry.key, NumberGet(entry));
        return false;
    }
    return true;
}

bool ConstReader::ShapeStore(const ConstKey& entry)
{
    void* to = entry.destination.pointer;
    JSONValue* member = Walk(entry.key);
    bool formed = true;
    const char* shape = "";
    switch (entry.kind)
    {
        case ConstKind::POINT:
            *static_cast<Point3<float>*>(to) = Point3Get(entry.key);
            formed = !member || member->Point3FCheck();
            shape = "a point \"x|y|z\"";
            break;
        case ConstKind::POINT2:
            *static_cast<Point2<float>*>(to) = Point2Get(entry.key);
            formed = !member || member->Point2FCheck();
            shape = "a point \"x|y\"";
            break;
        case ConstKind::BOX:
            *static_cast<Box2<float>*>(to) = BoxGet(entry.key);
            formed = !member || member->Box2FCheck();
            shape = "a box \"x|y|width|height\"";
            break;
        default:
            *static_cast<Box3<float>*>(to) = Box3Get(entry.key);
            formed = !member || member->Box3FCheck();
            shape = "a box \"x|y|z|width|height|depth\"";
            break;
    }
    if (!formed)
    {
        WarningPrintf("Constant \"%s\" is not %s; it reads as 0.\n", entry.key, shape);
    }
    return formed;
}

bool ConstReader::BoxCheck(const ConstKey& entry)
{
    const bool solid = entry.kind == ConstKind::BOX3;
    float width = 0.0f;
    float height = 0.0f;
    float depth = 1.0f;
    if (solid)
    {
        const Box3<float>& box = *static_cast<Box3<float>*>(entry.destination.pointer);
        width = box.width;
        height = box.height;
        depth = box.depth;
    }
    else
    {
        const Box2<float>& box = *static_cast<Box2<float>*>(entry.destination.pointer);
        width = box.width;
        height = box.height;
    }
    if (entry.check == ConstCheck::RIGHT_OF_LEFT && !(width > 0.0f))
    {
        WarningPrintf("Constant \"%s\": its right edge must lie right of its left one.\n", entry.key);
        return false;
    }
    if (entry.check == ConstCheck::POSITIVE && !(width > 0.0f && height > 0.0f && depth > 0.0f))
    {
        WarningPrintf("Constant \"%s\": its width and height%s must be above 0.\n", entry.key,
                      solid ? " and depth" : "");
        return false;
    }
    return true;
}

bool ConstReader::Check(const ConstKey& entry)
{
    if (entry.kind == ConstKind::BOX || entry.kind == ConstKind::BOX3)
    {
        return BoxCheck(entry);
    }
    if (entry.kind == ConstKind::POINT || entry.kind == ConstKind::POINT2 || entry.kind == ConstKind::TEXT ||
        entry.kind == ConstKind::MEMBER)
    {
        return true;
    }
    const double value = NumberGet(entry);
    if (entry.check == ConstCheck::POSITIVE && !(value > 0.0))
    {
        WarningPrintf("Constant \"%s\" is %g; it must be above 0.\n", entry.key, value);
        return false;
    }
    if (entry.check == ConstCheck::RANGE && !(value >= entry.low && value <= entry.high))
    {
        WarningPrintf("Constant \"%s\" is %g; it must lie from %g to %g.\n", entry.key, value, entry.low,
                      entry.high);
        return false;
    }
    return true;
}
} // namespace Velmora
