#pragma once
// Typed reads of a game's constants, with no defaults: a key that is absent (or a document that
// is missing) reads as zero, a zero point or a zero box, with a warning naming the key, and is
// counted. Main thread only; the document is only read, never changed.
//
// A game lists its constants once, in a table of ConstKey entries (key, kind, check,
// destination), and reads them all with ReadAll; its data test and datacheck's module for the
// game loop over the same table:
//
//     const ConstKey keys[] = {  // or a std::vector<ConstKey> made over a record's fields
//         {"CameraFlyinDuration", ConstKind::MILLISECONDS, ConstCheck::POSITIVE, &CAMERA_FLYIN_DURATION},
//         {"GameArea", ConstKind::BOX, ConstCheck::RIGHT_OF_LEFT, &GAME_AREA},
//         {"BoardSize", ConstKind::INTEGER, ConstCheck::RANGE, &BOARD_SIZE, 1, 14},
//         {"PlayerBulletDef/2/Speed", ConstKind::NUMBER, ConstCheck::POSITIVE, &PLAYER_BULLET_SPEED[2]},
//     };
//     ConstReader(theConsts).ReadAll(keys);
//
// A key with '/' is a path into members and array elements ("PlayerBulletDef/2/Speed": the
// member "Speed" of element 2 of the array "PlayerBulletDef"); any step that is not there makes
// the key missing. A table entry whose value is not in its kind's form (a number, a point, a box)
// is a fault, warned. The value read is stored even when its check fails (the warning names the key
// and the rule); a table entry whose destination does not match its kind stores nothing
// (developer message).

#include "Box2.h"
#include "Box3.h"
#include "Point2.h"
#include "Point3.h"

#include <cstddef>
#include <vector>

namespace Velmora
{
class JSONValue;

// How a key's value reads, and the destination type it needs.
enum class ConstKind
{
    NUMBER,       // float
    INTEGER,      // int
    MILLISECONDS, // unsigned
    POINT,        // Point3<float> from "x|y|z"
    POINT2,       // Point2<float> from "x|y"
    BOX,          // Box2<float> from "x|y|width|height"
    BOX3,         // Box3<float> from "x|y|z|width|height|depth"
    TEXT,         // const char*, owned by the document ("" when absent)
    MEMBER        // JSONValue* (object or array), owned by the document (null when absent)
};

// The rule a value must keep.
enum class ConstCheck
{
    NONE,          // only that the key is there (the only check of points, texts and members)
    POSITIVE,      // a number above 0; a box with width and height (and depth) above 0
    RANGE,         // a number from low to high, both included
    RIGHT_OF_LEFT, // a box whose right edge lies right of its left one (width above 0)
};

// Where an entry is stored: a pointer of one of the kinds' types.
struct ConstDestination
{
    enum Type
    {
        FLOAT,
        INT,
        UNSIGNED,
        POINT,
        POINT2,
        BOX,
        BOX3,
        TEXT,
        MEMBER
    };
    ConstDestination(float* p) : type(FLOAT), pointer(p) {}
    ConstDestination(int* p) : type(INT), pointer(p) {}
    ConstDestination(unsigned* p) : type(UNSIGNED), pointer(p) {}
    ConstDestination(Point3<float>* p) : type(POINT), pointer(p) {}
    ConstDestination(Point2<float>* p) : type(POINT2), pointer(p) {}
    ConstDestination(Box2<float>* p) : type(BOX), pointer(p) {}
    ConstDestination(Box3<float>* p) : type(BOX3), pointer(p) {}
    ConstDestination(const char** p) : type(TEXT), pointer(p) {}
    ConstDestination(JSONValue** p) : type(MEMBER), pointer(p) {}

    Type type;
    void* pointer;
};

struct ConstKey
{
    const char* key;
    ConstKind kind;
    ConstCheck check;
    ConstDestination destination;
    // The bounds of RANGE.
    float low = 0.0f;
    float high = 0.0f;
};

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
    // "x|y"; a malformed text reads as (0, 0).
    Point2<float> Point2Get(const char* key);
    // "x|y|width|height"; a malformed text reads as an empty box at 0.
    Box2<float> BoxGet(const char* key);
    // "x|y|z|width|height|depth"; a malformed text reads as an empty box at 0.
    Box3<float> Box3Get(const char* key);
    // The text, owned by the document; "" when absent or not a string.
    const char* StringGet(const char* key);
    // The member itself (object or array); null when absent.
    JSONValue* MemberGet(const char* key);

    // Reads one entry into its destination and checks it: false, with a warning naming the key,
    // when it is missing or breaks its check.
    bool Read(const ConstKey& entry);
    // Every entry in order; the number of entries that failed.
    int ReadAll(const ConstKey* table, size_t count);
    template <size_t N>
    int ReadAll(const ConstKey (&table)[N])
    {
        return ReadAll(table, N);
    }
    int ReadAll(const std::vector<ConstKey>& table) { return ReadAll(table.data(), table.size()); }

    int MissingCountGet() const { return missingCount; }
    // Missing keys and broken checks.
    int FaultCountGet() const { return faultCount; }

private:
    // The member at key (a path when it holds '/'), or null: Find warns about a missing one and
    // counts it, Walk does not.
    JSONValue* Find(const char* key);
    JSONValue* Walk(const char* key);
    // The value into the destination; false when it is not in the kind's form (a number, a
    // point, a box), warned.
    bool Store(const ConstKey& entry);
    bool NumberFormCheck(const ConstKey& entry);
    bool ShapeStore(const ConstKey& entry);
    // The entry's check on a stored box.
    bool BoxCheck(const ConstKey& entry);
    // The entry's check on the stored value; false (warned) when it is broken.
    bool Check(const ConstKey& entry);

    JSONValue* document;
    int missingCount = 0;
    int faultCount = 0;
};

// Short names for a constants table: `using namespace ConstTableNames;` inside a KeysGet.
namespace ConstTableNames
{
constexpr ConstKind MS = ConstKind::MILLISECONDS;
constexpr ConstKind NUMBER = ConstKind::NUMBER;
constexpr ConstKind INTEGER = ConstKind::INTEGER;
constexpr ConstKind POINT = ConstKind::POINT;
constexpr ConstKind TEXT = ConstKind::TEXT;
constexpr ConstCheck NONE = ConstCheck::NONE;
constexpr ConstCheck POSITIVE = ConstCheck::POSITIVE;
constexpr ConstCheck RANGE = ConstCheck::RANGE;
} // namespace ConstTableNames

// The reads a game's constants record shares. Record derives from ConstRecord<Record> and has
// `std::vector<ConstKey> KeysGet()`; it may hide RulesApply with the rules it keeps between or
// beyond its entries (mending values, warning of each fault).
template <class Record>
struct ConstRecord
{
    // Every entry of the table from document (may be null), then the record's rules; the number of
    // faults, each warned. The document is not changed.
    int ReadAll(JSONValue* document)
    {
        Record& record = static_cast<Record&>(*this);
        const int faults = ConstReader(document).ReadAll(record.KeysGet());
        return faults + record.RulesApply(document);
    }
    // ReadAll into a record of its own (datacheck's module).
    static int Check(JSONValue* document)
    {
        Record scratch;
        return scratch.ReadAll(document);
    }
    // No rules beyond the table.
    int RulesApply(JSONValue*) { return 0; }
};
} // namespace Velmora
