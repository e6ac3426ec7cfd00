#pragma once
// WholeNumber: the one reading of a whole number a data file gives (a count, a duration in
// milliseconds, a speed, a template's number). IntRead and UnsignedRead return exactly what
// JSONValue's int and unsigned conversions give; IntSaturatedRead and UnsignedSaturatedRead what
// a reader that holds the number as a float (the widgets, the particle emitters) gives, truncated
// toward zero and held to the type's range. Where the number as the file holds it is not a whole
// number, or lies outside what the type holds, so that the reading gives another number
// (4294967297 as 1, 0.5 as 0, -1 as 4294967295 unsigned), they warn, naming the document's file,
// the key (its path in the document when it is found there, else the key given), the number as
// written and the number read:
//
//     Sprites/Ship.json: PlayerDie/FrameDurations/0 is 10000000000, not a whole number from 0 to
//     4294967295: it reads as 1410065408
//
// Each value is warned of once for each kind of fault (FirstNoteCheck), and the same words once a
// run (WarningOncePrintf): a document read again (the next level, a menu shown again) does not
// repeat them. A check that follows a reader and speaks of the number written does the same.
// A value that is not a number (absent, text, boolean) reads as it converts, silently. ExactCheck
// gives the warning for a reader whose conversion is its own. The value is only read. Main thread
// only, like the values.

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
    // A whole number with a range of its own (a volume from 0 to 100), read as IntRead reads it;
    // the one line, when the value is not a whole number from least to most, says what the
    // number read comes to (outcome of it, after outcomeVerb):
    //     Scripts/Consts.json: MusicVolumeDefault is 4294967297, not a whole number from 0 to 100:
    //     it reads as 1 and plays at 1
    //     Scripts/Consts.json: SoundVolumeDefault is not a number: it reads as 0 and plays at 0
    // An absent value reads as 0, silently.
    static int IntRangeRead(const JSONValue* value, const char* key, int least, int most, int (*outcome)(int),
                            const char* outcomeVerb);
    // number: the value as the reader holds it, a float (or the reader's default when the value
    // is no number).
    static int IntSaturatedRead(const JSONValue* value, const char* key, float number);
    static unsigned UnsignedSaturatedRead(const JSONValue* value, const char* key, float number);
    // True when value is not a number, or is a whole number from least to most that reads as
    // itself; otherwise warns that it reads as read, and false.
    static bool ExactCheck(const JSONValue* value, const char* key, double least, double most, double read);
    // A wait of the duration value gives, read as milliseconds: from WAIT_ENDLESS on (24.8 days)
    // it is named (WaitWarn, the value's path as subject), and false; true when it ends. The
    // duration itself is kept by the caller.
    static bool WaitEndsCheck(const JSONValue* value, const char* key, double milliseconds,
                              const char* waiter);
    // The one line that names a wait that never ends in play, with the time it holds in whole
    // tenths of a day and who waits for it:
    //     Graphics/GUI/Menu/Widgets.json: Children/0/Transitions/Enter/Duration lasts 4294967295 ms
    //     (49.7 days): the screen waits for it to end
    static void WaitWarn(const char* file, const char* subject, double milliseconds, const char* waiter);
    // The file value's document was read from ("a document built in code" when none) and the
    // value's path in it ("TextTransition/Duration"; key when it is not found there).
    static void PlaceGet(const JSONValue* value, const char* key, const char** file, char* path,
                         size_t pathSize);

    // The kinds of warning a value is given once each.
    enum Note
    {
        NOTE_WHOLE,
        NOTE_WAIT,
        // A check that follows the reading (a count above its bound, a duration raised to 1 ms).
        NOTE_FOLLOWING
    };
    // True the first time a warning of the kind is due for value (always for a value of no
    // document), then false.
    static bool FirstNoteCheck(const JSONValue* value, Note note);

    static const size_t PATH_SIZE = 256;
    static constexpr double WAIT_ENDLESS = 2147483647.0;
};
} // namespace Velmora
