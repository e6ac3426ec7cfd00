/*
 * Converts a value first, then compares the result with the number the document holds and warns
 * where the two differ. The readers return the converted number whatever the check says; the check
 * only decides the warning and the exact flag. A warning passes FirstNoteCheck, then PlaceGet
 * finds the file and path, and NumberText writes the bounds and results in the same form as the
 * value's own number.
 */
#include "WholeNumber.h"

#include "Debug.h"
#include "JSONArena.h"
#include "JSONPathIndex.h"
#include "JSONValue.h"
#include "NumberSaturation.h"

#include <climits>
#include <cmath>
#include <cstdio>

namespace Velmora
{
namespace
{
void NumberText(double number, char (&text)[JSONValue::NUMBER_TEXT_SIZE])
{
    JSONValue value;
    value.Set(number);
    value.NumberTextGet(text);
}

// Whole tenths of a day: never more than the time holds.
double DaysGet(double milliseconds)
{
    // Floored in tenths before the last division: 4294967295 ms gives 497.1, then 497, then 49.7
    // days.
    return std::floor(milliseconds / 8640000.0) / 10.0;
}

// Shared by WaitEndsCheck and WaitWarn, which must pass file, subject, milliseconds text, days and
// waiter in this order.
const char* const WAIT_WORDS = "%s: %s lasts %s ms (%.1f days): %s waits for it to end\n";
} // namespace

bool WholeNumber::FirstNoteCheck(const JSONValue* value, Note note)
{
    JSONArena* arena = value->ArenaGet();
    // Asking also uses up the note, so callers test for the fault first and ask last.
    return !arena || arena->FirstNoteCheck(value, note);
}

void WholeNumber::PlaceGet(const JSONValue* value, const char* key, const char** file, char* path,
                           size_t pathSize)
{
    JSONArena* arena = value->ArenaGet();
    *file = value->FileNameGet();
    const JSONValue* root = arena ? static_cast<const JSONValue*>(arena->RootGet()) : nullptr;
    // An empty path falls back on the key just as a failed search does, so the warning still names
    // something.
    if (!root || !arena->PathIndexGet()->PathGet(root, value, path, pathSize) || !path[0])
    {
        snprintf(path, pathSize, "%s", key ? key : "a value");
    }
}

bool WholeNumber::ExactCheck(const JSONValue* value, const char* key, double least, double most, double read)
{
    if (value->_valueType != JSONValue::TYPE_NUMBER)
    {
        return true;
    }
    const double number = value->NumberRawGet();
    // The last comparison catches a number in range that the reader could not hold: 16777217 kept
    // as a float reads as 16777216. A NaN equals nothing and so fails here too.
    if (number == std::trunc(number) && number >= least && number <= most && number == read)
    {
        return true;
    }
    // The result stays false when the warning was already given, so the caller's exact flag does
    // not depend on who read the value first.
    if (!FirstNoteCheck(value, NOTE_WHOLE))
    {
        return false;
    }
    const char* file = nullptr;
    char path[PATH_SIZE];
    PlaceGet(value, key, &file, path, sizeof(path));
    char written[JSONValue::NUMBER_TEXT_SIZE];
    char low[JSONValue::NUMBER_TEXT_SIZE];
    char high[JSONValue::NUMBER_TEXT_SIZE];
    char got[JSONValue::NUMBER_TEXT_SIZE];
    value->NumberTextGet(written);
    NumberText(least, low);
    NumberText(most, high);
    NumberText(read, got);
    WarningOncePrintf("%s: %s is %s, not a whole number from %s to %s: it reads as %s\n", file, path, written,
                      low, high, got);
    return false;
}

bool WholeNumber::WaitEndsCheck(const JSONValue* value, const char* key, double milliseconds,
                                const char* waiter)
{
    // Written as a negation so that a NaN counts as a wait that ends. 2147483646 still ends,
    // 2147483647 does not.
    if (!(milliseconds >= WAIT_ENDLESS))
    {
        return true;
    }
    if (!FirstNoteCheck(value, NOTE_WAIT))
    {
        return false;
    }
    const char* file = nullptr;
    char path[PATH_SIZE];
    PlaceGet(value, key, &file, path, sizeof(path));
    char held[JSONValue::NUMBER_TEXT_SIZE];
    NumberText(milliseconds, held);
    WarningOncePrintf(WAIT_WORDS, file, path, held, DaysGet(milliseconds), waiter);
    return false;
}

// Keeps no note and does not filter repeated words: each call warns, so the caller decides how
// often.
void WholeNumber::WaitWarn(const char* file, const char* subject, double milliseconds, const char* waiter)
{
    char held[JSONValue::NUMBER_TEXT_SIZE];
    NumberText(milliseconds, held);
    WarningPrintf(WAIT_WORDS, file, subject, held, DaysGet(milliseconds), waiter);
}

// The conversions are the reader's own: everything else reads through here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
int WholeNumber::IntRead(const JSONValue* value, const char* key, bool* exact)
{
    const int read = *value;
    const bool whole = ExactCheck(value, key, INT_MIN, INT_MAX, read);
    if (exact)
    {
        *exact = whole;
    }
    return read;
}

unsigned WholeNumber::UnsignedRead(const JSONValue* value, const char* key, bool* exact)
{
    const unsigned read = *value;
    const bool whole = ExactCheck(value, key, 0.0, UINT_MAX, read);
    if (exact)
    {
        *exact = whole;
    }
    return read;
}

// The range only decides the warning: 150 for a range of 0 to 100 is returned as 150, and the
// caller still has to apply its own limit. outcome is called only for the warning, with whatever
// number was read, so it must accept values outside the range.
int WholeNumber::IntRangeRead(const JSONValue* value, const char* key, int least, int most,
                              int (*outcome)(int), const char* outcomeVerb)
{
    const int read = *value;
    const bool number = value->_valueType == JSONValue::TYPE_NUMBER;
    const bool whole = number && value->NumberRawGet() == std::trunc(value->NumberRawGet()) &&
                       value->NumberRawGet() >= least && value->NumberRawGet() <= most;
    // FirstNoteCheck stands last so that a value without a fault does not use up its note. The
    // note is the one ExactCheck uses, so a value is named by one of the two, not both.
    if (whole || value->_valueType == JSONValue::TYPE_NULL || !FirstNoteCheck(value, NOTE_WHOLE))
    {
        return read;
    }
    const char* file = nullptr;
    char path[PATH_SIZE];
    PlaceGet(value, key, &file, path, sizeof(path));
    char written[JSONValue::NUMBER_TEXT_SIZE];
    value->NumberTextGet(written);
    if (number)
    {
        WarningOncePrintf("%s: %s is %s, not a whole number from %i to %i: it reads as %i and %s %i\n", file,
                          path, written, least, most, read, outcomeVerb, outcome(read));
    }
    else
    {
        WarningOncePrintf("%s: %s is not a number: it reads as %i and %s %i\n", file, path, read, outcomeVerb,
                          outcome(read));
    }
    return read;
}
#pragma GCC diagnostic pop

// When the value is no number, the reader's default is converted and ExactCheck stays silent.
// Otherwise the comparison is with the document's own number, so precision lost in the float is
// reported too.
int WholeNumber::IntSaturatedRead(const JSONValue* value, const char* key, float number)
{
    const int read = IntegerSaturate(number);
    ExactCheck(value, key, INT_MIN, INT_MAX, read);
    return read;
}

unsigned WholeNumber::UnsignedSaturatedRead(const JSONValue* value, const char* key, float number)
{
    const unsigned read = UnsignedSaturate(number);
    ExactCheck(value, key, 0.0, UINT_MAX, read);
    return read;
}
} // namespace Velmora
