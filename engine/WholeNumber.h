#pragma once
// WholeNumber: the one reading of a whole number a data file gives (a count, a duration in
// milliseconds, a speed, a template's number). IntRead and UnsignedRead return exactly what
// JSONValue's int and unsigned conversions give. Where the number as the file holds it is not a
// whole number, or lies outside what the type holds, so that the conversion reads another number
// (4294967297 as 1, 0.5 as 0, -1 as 4294967295 unsigned), they warn once per value, naming the
// document's file, the key (its path in the document when it is found there, else the key given),
// the number as written and the number read:
//
//     Sprites/Ship.json: PlayerDie/FrameDurations/0 is 10000000000, not a whole number from 0 to
//     4294967295: it reads as 1410065408
//
// A value that is not a number (absent, text, boolean) converts as JSONValue does, silently.
// Check gives the same warning for a reader whose conversion is its own. The value is only read.
// Main thread only, like the values.

#include <cstddef>

namespace Velmora
{
class JSONValue;

class WholeNumber
{
public:
    // exact (when given): whether the number read is the number written (true for a value that
    // is not a number), for a check that follows and speaks of the number written.
    static int IntRead(const JSONValue* value, const char* key, bool* exact = nullptr);
    static unsigned UnsignedRead(const JSONValue* value, const char* key, bool* exact = nullptr);
    // True when value is not a number or is a whole number from least to most; otherwise warns
    // (once per value) that it reads as read, and false.
    static bool Check(const JSONValue* value, const char* key, double least, double most, double read);
    // A wait of the duration value gives, read as milliseconds: from WAIT_ENDLESS on (24.8 days)
    // it is named, once per value (WaitWarn, the value's path as subject), and false; the duration
    // itself is kept by the caller.
    static bool WaitCheck(const JSONValue* value, const char* key, double milliseconds, const char* waiter);
    // The one line that names a wait that never ends in play, with the time it holds in whole
    // tenths of a day and who waits for it:
    //     Graphics/GUI/Menu/Widgets.json: Children/0/Transitions/Enter/Duration lasts 4294967295 ms
    //     (49.7 days): the screen waits for it to end
    static void WaitWarn(const char* file, const char* subject, double milliseconds, const char* waiter);
    // The file value's document was read from ("a document built in code" when none) and the
    // value's path in it ("TextTransition/Duration"; key when it is not found there).
    static void PlaceGet(const JSONValue* value, const char* key, const char** file, char* path,
                         size_t pathSize);

    static const size_t PATH_SIZE = 256;
    static constexpr double WAIT_ENDLESS = 2147483647.0;
};
} // namespace Velmora
