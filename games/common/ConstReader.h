#pragma once
// Typed reads of a game's constants, with no defaults: a key that is absent (or a document that
// is missing) reads as zero, a zero point or a zero box, with a warning naming the key, and is
// counted (a table entry that cannot take 0 reads as its safe value instead). Main thread only;
// the document is only read, never changed.
//
// A game lists its constants once, in a table of ConstKey entries (key, kind, check,
// destination, safe value, range), and reads them all with ReadAll; its data test and
// datacheck's module for the game loop over the same table:
//
//     using namespace ConstTableNames;
//     const ConstKey keys[] = {  // or a std::vector<ConstKey> made over a record's fields
//         {"CameraFlyinDuration", MS, POSITIVE, &CAMERA_FLYIN_DURATION, 2000},  // safe value 2000
//         {"GameArea", ConstKind::BOX, ConstCheck::RIGHT_OF_LEFT, &GAME_AREA, "0|0|100|100"},
//         {"BoardSize", INTEGER, RANGE, &BOARD_SIZE, 14, 1, 14},  // safe 14, from 1 to 14
//         {"PlayerBulletDef/2/Speed", NUMBER, POSITIVE, &PLAYER_BULLET_SPEED[2], 300},
//     };
//     ConstReader(theConsts).ReadAll(keys);
//
// A key with '/' is a path into members and array elements ("PlayerBulletDef/2/Speed": the
// member "Speed" of element 2 of the array "PlayerBulletDef"); any step that is not there makes
// the key missing.
//
// Every value a table stores is one its rules can use. A number must be finite and lie within its
// entry's bounds: a RANGE's low and high, above 0 up to high (when given, else VALUE_MAX) for
// POSITIVE, and otherwise -VALUE_MAX to VALUE_MAX (0 to VALUE_MAX for milliseconds); integers and
// milliseconds are truncated toward 0 first (a fraction so dropped is named, WholeNumber). Every number of a
// point or a box must be finite and within -VALUE_MAX to VALUE_MAX (a RANGE point's within its low and high),
// and a box must keep its check. A value that breaks this is warned once, naming the key, the value and the
// value used instead (and the keys its bounds come from, when they come from other keys:
// ConstKey::boundsFrom), and replaced before it is stored: a RANGE clamps a number into its bounds; anything
// else (NaN, a number a POSITIVE or unchecked entry cannot take, a point or box that is malformed or breaks
// its check, a number that is not one) takes the entry's safe value. A missing key reads as 0 (a zero point,
// an empty box) when its entry can take that, and as its safe value when it cannot (a divisor, a pool size, a
// step). A table entry whose destination does not match its kind stores nothing (developer message).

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
    NONE,          // only that the key is there and its numbers are within VALUE_MAX
    POSITIVE,      // a number above 0 (and at most high, when given); a box with width and height
                   // (and depth) above 0
    RANGE,         // a number from low to high, both included (for a point: each of its numbers)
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

// The value an entry takes in place of one its rules cannot use: a number for the number kinds,
// a text in the kind's form for points and boxes ("0|1|2"; none: the zero point or empty box).
struct ConstSafe
{
    ConstSafe() {}
    ConstSafe(double value) : number(value) {}
    ConstSafe(int value) : number(value) {}
    ConstSafe(unsigned value) : number(value) {}
    ConstSafe(const char* value) : text(value) {}

    double number = 0.0;
    const char* text = nullptr;
};

struct ConstKey
{
    const char* key;
    ConstKind kind;
    ConstCheck check;
    ConstDestination destination;
    ConstSafe safe = ConstSafe();
    // The bounds of RANGE; high also bounds POSITIVE when above 0.
    float low = 0.0f;
    float high = 0.0f;
    // When the bounds follow from other keys' values: those keys and values, named in the entry's
    // warning ("\"ThrottledUpdateInterval\" 5 and \"BonusSpeedFactor\" 1.5"); null otherwise.
    const char* boundsFrom = nullptr;
};

class ConstReader
{
public:
    // The largest magnitude of a number that no RANGE bounds, and of every number of a point or
    // a box: far beyond any world, duration or score step the games use, and small enough that
    // sums and products of a few of them stay finite and convert to int.
    static constexpr float VALUE_MAX = 1000000.0f;

    // document may be null (every read is then missing).
    explicit ConstReader(JSONValue* document) : document(document) {}

    // The plain reads, with no check: integers convert as the document converts them, a float
    // beyond the float range reads as the nearest finite float.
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
    // The member at key (a path when it holds '/'), or null; nothing is warned or counted.
    JSONValue* PathGet(const char* key);

    // Reads one entry into its destination: false, with one warning naming the key, when it is
    // missing or was replaced (see above).
    bool Read(const ConstKey& entry);
    // Every entry in order; the number of entries that failed.
    int ReadAll(const ConstKey* table, size_t count);
    template <size_t N>
    int ReadAll(const ConstKey (&table)[N])
    {
        return ReadAll(table, N);
    }
    int ReadAll(const std::vector<ConstKey>& table) { return ReadAll(table.data(), table.size()); }

    // Whether value is one the number entry takes as it is (after truncation for its kind).
    static bool NumberUsableCheck(const ConstKey& entry, double value);
    // Whether the entry's stored value is one it takes as it is (every kind).
    static bool StoredUsableCheck(const ConstKey& entry);

    // A rule between two keys of one kind, for a record's RulesApply: when *value lies above
    // limit, one warning naming both keys and values and outcome (what the game then does), and
    // *value becomes limit; the number of faults, 0 or 1.
    static int AtMostMend(const char* key, unsigned* value, const char* limitKey, unsigned limit,
                          const char* outcome);
    static int AtMostMend(const char* key, float* value, const char* limitKey, float limit,
                          const char* outcome);
    // An order between two keys: when *value is not above *below, one warning naming both keys
    // and values, the safe pair they read as and outcome, and both take their safe values; the
    // number of faults, 0 or 1.
    static int AboveMend(const char* key, float* value, const char* belowKey, float* below, float valueSafe,
                         float belowSafe, const char* outcome);
    // A key whose value would leave another entry no room: low and high are the bounds that value
    // gives the entry; when low is not below high, one warning naming the key and its value, the
    // entry and those bounds, and outcome (what the game does instead: "it reads as 5"). The key
    // that moved is thus warned, once, not the entry. The number of faults, 0 or 1.
    static int NoRoomWarn(const char* key, double value, const char* entryKey, double low, double high,
                          const char* outcome);

    int MissingCountGet() const { return missingCount; }
    // Missing keys and replaced values.
    int FaultCountGet() const { return faultCount; }

private:
    // The member at key (a path when it holds '/'), or null: Find warns about a missing one and
    // counts it (PathGet does not).
    JSONValue* Find(const char* key);
    // The number kinds and the point and box kinds: store a usable value, warn of any other.
    bool NumberRead(const ConstKey& entry);
    bool ShapeRead(const ConstKey& entry);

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
// beyond its entries (each fault warned once and mended).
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
