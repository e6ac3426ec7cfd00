/*
 * Turns members of a JSON document into typed constants, either singly by key or from a table
 * whose entries name a destination and a rule. Plain reads go through Find, which warns of an
 * absent key and counts it. Table entries go through Read, which matches destination to kind, then
 * passes numbers to NumberRead and points and boxes to ShapeRead; these look the member up
 * quietly, test it and store it or a replacement. Both counters add up over the reader's life. The
 * static rules between keys compare values that are already stored, so they belong after the table
 * read.
 */
#include "ConstReader.h"

#include "Debug.h"
#include "JSONValue.h"
#include "TextForms.h"
#include "WholeNumber.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

namespace Velmora
{
namespace
{
// The most numbers a point or a box holds.
const int SHAPE_NUMBERS_MAX = 6;

// The destination type each kind reads into.
ConstDestination::Type DestinationTypeGet(ConstKind kind)
{
    // There is no default case, so a compiler that checks enum switches can point out a kind that
    // has none. At run time such a kind would be treated as MEMBER.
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

// Together with ShapeKindCheck this decides the route an entry takes in Read and
// StoredUsableCheck. A new kind has to join one of the two or get a branch of its own; otherwise
// Read handles it as a MEMBER and writes a JSONValue pointer through its destination.
bool NumberKindCheck(ConstKind kind)
{
    return kind == ConstKind::NUMBER || kind == ConstKind::INTEGER || kind == ConstKind::MILLISECONDS;
}

bool ShapeKindCheck(ConstKind kind)
{
    return kind == ConstKind::POINT || kind == ConstKind::POINT2 || kind == ConstKind::BOX ||
           kind == ConstKind::BOX3;
}

// ---- Numbers ----

// The bounds a number entry keeps; above excludes low itself (POSITIVE).
struct NumberBounds
{
    double low;
    double high;
    bool above;
};

// What the destination type can hold.
NumberBounds TypeBoundsGet(ConstDestination::Type type)
{
    switch (type)
    {
        case ConstDestination::INT:
            // A double holds every int and unsigned value exactly, so these limits lose nothing
            // when they are compared with a number from the document.
            return {static_cast<double>(INT_MIN), static_cast<double>(INT_MAX), false};
        case ConstDestination::UNSIGNED:
            return {0.0, static_cast<double>(UINT_MAX), false};
        default:
            return {-static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX), false};
    }
}

// The bounds used for testing, mending and warning alike, so that the three agree. A RANGE is
// narrowed to what the destination can hold: low -5 on an unsigned destination becomes 0. POSITIVE
// with no high given ends at VALUE_MAX: low 0 and high 0 give above 0 up to 1000000.
NumberBounds BoundsGet(const ConstKey& entry)
{
    const double max = ConstReader::VALUE_MAX;
    const NumberBounds type = TypeBoundsGet(entry.destination.type);
    switch (entry.check)
    {
        case ConstCheck::RANGE:
            return {entry.low < type.low ? type.low : entry.low,
                    entry.high > type.high ? type.high : entry.high, false};
        case ConstCheck::POSITIVE:
            return {0.0, entry.high > 0.0f ? entry.high : max, true};
        default:
            return {entry.kind == ConstKind::MILLISECONDS ? 0.0 : -max, max, false};
    }
}

// Both comparisons are false for NaN, so NaN lies within no bounds and needs no test of its own
// here.
bool Within(const NumberBounds& bounds, double value)
{
    const bool aboveLow = bounds.above ? value > bounds.low : value >= bounds.low;
    return aboveLow && value <= bounds.high;
}

// The value as the entry's kind takes it: integers and milliseconds drop their fraction.
double KindValueGet(const ConstKey& entry, double value)
{
    // Truncation goes toward 0: 14.7 becomes 14 and -2.7 becomes -2.
    return entry.kind == ConstKind::NUMBER ? value : std::trunc(value);
}

// The value into the destination, held within what its type can hold (NaN as 0).
void NumberStore(const ConstKey& entry, double value)
{
    const NumberBounds type = TypeBoundsGet(entry.destination.type);
    // This has to come before the casts below: converting a NaN or an out-of-range double to int
    // or unsigned is undefined behaviour in C++. It also covers safe values, which reach this
    // point without a test against the entry's bounds.
    value = std::isnan(value) ? 0.0 : value < type.low ? type.low : value > type.high ? type.high : value;
    void* to = entry.destination.pointer;
    switch (entry.destination.type)
    {
        case ConstDestination::FLOAT:
            *static_cast<float*>(to) = static_cast<float>(value);
            break;
        case ConstDestination::INT:
            *static_cast<int*>(to) = static_cast<int>(value);
            break;
        default:
            *static_cast<unsigned*>(to) = static_cast<unsigned>(value);
            break;
    }
}

// The reverse of NumberStore. A float, int or unsigned widens to double without loss, so the
// result is exactly what the destination holds.
double NumberStoredGet(const ConstKey& entry)
{
    switch (entry.destination.type)
    {
        case ConstDestination::FLOAT:
            return *static_cast<float*>(entry.destination.pointer);
        case ConstDestination::INT:
            return *static_cast<int*>(entry.destination.pointer);
        default:
            return *static_cast<unsigned*>(entry.destination.pointer);
    }
}

// What a value the entry cannot take is replaced with: a RANGE clamps, the rest take the safe
// value.
double NumberMend(const ConstKey& entry, double value)
{
    // NaN has no nearest bound, so even a RANGE falls back to its safe value for it.
    if (entry.check != ConstCheck::RANGE || std::isnan(value))
    {
        return entry.safe.number;
    }
    // Callers come here only with a value that failed its test, so one that is not below low must
    // be above high. With a range from 1 to 14, 0 becomes 1 and 20 becomes 14.
    const NumberBounds bounds = BoundsGet(entry);
    return value < bounds.low ? bounds.low : bounds.high;
}

// Picks the wording by the side that was missed: a POSITIVE entry names its upper bound only when
// the value is above it, and otherwise, NaN included, the bound it must exceed. Ten significant
// digits are enough to print any int or unsigned limit in full, such as 4294967295.
void NumberWarn(const ConstKey& entry, double value, double used)
{
    const NumberBounds bounds = BoundsGet(entry);
    // Bounds that follow from other keys name them.
    const std::string from = entry.boundsFrom ? std::string("with ") + entry.boundsFrom + " " : std::string();
    if (bounds.above && value > bounds.high)
    {
        WarningPrintf("Constant \"%s\" is %.10g; %sit must be at most %.10g: it reads as %.10g.\n", entry.key,
                      value, from.c_str(), bounds.high, used);
    }
    else if (bounds.above)
    {
        WarningPrintf("Constant \"%s\" is %.10g; %sit must be above %.10g: it reads as %.10g.\n", entry.key,
                      value, from.c_str(), bounds.low, used);
    }
    else
    {
        WarningPrintf("Constant \"%s\" is %.10g; %sit must lie from %.10g to %.10g: it reads as %.10g.\n",
                      entry.key, value, from.c_str(), bounds.low, bounds.high, used);
    }
}

// ---- Points and boxes ----

int ShapeCountGet(ConstKind kind)
{
    // How many leading slots of a six-number array the kind uses. ShapeFaultGet and ShapeTextGet
    // stop at this count, so it must agree with the order and number of values in ShapeExtract,
    // ShapeStore and ShapeStoredGet.
    switch (kind)
    {
        case ConstKind::POINT:
            return 3;
        case ConstKind::POINT2:
            return 2;
        case ConstKind::BOX:
            return 4;
        default:
            return SHAPE_NUMBERS_MAX;
    }
}

// The wording brings its own article because it completes ShapeRead's warning "is not ...".
const char* ShapeFormGet(ConstKind kind)
{
    switch (kind)
    {
        case ConstKind::POINT:
            return "a point \"x|y|z\"";
        case ConstKind::POINT2:
            return "a point \"x|y\"";
        case ConstKind::BOX:
            return "a box \"x|y|width|height\"";
        default:
            return "a box \"x|y|z|width|height|depth\"";
    }
}

// The text's numbers in the kind's form into values; false (values all 0) when it is not in it.
bool ShapeExtract(ConstKind kind, const char* text, float* values)
{
    // The slots beyond the kind's own count keep this 0; a POINT2, for example, fills only the
    // first two.
    for (int i = 0; i < SHAPE_NUMBERS_MAX; i++)
    {
        values[i] = 0.0f;
    }
    bool formed = false;
    if (kind == ConstKind::POINT)
    {
        Point3<float> p;
        // A null text skips the parser and counts as malformed. ShapeRead relies on this to get
        // the zero shape for a missing key or an entry without a safe text.
        formed = text && Point3FExtract(text, &p);
        const float read[] = {p.x, p.y, p.z};
        memcpy(values, read, sizeof read);
    }
    else if (kind == ConstKind::POINT2)
    {
        Point2<float> p;
        formed = text && Point2FExtract(text, &p);
        const float read[] = {p.x, p.y};
        memcpy(values, read, sizeof read);
    }
    else if (kind == ConstKind::BOX)
    {
        Box2<float> b;
        formed = text && Box2FExtract(text, &b);
        const float read[] = {b.x, b.y, b.width, b.height};
        memcpy(values, read, sizeof read);
    }
    else
    {
        Box3<float> b;
        formed = text && Box3FExtract(text, &b);
        const float read[] = {b.x, b.y, b.z, b.width, b.height, b.depth};
        memcpy(values, read, sizeof read);
    }
    // Clears whatever was copied from a parse that failed, so a caller that ignores the result, as
    // ShapeRead does for the safe text, still gets a plain zero shape.
    if (!formed)
    {
        memset(values, 0, sizeof(float) * SHAPE_NUMBERS_MAX);
    }
    return formed;
}

// The cast trusts entry.kind, so the destination's type must already have been matched to it, as
// Read does before it calls ShapeRead.
void ShapeStore(const ConstKey& entry, const float* v)
{
    void* to = entry.destination.pointer;
    switch (entry.kind)
    {
        case ConstKind::POINT:
            *static_cast<Point3<float>*>(to) = Point3<float>(v[0], v[1], v[2]);
            break;
        case ConstKind::POINT2:
            *static_cast<Point2<float>*>(to) = Point2<float>(v[0], v[1]);
            break;
        case ConstKind::BOX:
            *static_cast<Box2<float>*>(to) = Box2<float>(v[0], v[1], v[2], v[3]);
            break;
        default:
            *static_cast<Box3<float>*>(to) = Box3<float>(v[0], v[1], v[2], v[3], v[4], v[5]);
            break;
    }
}

// The reverse of ShapeStore, in the same order of numbers. It writes only the slots the kind uses
// and leaves the rest of v unset, so v may be read only up to ShapeCountGet.
void ShapeStoredGet(const ConstKey& entry, float* v)
{
    const void* from = entry.destination.pointer;
    switch (entry.kind)
    {
        case ConstKind::POINT:
        {
            const Point3<float>& p = *static_cast<const Point3<float>*>(from);
            v[0] = p.x;
            v[1] = p.y;
            v[2] = p.z;
            break;
        }
        case ConstKind::POINT2:
        {
            const Point2<float>& p = *static_cast<const Point2<float>*>(from);
            v[0] = p.x;
            v[1] = p.y;
            break;
        }
        case ConstKind::BOX:
        {
            const Box2<float>& b = *static_cast<const Box2<float>*>(from);
            v[0] = b.x;
            v[1] = b.y;
            v[2] = b.width;
            v[3] = b.height;
            break;
        }
        default:
        {
            const Box3<float>& b = *static_cast<const Box3<float>*>(from);
            v[0] = b.x;
            v[1] = b.y;
            v[2] = b.z;
            v[3] = b.width;
            v[4] = b.height;
            v[5] = b.depth;
            break;
        }
    }
}

// Why the entry cannot take the shape's numbers; empty when it can.
std::string ShapeFaultGet(const ConstKey& entry, const float* v)
{
    const int count = ShapeCountGet(entry.kind);
    // A point's RANGE bounds each of its numbers.
    const bool ranged = entry.check == ConstCheck::RANGE &&
                        (entry.kind == ConstKind::POINT || entry.kind == ConstKind::POINT2);
    const double low = ranged ? entry.low : -static_cast<double>(ConstReader::VALUE_MAX);
    const double high = ranged ? entry.high : static_cast<double>(ConstReader::VALUE_MAX);
    for (int i = 0; i < count; i++)
    {
        // Written as a negated test so that NaN, for which both comparisons are false, is reported
        // as a fault too. Infinities fail against the finite bounds.
        if (!(v[i] >= low && v[i] <= high))
        {
            char text[96];
            // The wording takes 38 characters and each number at most 17, so the buffer has room
            // to spare. Returning it as a std::string copies it before the buffer goes out of
            // scope.
            snprintf(text, sizeof text, "each of its numbers must lie from %.10g to %.10g", low, high);
            return text;
        }
    }
    if (entry.kind != ConstKind::BOX && entry.kind != ConstKind::BOX3)
    {
        return "";
    }
    const bool solid = entry.kind == ConstKind::BOX3;
    // A flat box keeps its size after x|y and a solid one after x|y|z: in "0|0|100|100" the width
    // is slot 2. The depth of a flat box stands at 1 so that it passes the POSITIVE test below.
    const float width = v[solid ? 3 : 2];
    const float height = v[solid ? 4 : 3];
    const float depth = solid ? v[5] : 1.0f;
    // The box stores a left edge and a width, so the order of its edges comes down to the sign of
    // the width. Height is not looked at: "0|0|100|0" passes this check but would fail POSITIVE.
    if (entry.check == ConstCheck::RIGHT_OF_LEFT && !(width > 0.0f))
    {
        return "its right edge must lie right of its left one";
    }
    if (entry.check == ConstCheck::POSITIVE && !(width > 0.0f && height > 0.0f && depth > 0.0f))
    {
        return solid ? "its width and height and depth must be above 0"
                     : "its width and height must be above 0";
    }
    return "";
}

// The shape's numbers as its text form ("1|2|3").
std::string ShapeTextGet(ConstKind kind, const float* v)
{
    std::string text;
    for (int i = 0; i < ShapeCountGet(kind); i++)
    {
        char number[32];
        // The separator goes before every number but the first, which leaves none trailing.
        snprintf(number, sizeof number, "%s%.10g", i > 0 ? "|" : "", static_cast<double>(v[i]));
        text += number;
    }
    return text;
}
} // namespace

// ---- Plain reads ----

JSONValue* ConstReader::PathGet(const char* key)
{
    return document ? document->PathGet(key) : nullptr;
}

// The lookup behind the plain reads. NumberRead and ShapeRead use PathGet and do their own
// counting, because their warning has to name the value actually used, which need not be 0.
JSONValue* ConstReader::Find(const char* key)
{
    JSONValue* member = PathGet(key);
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
    return member ? WholeNumber::UnsignedRead(member, key) : 0u;
}

int ConstReader::IntGet(const char* key)
{
    JSONValue* member = Find(key);
    return member ? WholeNumber::IntRead(member, key) : 0;
}

float ConstReader::FloatGet(const char* key)
{
    JSONValue* member = Find(key);
    const double value = member ? static_cast<double>(*member) : 0.0;
    // NaN is handed back as it is, unlike in a table, where a number entry replaces it with its
    // safe value.
    if (std::isnan(value))
    {
        return static_cast<float>(value);
    }
    // Clamped while still a double, because converting one beyond the float range is undefined
    // behaviour. An infinity therefore comes back as plus or minus FLT_MAX.
    return static_cast<float>(value < -FLT_MAX ? -FLT_MAX : value > FLT_MAX ? FLT_MAX : value);
}

Point3<float> ConstReader::Point3Get(const char* key)
{
    JSONValue* member = Find(key);
    // The form is checked before the conversion. Only an absent key raises missingCount; a
    // malformed text gives the zero point without being counted. The other point and box reads
    // follow the same pattern.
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

// The result is never null, so callers can use it as a string directly. A text from the document
// is not copied here and must not outlive it.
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

// ---- Table entries ----

bool ConstReader::Read(const ConstKey& entry)
{
    // The destination is a void pointer, so its type tag is all that guards the casts further on.
    // An INTEGER entry that points at a float, for example, is counted as a fault and the float
    // keeps its old value.
    if (entry.destination.type != DestinationTypeGet(entry.kind))
    {
        DebugPrintf("Constant \"%s\": the table stores it in a destination of another kind; not read.\n",
                    entry.key);
        faultCount++;
        return false;
    }
    bool usable = true;
    if (NumberKindCheck(entry.kind))
    {
        usable = NumberRead(entry);
    }
    else if (ShapeKindCheck(entry.kind))
    {
        usable = ShapeRead(entry);
    }
    else if (entry.kind == ConstKind::TEXT)
    {
        *static_cast<const char**>(entry.destination.pointer) = StringGet(entry.key);
        // StringGet has already warned of and counted an absent key, so this second lookup is the
        // quiet one. It only tells a member that is present but not a string from one that is
        // absent.
        JSONValue* member = PathGet(entry.key);
        usable = member && member->_valueType == JSONValue::TYPE_STRING && member->stringValue;
        if (member && !usable)
        {
            WarningPrintf("Constant \"%s\" is not a text; it reads as \"\".\n", entry.key);
        }
    }
    else
    {
        *static_cast<JSONValue**>(entry.destination.pointer) = MemberGet(entry.key);
        // Looked up again through PathGet so that a missing member is not warned of and counted
        // twice.
        usable = PathGet(entry.key) != nullptr;
    }
    // A missing key raises both counters, a replaced value only this one. One of each leaves
    // missingCount at 1 and faultCount at 2.
    faultCount += usable ? 0 : 1;
    return usable;
}

// A failed entry does not stop the loop, so the entries after it still get their values. The
// result covers this call alone, while faultCount keeps adding up across calls. An empty table
// gives 0.
int ConstReader::ReadAll(const ConstKey* table, size_t count)
{
    int failed = 0;
    for (size_t i = 0; i < count; i++)
    {
        failed += Read(table[i]) ? 0 : 1;
    }
    return failed;
}

bool ConstReader::NumberRead(const ConstKey& entry)
{
    JSONValue* member = PathGet(entry.key);
    if (!member)
    {
        missingCount++;
        // A missing key with a range from 1 to 14 and a safe value of 14 reads as 14, because 0 is
        // outside the range; an unchecked entry reads as 0. Either way the read counts as failed.
        const double used = NumberUsableCheck(entry, 0.0) ? 0.0 : entry.safe.number;
        NumberStore(entry, used);
        WarningPrintf("Constant \"%s\" is missing; it reads as %.10g.\n", entry.key, used);
        return false;
    }
    // The type is tested before any conversion, so a string of digits is rejected and not read as
    // a number.
    if (member->_valueType != JSONValue::TYPE_NUMBER)
    {
        // The safe value is held to the destination type's limits but not to the entry's rule, so
        // the table has to supply one that fits. StoredUsableCheck can confirm this after a read.
        NumberStore(entry, entry.safe.number);
        WarningPrintf("Constant \"%s\" is not a number; it reads as %.10g.\n", entry.key, entry.safe.number);
        return false;
    }
    const double value = KindValueGet(entry, static_cast<double>(*member));
    if (NumberUsableCheck(entry, value))
    {
        NumberStore(entry, value);
        // A fraction an integer drops is named, like any whole number that reads as another.
        const NumberBounds bounds = BoundsGet(entry);
        // The value is already stored here, so a false result from ExactCheck marks the entry as
        // failed without changing what was stored. A NUMBER keeps its fraction and skips the
        // check.
        return entry.kind == ConstKind::NUMBER ||
               WholeNumber::ExactCheck(member, entry.key, bounds.low, bounds.high, value);
    }
    const double used = NumberMend(entry, value);
    NumberStore(entry, used);
    // The warning gets the number as the document has it, before truncation, so that it can be
    // found there.
    NumberWarn(entry, static_cast<double>(*member), used);
    return false;
}

bool ConstReader::ShapeRead(const ConstKey& entry)
{
    float safe[SHAPE_NUMBERS_MAX];
    ShapeExtract(entry.kind, entry.safe.text, safe);
    JSONValue* member = PathGet(entry.key);
    float values[SHAPE_NUMBERS_MAX];
    if (!member)
    {
        missingCount++;
        // The null text is deliberate: it fills values with zeros. A box that must have width
        // cannot take those, so a missing one reads as its safe text, while an unchecked point
        // reads as 0|0|0.
        ShapeExtract(entry.kind, nullptr, values);
        const float* used = ShapeFaultGet(entry, values).empty() ? values : safe;
        ShapeStore(entry, used);
        WarningPrintf("Constant \"%s\" is missing; it reads as %s.\n", entry.key,
                      ShapeTextGet(entry.kind, used).c_str());
        return false;
    }
    const char* text = *member;
    if (!ShapeExtract(entry.kind, text, values))
    {
        ShapeStore(entry, safe);
        WarningPrintf("Constant \"%s\" is not %s; it reads as %s.\n", entry.key, ShapeFormGet(entry.kind),
                      ShapeTextGet(entry.kind, safe).c_str());
        return false;
    }
    // A shape is taken or replaced as a whole. With a range from 0 to 10, the point "5|20|5"
    // becomes the safe point and is not clamped to 5|10|5.
    const std::string fault = ShapeFaultGet(entry, values);
    if (!fault.empty())
    {
        ShapeStore(entry, safe);
        WarningPrintf("Constant \"%s\" is \"%s\"; %s: it reads as %s.\n", entry.key, text, fault.c_str(),
                      ShapeTextGet(entry.kind, safe).c_str());
        return false;
    }
    ShapeStore(entry, values);
    return true;
}

bool ConstReader::NumberUsableCheck(const ConstKey& entry, double value)
{
    return Within(BoundsGet(entry), KindValueGet(entry, value));
}

// Looks only at the destination, not at the document, so it makes sense once the entry has been
// read. A TEXT or MEMBER entry passes on its matching type alone, even when it holds "" or null.
bool ConstReader::StoredUsableCheck(const ConstKey& entry)
{
    if (entry.destination.type != DestinationTypeGet(entry.kind))
    {
        return false;
    }
    if (NumberKindCheck(entry.kind))
    {
        // Bounds are floats widened to double, so a number clamped to 0.1f reads back equal to its
        // bound and passes.
        return NumberUsableCheck(entry, NumberStoredGet(entry));
    }
    if (ShapeKindCheck(entry.kind))
    {
        float values[SHAPE_NUMBERS_MAX];
        ShapeStoredGet(entry, values);
        return ShapeFaultGet(entry, values).empty();
    }
    return true;
}

// ---- Rules between keys ----

int ConstReader::AtMostMend(const char* key, unsigned* value, const char* limitKey, unsigned limit,
                            const char* outcome)
{
    // Equal to the limit is allowed. Being static, this does not touch faultCount; the caller has
    // to add up the returned 0 or 1.
    if (*value <= limit)
    {
        return 0;
    }
    WarningPrintf("Constant \"%s\" is %u, above \"%s\" %u; it reads as %u: %s.\n", key, *value, limitKey,
                  limit, limit, outcome);
    *value = limit;
    return 1;
}

// As for unsigned values, with one more case: a NaN value fails the comparison and becomes the
// limit.
int ConstReader::AtMostMend(const char* key, float* value, const char* limitKey, float limit,
                            const char* outcome)
{
    if (*value <= limit)
    {
        return 0;
    }
    WarningPrintf("Constant \"%s\" is %.10g, above \"%s\" %.10g; it reads as %.10g: %s.\n", key,
                  static_cast<double>(*value), limitKey, static_cast<double>(limit),
                  static_cast<double>(limit), outcome);
    *value = limit;
    return 1;
}

// Equal values break the order too: 5 and 5 are both replaced. Both sides change because mending
// one alone could still leave the pair out of order. The warning is printed before the writes,
// while the old values are still there, and the safe pair is stored without a check of its own
// order.
int ConstReader::AboveMend(const char* key, float* value, const char* belowKey, float* below, float valueSafe,
                           float belowSafe, const char* outcome)
{
    if (*value > *below)
    {
        return 0;
    }
    WarningPrintf("Constant \"%s\" is %.7g, not above \"%s\" %.7g; they read as %.7g and %.7g: %s.\n", key,
                  static_cast<double>(*value), belowKey, static_cast<double>(*below),
                  static_cast<double>(valueSafe), static_cast<double>(belowSafe), outcome);
    *value = valueSafe;
    *below = belowSafe;
    return 1;
}

// Only reports: no value is changed, so the caller has to carry out what outcome announces. Bounds
// that meet, such as 5 and 5, already count as no room.
int ConstReader::NoRoomWarn(const char* key, double value, const char* entryKey, double low, double high,
                            const char* outcome)
{
    if (low < high)
    {
        return 0;
    }
    WarningPrintf("Constant \"%s\" is %.10g; it leaves \"%s\" no room (from %.10g to %.10g): %s.\n", key,
                  value, entryKey, low, high, outcome);
    return 1;
}
} // namespace Velmora
