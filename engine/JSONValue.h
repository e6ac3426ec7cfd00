#pragma once
// One JSON value: null, boolean, number, string, object or array. A value owns its payload:
// its string, every member (with its key copy) and every element. Objects keep their members in
// byte-wise key order in a JSONObject (one block of key and value entries); arrays are tables. The shared
// null value `dummyValue` stands in for any absent member or element, so reads never return null; it is never
// modified (every write to it is an assertion failure).
//
// A document read by JSONParser keeps its values, keys, strings and containers in a JSONArena
// owned by its root and released by the root's Deinit. Values of such a document made or
// replaced after the load come from the heap, and so do values given to it from outside; the
// arena then knows the document holds storage outside it, and a release checks which of the
// two holds each block. As long as nothing is outside, releasing a value of the document (the
// root included) visits nothing below it: the storage goes with the arena. Members of such a
// document may share one arena copy of an equal key (the arena never releases a single block).
// The reader makes each value in the arena itself and builds each container once it is
// complete, with exactly its members or elements (JSONParser is a friend for that). Merging a
// loaded document into a value of another loaded document hands its arena over to that
// document; into a value without arena, the members are copied.
//
// Ownership: every value has at most one owner. A value passed to Set(key, value), Set(index,
// value), Add(value) or Merge is refused when it already has one (it is a member or an element of
// any tree, loaded or built in code, or it is dummyValue) or when it holds the value it is given
// to, whatever made it: the call warns, naming itself, and changes nothing (then stops the program
// where refusalFatal says so). Give a copy instead (Clone). OwnershipCheck walks a tree, or several
// trees in one walk, and checks every value, container and key against these rules (for tests and
// fuzzing).
//
// Main thread only: values take no locks.

#include "Box2.h"
#include "Box3.h"
#include "ColorRGBA8.h"
#include "HeapID.h"
#include "JSONObject.h"
#include "Point2.h"
#include "Point3.h"
#include "Table.h"

namespace Velmora
{
class JSONArena;

class JSONValue
{
public:
    enum Type
    {
        TYPE_NULL = 0,
        TYPE_BOOLEAN = 1,
        TYPE_NUMBER = 2,
        TYPE_STRING = 3,
        TYPE_OBJECT = 4,
        TYPE_ARRAY = 5
    };

    typedef JSONObject::Iterator ObjectIterator;
    typedef Table<JSONValue*> ArrayTable;

    // The type code, readable by every caller.
    int _valueType;

private:
    // This value is the root that owns the arena; the value's own record lies in its document's
    // arena (what the arena's HoldsCheck answers for it, noted when it is made so that a release
    // need not search; OwnershipCheck compares the two); the value's heap; the value is a member
    // or an element of a container, which owns it. All four are kept in the padding before the
    // payload, so that a value takes 24 bytes.
    bool arenaOwner;
    bool arenaHeld;
    unsigned char heap;
    bool contained;

    // A number's payload: the double, which only JSONValue and its reader (JSONParser) read or
    // write. Every other reader names what it reads (NumberRawGet, or WholeNumber for a whole
    // number), so that a bare conversion of the payload does not compile.
    class NumberPayload
    {
        friend class JSONValue;
        friend class JSONParser;
        constexpr NumberPayload(double number) : number(number) {}
        constexpr operator double() const { return number; }
        double number;
    };

public:
    union
    {
        bool booleanValue;
        // Read through NumberRawGet.
        NumberPayload numberValue;
        // Owned; may be null.
        char* stringValue;
        JSONObject* objectValue;
        ArrayTable* arrayValue;
    };

    // The shared null value returned for anything absent.
    static JSONValue dummyValue;

    // A null value on HEAP_TEMP.
    constexpr JSONValue()
        : _valueType(TYPE_NULL), arenaOwner(false), arenaHeld(false), heap(HEAP_TEMP), contained(false),
          numberValue(0.0), arena(nullptr)
    {
    }
    // Releases nothing: owners call Deinit, then delete.
    ~JSONValue() {}
    JSONValue(const JSONValue&) = delete;
    JSONValue& operator=(const JSONValue&) = delete;

    // Sets the heap of this value's storage, strings and new children; call before filling it.
    void Init(HeapID heap) { this->heap = static_cast<unsigned char>(heap); }
    // Releases the payload recursively and makes the value null; a root releases its arena.
    // Allowed on any value.
    void Deinit();
    HeapID HeapGet() const { return static_cast<HeapID>(heap); }
    // Gives this (null) value a new open arena on heap, owned by it and shared by the children it
    // makes: the reader's root.
    void ArenaInit(HeapID heap);
    // The arena of this value's document, or null.
    JSONArena* ArenaGet() const { return arena; }
    // The file this value's document was read from, for a message: the name its reader noted,
    // else "a document built in code".
    const char* FileNameGet() const;

    // Whether this value may change hands (Set with a value, Add, Merge): it has no owner. A
    // hand-over is still refused when the value holds its new owner.
    bool FreeStandingCheck() const { return !contained && this != &dummyValue; }

    // Whether a refused hand-over stops the program after its warning: at first, whether the core
    // keeps its debug checks (CoreDebugChecksCheck; without them, in a release build, the caller
    // goes on with nothing changed). Tests and fuzzing set it to see either path.
    static bool refusalFatal;

    bool ObjectCheck() const { return _valueType == TYPE_OBJECT; }
    bool ArrayCheck() const { return _valueType == TYPE_ARRAY; }
    // Member count of an object, element count of an array, 0 for anything else.
    int SizeGet() const;
    // The kind of the value in words, for a warning: "null", "a boolean", "a number", "a text",
    // "an object" or "a list".
    const char* KindNameGet() const;

    // Setters of the value's own content: each asserts that this is not dummyValue and releases
    // the old payload first.
    void NullSet();
    void Set(bool value);
    void Set(int value);
    void Set(float value);
    void Set(double value);
    // A copy of text (null stays null).
    void Set(const char* text);
    // A copy of exactly length bytes plus a terminator.
    void Set(const char* text, unsigned long length);
    // The value's text form ("x|y" and relatives); a text that does not fit is an assertion.
    void Set(const Point2<float>& value);
    void Set(const Point3<float>& value);
    void Set(const Box2<float>& value);
    void Set(const Box3<float>& value);
    void Set(const ColorRGBA8& value);
    // An empty object / array.
    void ObjectSet();
    void ArraySet();

    // Object members. Get: the member, or dummyValue when absent or when this is not an object
    // (a null key is an assertion).
    JSONValue* Get(const char* key);
    // The member, or null when absent, when this is not an object or when key is null.
    JSONValue* ElementGet(const char* key);
    // The member at a path of member names and element numbers joined by '/' ("LevelData/0/Time":
    // a step of digits alone is an element of an array, any other step a member's name); a path
    // without '/' is one name. Null when any step is missing or path is null.
    JSONValue* PathGet(const char* path);
    // The member, created as null when absent; null when this is not an object.
    JSONValue* SetHelper(const char* key);
    // The member made an empty object / array; dummyValue when this is not an object.
    JSONValue* ObjectSet(const char* key);
    JSONValue* ArraySet(const char* key);
    // Member setters; nothing when this is not an object.
    void NullSet(const char* key);
    template <class T>
    void Set(const char* key, T value)
    {
        JSONValue* member = SetHelper(key);
        if (member)
        {
            member->Set(value);
        }
    }
    void Set(const char* key, const char* text, unsigned long length);
    // Takes ownership of value, replacing the member's value (the stored key stays). When this is
    // not an object nothing happens and value stays the caller's; a value that has an owner or
    // holds this one is refused (see above).
    void Set(const char* key, JSONValue* value);
    // Releases the member's value and key; nothing when absent.
    void Remove(const char* key);
    // The iterator at the first member in key order; asserts that this is an object.
    ObjectIterator ObjectBegin();
    // Moves every member of otherObject into this object (replacing members of the same key) and
    // releases otherObject. When this is not an object nothing is merged; when otherObject is
    // not an object it is released after a warning; one that has an owner or holds this one is
    // refused and stays where it is (see above).
    void Merge(JSONValue* otherObject);

    // Array elements. Get: the element, or dummyValue past the end or when this is not an array
    // (a negative index on an array is an assertion).
    JSONValue* Get(int index);
    // The element, or null when out of range or when this is not an array.
    JSONValue* ElementGet(int index);
    // True when the element exists and is a string.
    bool StringCheck(int index);
    // Grows the array to index + 1 when needed and returns the element; null for a negative
    // index or a non-array.
    JSONValue* SetHelper(int index);
    JSONValue* ObjectSet(int index);
    JSONValue* ArraySet(int index);
    void NullSet(int index);
    template <class T>
    void Set(int index, T value)
    {
        JSONValue* element = SetHelper(index);
        if (element)
        {
            element->Set(value);
        }
    }
    void Set(int index, const char* text, unsigned long length);
    // Takes ownership of value; grows the array when needed. Nothing (value stays the caller's)
    // for a negative index or a non-array; a value that has an owner or holds this one is refused
    // (see above).
    void Set(int index, JSONValue* value);
    // Appends to an array.
    template <class T>
    void Add(T value)
    {
        Set(SizeGet(), value);
    }
    // Appends value to an array as Set(index, value) takes it.
    void Add(JSONValue* value);
    // Grows with new null elements or releases the elements from size on; nothing for a negative
    // size or a non-array.
    void SizeSet(int size);
    // Raises the array's capacity; nothing else.
    void Reserve(int capacity);
    // Releases the element and closes the gap; nothing when out of range.
    void Remove(int index);

    // A deep copy on heap, owned by the caller.
    JSONValue* Clone(HeapID heap);

    // The debug walk of this document's ownership, visiting every value: true when no value is
    // dummyValue or belongs to another document, only roots own an arena, each value's arenaHeld
    // agrees with its arena, no value without arena points into one, and, while the arena is not
    // marked as holding storage outside it, every value, container, string and key lies in the
    // arena. Otherwise false, with the first fault found described in fault (when given). A
    // document found inside this one is checked by the same rules against its own arena.
    bool OwnershipCheck(const char** fault = nullptr) const;
    // The same walk over count trees at once: a value that two of them hold (or one of them holds
    // twice, or that is one tree's root and another's member) is a fault too.
    static bool OwnershipCheck(const JSONValue* const* roots, int count, const char** fault = nullptr);

    // Conversions: never assert, never warn. The integer forms truncate a number toward zero to 64
    // bits and keep the low 32 (-1 reads as 4294967295 unsigned, 2^32 + 5 as 5); NaN and numbers
    // outside the 64-bit range read as 0. They are the whole-number reader's own
    // (WholeNumber::IntRead, WholeNumber::UnsignedRead, engine/WholeNumber.h), which names a
    // number that reads as another: anywhere else a use is a warning, which fails the build.
    operator bool() const;
    [[deprecated("read a whole number through WholeNumber::IntRead (WholeNumber.h)")]] operator int() const;
    [[deprecated("read a whole number through WholeNumber::UnsignedRead (WholeNumber.h)")]]
    operator unsigned int() const;
    operator float() const;
    operator double() const;
    // The text, or null when this is not a string.
    operator const char*() const;
    operator Point2<int>() const;
    operator Point2<float>() const;
    operator Point3<float>() const;
    operator Box2<float>() const;
    operator Box3<float>() const;
    operator ColorRGBA8() const;

    // The number of a number value as its document holds it (0 for any other value), for a
    // reader of the number itself: a writer, a check of the number written before it converts. A
    // whole number is read through WholeNumber, which names one that reads as another.
    double NumberRawGet() const { return _valueType == TYPE_NUMBER ? static_cast<double>(numberValue) : 0.0; }
    // True when this is a number that is a whole number within int's range: a count or an index
    // the file holds as it is, not one that only converts.
    bool IntCheck() const;
    // The size of a buffer that holds any number's text (NumberTextGet).
    static const size_t NUMBER_TEXT_SIZE = 32;
    // The number as the shortest text that reads back to it ("4294967297", "0.5", "1e+300"), for
    // a warning that quotes the value a file holds; an integer a document's file wrote past what
    // the double holds (9007199254740993) as the file wrote it; "" when this is not a number.
    void NumberTextGet(char (&text)[NUMBER_TEXT_SIZE]) const;

    // True when this is a non-null string in the form.
    bool Point2FCheck() const;
    bool Point3FCheck() const;
    bool Box2FCheck() const;
    bool Box3FCheck() const;
    bool ColorRGBA8Check() const;
    // The same for a member; false when absent.
    bool Point2FCheck(const char* key);
    bool Point3FCheck(const char* key);
    bool Box2FCheck(const char* key);
    bool Box3FCheck(const char* key);

    // Getters with defaults: true when the member holds a value of the right kind (stored in
    // output). Otherwise false, with the default (when given) in output; a malformed text warns,
    // and a missing or malformed member is fatal when required. caller and subject label the
    // messages when both are given.
    bool Point2FGet(Point2<float>* output, const char* key, const Point2<float>* defaultValue,
                    const char* caller, const char* subject, bool required);
    bool Point2FGet(Point2<float>* output, int index, const Point2<float>* defaultValue, const char* caller,
                    const char* subject, bool required);
    bool Point3FGet(Point3<float>* output, const char* key, const Point3<float>* defaultValue,
                    const char* caller, const char* subject, bool required);
    bool Point3FGet(Point3<float>* output, int index, const Point3<float>* defaultValue, const char* caller,
                    const char* subject, bool required);
    bool Box2FGet(Box2<float>* output, const char* key, const Box2<float>* defaultValue, const char* caller,
                  const char* subject, bool required);
    bool Box2FGet(Box2<float>* output, int index, const Box2<float>* defaultValue, const char* caller,
                  const char* subject, bool required);
    bool Box3FGet(Box3<float>* output, const char* key, const Box3<float>* defaultValue, const char* caller,
                  const char* subject, bool required);
    bool Box3FGet(Box3<float>* output, int index, const Box3<float>* defaultValue, const char* caller,
                  const char* subject, bool required);
    bool ColorRGBA8Get(ColorRGBA8* output, const char* key, const ColorRGBA8* defaultValue,
                       const char* caller, const char* subject, bool required);
    bool ColorRGBA8Get(ColorRGBA8* output, int index, const ColorRGBA8* defaultValue, const char* caller,
                       const char* subject, bool required);
    // A number member only (booleans are refused); output always receives a value.
    bool NumberGet(float* output, const char* key, float defaultValue, const char* caller,
                   const char* subject, bool required);
    bool NumberGet(double* output, const char* key, double defaultValue, const char* caller,
                   const char* subject, bool required);
    // A boolean member only (numbers are refused); output always receives a value.
    bool BooleanGet(bool* output, const char* key, bool defaultValue, const char* caller, const char* subject,
                    bool required);

private:
    friend class JSONParser;

    // Releases the payload (not the arena) and makes the value null: the first step of every
    // setter. Visits nothing when the arena holds the whole document.
    void PayloadRelease();
    // Releases the payload block by block, each to the arena or the heap that holds it.
    void PayloadVisitRelease();
    // Releases a child value: Deinit, then delete unless its arena holds it.
    static void ChildDelete(JSONValue* value);
    // The values an ownership walk has reached.
    struct OwnershipWalk;
    // One step of OwnershipCheck: value in the document whose arena is document (null: a tree
    // built in code); root for the value the walk started at.
    static const char* OwnershipFaultGet(OwnershipWalk& walk, const JSONValue* value,
                                         const JSONArena* document, bool root);
    // Why value may not be handed to this container (it has an owner, or it holds this value),
    // or null when it may (a null value may).
    const char* HandOverFaultGet(const JSONValue* value) const;
    // Whether target is this value or lies below it.
    bool ReachesCheck(const JSONValue* target) const;
    // After a refused hand-over's warning: stops the program when refusalFatal is set.
    static void RefusalEnd();
    // The steps of Set(key, value) and Set(index, value) once value is accepted (or made by this
    // value, as Clone and Merge make copies): the value becomes this container's.
    void MemberPut(const char* key, JSONValue* value);
    void ElementPut(int index, JSONValue* value);
    // Where a container, string or key block of value may lie.
    static const char* BlockFaultGet(const JSONValue* value, const JSONArena* document, const void* block);
    // A new T in the arena while it is open, else on the heap (which the arena notes).
    template <class T>
    T* Make() const;
    // Notes in the arena, when there is one, that a value made elsewhere joins the document.
    void OutsideMark() const;
    // A new null child on this value's heap, in the arena while it is open. JSONParser::ValueAdd
    // makes the reader's children the same way inline: a change here goes there too.
    JSONValue* ChildCreate() const;
    // A copy of text (length bytes) in the open arena, else on the heap; null for null text.
    char* TextCopy(const char* text, size_t length) const;
    // Releases a string or key of this value unless the arena holds it.
    void TextRelease(const char*& text) const;
    // Whether block lies in this value's arena (or one it adopted): JSONArena::HoldsCheck, the
    // one answer to that question, which its Deallocate asks too.
    bool ArenaHoldsCheck(const void* block) const;
    // Moves otherObject's members into this object, or copies them when their storage would
    // go with otherObject.
    void MembersTake(JSONValue* otherObject);
    // Releases the elements from size on and makes room for at least capacity elements.
    void ArrayCapacityEnsure(int capacity);
    // The reader's steps for a complete container (this value, of its type but without storage
    // yet, in a document whose arena is open): members in key order without repeats (the reader
    // keeps the last of repeated keys); elements in order.
    void MembersAdopt(const JSONObject::Member* sorted, int count);
    void ElementsAdopt(const JSONObject::Member* elements, int count);
    Allocator* StorageAllocatorGet() const;

    // The document's arena (null: everything on the heap); owned by the root.
    JSONArena* arena;
};

// The constants document and the settings document, owned by the application.
extern JSONValue* theConsts;
extern JSONValue* theSettings;
} // namespace Velmora
