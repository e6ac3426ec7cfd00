#pragma once
// JSONTextFilter: the reader's own checks of a document's raw text, made on each piece before
// YAJL reads it, for what YAJL would let pass:
// - a comment opened with "//" ends at CR as well as at LF (YAJL reads on to the next LF, so in
//   a file with CR line ends it would swallow the next line): such a CR is rewritten to LF;
// - strings and keys hold well-formed UTF-8 only: no overlong form, no surrogate, nothing above
//   U+10FFFF (YAJL checks only the byte patterns);
// - a "\u" escape of a surrogate comes in a high and low pair (YAJL makes a lone high one "?"
//   and a lone low one ill-formed UTF-8), and no escape is "\u0000" (which would cut a key or a
//   string where the engine reads it as C text);
// - the text may not end inside a string or a "/*" comment (YAJL ends its parse without a word
//   when such an unfinished token follows the document).
// The filter follows strings, escapes and comments the way YAJL's lexer does, so both agree on
// every byte up to YAJL's first error. Messages are worded like YAJL's. It also tells where the
// string or comment open at a piece's end began, so that the reader can hand YAJL whole tokens.
//
// Results on failure: a fault stops the filter at its byte; it then refuses everything. Holds no
// memory. One text at a time; main thread only, like the reader.

#include <cstddef>
#include <cstdint>

namespace Velmora
{
class JSONTextFilter
{
public:
    // Ready for the first byte of a text.
    void Init();
    // Checks bytes[0..count), the next piece of the text, rewriting in place each CR that ends a
    // "//" comment to LF. Returns count when the piece is sound, else the position of the first
    // byte at fault (FaultMessageGet says why).
    size_t Scan(unsigned char* bytes, size_t count);
    // Whether the pieces scanned end inside a string or a comment, or after a "/" between tokens.
    bool TokenOpenCheck() const { return state != STATE_BLANK && state != STATE_FAULT; }
    // Where the open string or comment (TokenOpenCheck) began: its first byte ('"' or '/') in the
    // piece of the last Scan, or null when it began in an earlier piece.
    const unsigned char* TokenStartGet() const { return tokenStart; }
    // Whether the text may end after the pieces scanned: not inside a string, an escape or a "/*"
    // comment. Text after a complete document can only be blanks and comments this way: YAJL
    // refuses every finished token there itself.
    bool EndCheck() const;
    // Why the filter stopped ("lexical error: ...\n"), or null while it has not.
    const char* FaultMessageGet() const { return fault; }

    // The length of a UTF-8 byte-order mark at the start of a text's first count bytes (0 or 3).
    static size_t ByteOrderMarkLengthGet(const unsigned char* bytes, size_t count);

    static const char* const TRAILING_MESSAGE;
    static const size_t BLOCK_SIZE = 64;

private:
    enum State : uint8_t
    {
        // Between tokens, or inside a number or a literal.
        STATE_BLANK,
        // After "/" between tokens.
        STATE_SLASH,
        STATE_LINE_COMMENT,
        STATE_BLOCK_COMMENT,
        // After "*" in a "/*" comment.
        STATE_BLOCK_STAR,
        STATE_STRING,
        // Inside a multi-byte UTF-8 sequence of a string.
        STATE_UTF8,
        // After "\" in a string.
        STATE_ESCAPE,
        // Reading the four digits of a "\u" escape.
        STATE_HEX,
        // After the escape of a high surrogate: its low one must follow.
        STATE_HIGH,
        STATE_FAULT
    };

    // Checks one byte, rewriting it when it is the CR that ends a line comment; false (fault
    // set) when it is at fault.
    bool ByteCheck(unsigned char* byte);
    // Whether the BLOCK_SIZE bytes at block, read from STATE_BLANK or STATE_STRING, hold nothing
    // the filter must look at but quotes (no backslash, no "/" between tokens, no byte of 0x80 or
    // above in a string); if so the state (and the open string's start) moves past them.
    bool BlockPass(const unsigned char* block);
    bool SurrogateFault(unsigned value);
    // A finished "\u" escape (its value in hexValue): its next state, or a fault.
    bool EscapeEnd();
    // A byte of 0x80 or above in a string: the first of a UTF-8 sequence; false when it cannot be.
    bool SequenceStart(unsigned char lead);

    State state;
    // STATE_UTF8: continuation bytes still to come and the range of the next one.
    uint8_t sequenceLeft;
    uint8_t sequenceLow;
    uint8_t sequenceHigh;
    // STATE_HEX: digits read and their value; whether the escape must be a low surrogate.
    uint8_t hexCount;
    bool lowExpected;
    unsigned hexValue;
    // The high surrogate waiting for its low one.
    unsigned highValue;
    // The first byte of the open string or comment when it began in the current piece.
    const unsigned char* tokenStart;
    const char* fault;
    char faultText[80];
};
} // namespace Velmora
