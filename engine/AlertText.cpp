#include "AlertText.h"

#include <cstring>

namespace Velmora
{
const char* const AlertText::CUT_MARK = "...";

namespace
{
const char* const LEADS[] = {"Warning -- ", "Error -- "};
const char* const PREFIX_END = " -- ";

bool LetterCheck(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool PrefixCharacterCheck(char c)
{
    return LetterCheck(c) || (c >= '0' && c <= '9') || c == '_' || c == ':';
}

bool BlankCheck(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// Bytes of the UTF-8 character at text, never past the terminator nor over a byte that does not
// continue it (a malformed character counts as one byte).
size_t CharacterSizeGet(const char* text)
{
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    size_t size = 1;
    if (lead >= 0xF0)
    {
        size = 4;
    }
    else if (lead >= 0xE0)
    {
        size = 3;
    }
    else if (lead >= 0xC0)
    {
        size = 2;
    }
    for (size_t i = 1; i < size; ++i)
    {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
        {
            return i;
        }
    }
    return size;
}

// Lines of at most columns characters, at most rows of them, into a bounded buffer. Once the
// rows or the buffer run out every further write is refused and the last line ends in the cut
// mark (room for it is kept).
class LineWriter
{
public:
    LineWriter(char* buffer, size_t bufferSize, int columns, int rows)
        : buffer(buffer), room(bufferSize - 1 - strlen(AlertText::CUT_MARK)), columns(columns), rows(rows)
    {
        buffer[0] = 0;
    }

    bool FullCheck() const { return full; }
    bool WordOnLineCheck() const { return wordOnLine; }
    int ColumnGet() const { return column; }
    int ColumnsGet() const { return columns; }

    // One character of size bytes; on a full line it goes on the next one.
    void CharacterWrite(const char* character, size_t size)
    {
        if (column == columns)
        {
            LineEnd();
        }
        if (full)
        {
            return;
        }
        if (used + size > room)
        {
            Cut();
            return;
        }
        memcpy(buffer + used, character, size);
        used += size;
        buffer[used] = 0;
        ++column;
        wordOnLine = wordOnLine || character[0] != ' ';
    }
    void LineEnd()
    {
        if (full)
        {
            return;
        }
        if (rowsWritten == rows || used + 1 > room)
        {
            Cut();
            return;
        }
        buffer[used++] = '\n';
        buffer[used] = 0;
        lineStart = used;
        ++rowsWritten;
        column = 0;
        wordOnLine = false;
    }

private:
    // Ends the text: the last line loses what the cut mark needs and its trailing blanks.
    void Cut()
    {
        full = true;
        const size_t markLength = strlen(AlertText::CUT_MARK);
        size_t end = used;
        int kept = column;
        while (end > lineStart && (kept + static_cast<int>(markLength) > columns || buffer[end - 1] == ' '))
        {
            do
            {
                --end;
            } while (end > lineStart && (static_cast<unsigned char>(buffer[end]) & 0xC0) == 0x80);
            --kept;
        }
        memcpy(buffer + end, AlertText::CUT_MARK, markLength + 1);
        used = end + markLength;
    }

    char* buffer;
    size_t room;
    size_t used = 0;
    size_t lineStart = 0;
    int columns;
    int rows;
    int rowsWritten = 1;
    int column = 0;
    bool wordOnLine = false;
    bool full = false;
};

// The words of one line of text [begin, end) onto the writer: a blank between words, or a new
// line where the next word would not fit; blanks that start a line are kept as its indent (at most
// half a line).
void WordsWrite(const char* begin, const char* end, LineWriter& writer)
{
    const char* position = begin;
    if (!writer.WordOnLineCheck())
    {
        for (; position < end && BlankCheck(*position); ++position)
        {
            if (writer.ColumnGet() < writer.ColumnsGet() / 2)
            {
                writer.CharacterWrite(" ", 1);
            }
        }
    }
    while (position < end && !writer.FullCheck())
    {
        while (position < end && BlankCheck(*position))
        {
            ++position;
        }
        if (position == end)
        {
            return;
        }
        const char* wordEnd = position;
        int characters = 0;
        for (; wordEnd < end && !BlankCheck(*wordEnd); ++characters)
        {
            wordEnd += CharacterSizeGet(wordEnd);
        }
        if (writer.WordOnLineCheck())
        {
            if (writer.ColumnGet() + 1 + characters > writer.ColumnsGet())
            {
                writer.LineEnd();
            }
            else
            {
                writer.CharacterWrite(" ", 1);
            }
        }
        for (; position < wordEnd;)
        {
            const size_t size = CharacterSizeGet(position);
            writer.CharacterWrite(position, size);
            position += size;
        }
    }
}

// Each line of [begin, end) wrapped on lines of its own.
void LinesWrite(const char* begin, const char* end, LineWriter& writer)
{
    for (const char* line = begin; !writer.FullCheck();)
    {
        const char* lineEnd = static_cast<const char*>(memchr(line, '\n', static_cast<size_t>(end - line)));
        if (!lineEnd)
        {
            WordsWrite(line, end, writer);
            return;
        }
        WordsWrite(line, lineEnd, writer);
        writer.LineEnd();
        line = lineEnd + 1;
    }
}
} // namespace

const char* AlertText::SentenceGet(const char* message)
{
    if (!message || !LetterCheck(message[0]))
    {
        return message;
    }
    const char* end = message;
    while (PrefixCharacterCheck(*end))
    {
        ++end;
    }
    const size_t endLength = strlen(PREFIX_END);
    return strncmp(end, PREFIX_END, endLength) == 0 ? end + endLength : message;
}

void AlertText::Format(const char* text, int columns, int rows, char* buffer, size_t bufferSize)
{
    if (bufferSize == 0)
    {
        return;
    }
    buffer[0] = 0;
    if (!text || bufferSize <= strlen(CUT_MARK) + 1)
    {
        return;
    }
    LineWriter writer(buffer, bufferSize, columns > COLUMNS_MIN ? columns : COLUMNS_MIN,
                      rows > ROWS_MIN ? rows : ROWS_MIN);
    const char* body = text;
    for (const char* lead : LEADS)
    {
        const size_t leadLength = strlen(lead);
        if (strncmp(text, lead, leadLength) == 0)
        {
            WordsWrite(lead, lead + leadLength, writer);
            body = text + leadLength;
            break;
        }
    }
    body = SentenceGet(body);
    const char* end = body + strlen(body);
    while (end > body && (end[-1] == '\n' || BlankCheck(end[-1])))
    {
        --end;
    }
    LinesWrite(body, end, writer);
}
} // namespace Velmora
