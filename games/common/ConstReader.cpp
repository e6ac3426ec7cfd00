#include "ConstReader.h"

#include "Debug.h"
#include "JSONValue.h"

namespace Velmora
{
JSONValue* ConstReader::Find(const char* key)
{
    JSONValue* member = document ? document->ElementGet(key) : nullptr;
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

Box2<float> ConstReader::BoxGet(const char* key)
{
    JSONValue* member = Find(key);
    if (!member || !member->Box2FCheck())
    {
        return Box2<float>(0.0f, 0.0f, 0.0f, 0.0f);
    }
    return static_cast<Box2<float>>(*member);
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
} // namespace Velmora
