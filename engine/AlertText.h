#pragma once
// The text an alert box shows a player, made from a report as the log keeps it: the report's lead
// ("Warning -- " or "Error -- ") stays, the developer's prefix of the message after it (the
// reporting "Class::Operation -- ") goes, and the rest is wrapped into lines that fit the screen.
// Pure functions of their arguments: no state, no message of their own; any thread.

#include <cstddef>

namespace Velmora
{
class AlertText
{
public:
    // The shortest line width and the fewest lines a box is given, whatever the screen.
    static const int COLUMNS_MIN = 20;
    static const int ROWS_MIN = 4;
    // What is left over when the text has more lines than the box takes.
    static const char* const CUT_MARK;

    // The message after its leading "Name -- ", where Name is one word of ASCII letters, digits,
    // '_' and ':' that starts with a letter; the whole message when it has no such prefix. Null
    // gives null.
    static const char* SentenceGet(const char* message);
    // The text for the box into buffer (always terminated; a buffer of 0 bytes is left alone): a
    // leading "Warning -- " or "Error -- " kept, SentenceGet of the rest, then every line wrapped
    // at blanks into lines of at most columns characters (UTF-8 characters; a word longer than a
    // line is cut; a line's leading blanks are kept, blanks between words become one), at most
    // rows lines, the last ending in CUT_MARK when text is left over; trailing line ends dropped.
    // columns and rows below their minimums count as the minimums. Null text gives "".
    static void Format(const char* text, int columns, int rows, char* buffer, size_t bufferSize);
};
} // namespace Velmora
