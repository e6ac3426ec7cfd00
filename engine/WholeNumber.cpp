#include "WholeNumber.h"

#include "Debug.h"
#include "JSONArena.h"
#include "JSONValue.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace Velmora
{
namespace
{
// What a value was warned of, once each.
const int NOTE_WHOLE = 0;
const int NOTE_WAIT = 1;

// Appends "/step" (or "step" at the start) to the path of length used; false when it is full.
bool StepAppend(char* path, size_t size, size_t used, const char* step)
{
    const int written = snprintf(path + used, size - used, used ? "/%s" : "%s", step);
    return written >= 0 && static_cast<size_t>(written) < size - used;
}

// Writes the path from at down to target into path (from used on); false when target is not
// below at.
bool PathFind(const JSONValue* at, const JSONValue* target, char* path, size_t size, size_t used)
{
    if (at == target)
    {
        path[used] = 0;
        return true;
    }
    if (at->_valueType == JSONValue::TYPE_OBJECT && at->objectValue)
    {
        for (int i = 0; i < at->objectValue->SizeGet(); ++i)
        {
            const JSONObject::Member& member = at->objectValue->MemberGet(i);
            if (StepAppend(path, size, used, member.key) &&
                PathFind(member.value, target, path, size, used + strlen(path + used)))
            {
                return true;
            }
        }
    }
    else if (at->_valueType == JSONValue::TYPE_ARRAY && at->arrayValue)
    {
        for (int i = 0; i < at->arrayValue->SizeGet(); ++i)
        {
            char index[16];
            snprintf(index, sizeof(index), "%d", i);
            if (StepAppend(path, size, used, index) &&
                PathFind((*at->arrayValue)[i], target, path, size, used + strlen(path + used)))
            {
                return true;
            }
        }
    }
    path[used] = 0;
    return false;
}

// Whether value is warned of this kind for the first time (always, without a document).
bool FirstCheck(const JSONValue* value, int note)
{
    JSONArena* arena = value->ArenaGet();
    return !arena || arena->FirstNoteCheck(value, note);
}

void NumberText(double number, char (&text)[JSONValue::NUMBER_TEXT_SIZE])
{
    JSONValue value;
    value._valueType = JSONValue::TYPE_NUMBER;
    value.numberValue = number;
    value.NumberTextGet(text);
}
} // namespace

void WholeNumber::PlaceGet(const JSONValue* value, const char* key, const char** file, char* path,
                           size_t pathSize)
{
    JSONArena* arena = value->ArenaGet();
    const char* name = arena ? arena->NameGet() : nullptr;
    *file = name ? name : "a document built in code";
    const JSONValue* root = arena ? static_cast<const JSONValue*>(arena->RootGet()) : nullptr;
    if (!root || !PathFind(root, value, path, pathSize, 0) || !path[0])
    {
        snprintf(path, pathSize, "%s", key ? key : "a value");
    }
}

bool WholeNumber::Check(const JSONValue* value, const char* key, double least, double most, double read)
{
    if (value->_valueType != JSONValue::TYPE_NUMBER)
    {
        return true;
    }
    const double number = value->numberValue;
    if (number == std::trunc(number) && number >= least && number <= most)
    {
        return true;
    }
    if (!FirstCheck(value, NOTE_WHOLE))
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
    WarningPrintf("%s: %s is %s, not a whole number from %s to %s: it reads as %s\n", file, path, written,
                  low, high, got);
    return false;
}

bool WholeNumber::WaitCheck(const JSONValue* value, const char* key, double milliseconds, const char* waiter)
{
    if (!(milliseconds >= WAIT_ENDLESS))
    {
        return true;
    }
    if (!FirstCheck(value, NOTE_WAIT))
    {
        return false;
    }
    const char* file = nullptr;
    char path[PATH_SIZE];
    PlaceGet(value, key, &file, path, sizeof(path));
    WaitWarn(file, path, milliseconds, waiter);
    return false;
}

void WholeNumber::WaitWarn(const char* file, const char* subject, double milliseconds, const char* waiter)
{
    char held[JSONValue::NUMBER_TEXT_SIZE];
    NumberText(milliseconds, held);
    // Whole tenths of a day: never more than it holds.
    const double days = std::floor(milliseconds / 8640000.0) / 10.0;
    WarningPrintf("%s: %s lasts %s ms (%.1f days): %s waits for it to end\n", file, subject, held, days,
                  waiter);
}

int WholeNumber::IntRead(const JSONValue* value, const char* key, bool* exact)
{
    const int read = *value;
    const bool whole = Check(value, key, -2147483648.0, 2147483647.0, read);
    if (exact)
    {
        *exact = whole;
    }
    return read;
}

unsigned WholeNumber::UnsignedRead(const JSONValue* value, const char* key, bool* exact)
{
    const unsigned read = *value;
    const bool whole = Check(value, key, 0.0, 4294967295.0, read);
    if (exact)
    {
        *exact = whole;
    }
    return read;
}
} // namespace Velmora
