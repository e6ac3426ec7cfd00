/*
 * Checks bounded string copying, UTF-8 truncation and tokenizing, conversion between UTF-8, UTF-16
 * and code points, and owned string copies. Most tests are tables of cases: a call is made on a
 * prepared buffer, then its result, the bytes it left and the exact warnings are compared. The
 * fixture keeps a log running for the whole test, and taking the warnings empties it, so every
 * case must take its own before the next one runs. A final conversion test compares against iconv
 * over the full Unicode range, and death tests cover null pointers and zero sizes.
 */
#include "Debug.h"
#include "TestSupport.h"
#include "UTF8.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iconv.h>
#include <string>
#include <vector>

using namespace Velmora;

namespace
{
// The UTF-8 variants log this after the warning of the plain function they build on, so a cut is
// reported twice.
const char* const TRUNCATE_WARNING_3 = "UTF8Truncate -- truncation occurred.  bufferSize: 3\n";
const char* const TRUNCATE_WARNING_4 = "UTF8Truncate -- truncation occurred.  bufferSize: 4\n";

// Logs every warning into an in-memory save folder so that a test can read exactly what was
// reported.
class UTF8Test : public ::testing::Test
{
protected:
    void SetUp() override { log.Start(); }
    void TearDown() override { log.Stop(); }
    // The warnings logged since the last call.
    std::string WarningsTake() { return log.Take(); }

    TestSupport::AlertRecorder recorder;
    TestSupport::LogRecorder log;
};

// Takes plain numbers, so that a test can also spell unpaired surrogates, which are not valid
// text.
std::u16string Units(std::initializer_list<uint16_t> units)
{
    return std::u16string(units.begin(), units.end());
}

// The functions under test take UTF-16 as short. The result points into the given string, so with
// a temporary it is good only until the end of the full expression.
const short* ShortsGet(const std::u16string& text)
{
    return reinterpret_cast<const short*>(text.c_str());
}

TEST_F(UTF8Test, BoundedCopyAppendAndFormat)
{
    // One signature for functions with different parameters, so that a single loop can run them
    // all.
    typedef std::function<bool(char*, size_t)> Operation;
    struct Case
    {
        const char* name;
        // Placed in the buffer before the call. A text as long as the buffer leaves no room for a
        // terminator, which is how the unterminated case is made.
        std::string initial;
        size_t bufferSize;
        Operation operation;
        bool result;
        std::string text;
        std::string warnings;
    };
    const std::string strncpyWarning4 =
        "QuibStrncpy -- truncation or error occurred\n   destinationSize: 4\n";
    const std::string strncpyWarning3 =
        "QuibStrncpy -- truncation or error occurred\n   destinationSize: 3\n";
    const std::string strncatWarning4 =
        "QuibStrncat -- truncation or error occurred\n   destinationSize: 4\n";
    const std::string snprintfWarning4 =
        "QuibVsnprintf -- truncation or error occurred\n   bufferSize: 4\n   format: %s\n";
    // Binds a function and its source text, leaving the buffer and its size to be supplied by the
    // loop. Only the pointer to the source is captured, which is enough for literals.
    auto copy = [](bool (*function)(char*, const char*, size_t), const char* source)
    { return Operation([=](char* buffer, size_t size) { return function(buffer, source, size); }); };
    // Sizes include the terminator, so "abcd" in 4 bytes keeps "abc". In 3 bytes the plain copy of
    // h, C3, A9 keeps h and half of the two-byte character; the UTF-8 form then drops the stray
    // byte and leaves "h". Appending "cdef" to "ab" in 5 bytes has room for two more characters.
    // Appending nothing to a full buffer succeeds. An unterminated buffer loses its last byte to a
    // terminator and gets nothing appended. A malformed argument fails even when the formatted
    // text fits.
    const Case cases[] = {
        {"strncpy fits", "", 8, copy(QuibStrncpy, "abc"), true, "abc", ""},
        {"strncpy exact", "", 4, copy(QuibStrncpy, "abcd"), false, "abc", strncpyWarning4},
        {"strncpy splits", "", 3, copy(QuibStrncpy, "h\xC3\xA9llo"), false, "h\xC3", strncpyWarning3},
        {"utf8 strncpy", "", 3, copy(UTF8Strncpy, "h\xC3\xA9llo"), false, "h",
         strncpyWarning3 + TRUNCATE_WARNING_3},
        {"plain utf8 strncpy", "", 3, copy(QuibUTF8Strncpy, "h\xC3\xA9llo"), false, "h",
         strncpyWarning3 + TRUNCATE_WARNING_3},
        {"utf8 strncpy fits", "", 4, copy(UTF8Strncpy, "h\xC3\xA9"), true, "h\xC3\xA9", ""},
        {"strncat full, non-empty", "abc", 4, copy(QuibStrncat, "d"), false, "abc", strncatWarning4},
        {"strncat full, empty", "abc", 4, copy(QuibStrncat, ""), true, "abc", ""},
        {"strncat partial", "ab", 5, copy(QuibStrncat, "cdef"), false, "abcd",
         "QuibStrncat -- truncation or error occurred\n   destinationSize: 5\n"},
        {"strncat unterminated", "abcd", 4, copy(QuibStrncat, "x"), false, "abc",
         "QuibStrncat -- destination was not null-terminated.  truncating\n   destinationSize: 4\n"},
        {"utf8 strncat splits", "ab", 4, copy(UTF8Strncat, "\xC3\xA9"), false, "ab",
         strncatWarning4 + TRUNCATE_WARNING_4},
        {"plain utf8 strncat", "ab", 4, copy(QuibUTF8Strncat, "\xC3\xA9"), false, "ab",
         strncatWarning4 + TRUNCATE_WARNING_4},
        {"utf8 strncat fits", "a", 4, copy(UTF8Strncat, "\xC3\xA9"), true, "a\xC3\xA9", ""},
        {"snprintf fits", "", 8, [](char* b, size_t s) { return QuibSnprintf(b, s, "%d-%s", 12, "x"); }, true,
         "12-x", ""},
        {"snprintf cut", "", 4, [](char* b, size_t s) { return QuibSnprintf(b, s, "%s", "ab\xC3\xA9"); },
         false, "ab\xC3", snprintfWarning4},
        {"utf8 snprintf cut", "", 4, [](char* b, size_t s) { return UTF8Snprintf(b, s, "%s", "ab\xC3\xA9"); },
         false, "ab", snprintfWarning4 + TRUNCATE_WARNING_4},
        {"plain utf8 snprintf cut", "", 4,
         [](char* b, size_t s) { return QuibUTF8Snprintf(b, s, "%s", "ab\xC3\xA9"); }, false, "ab",
         snprintfWarning4 + TRUNCATE_WARNING_4},
        {"utf8 snprintf malformed argument", "", 8,
         [](char* b, size_t s) { return UTF8Snprintf(b, s, "%s", "a\x80z"); }, false, "a",
         "UTF8Truncate -- truncation occurred.  bufferSize: 8\n"},
    };
    for (const Case& c : cases)
    {
        // Guard bytes behind the buffer catch any write past its size.
        std::vector<char> buffer(c.bufferSize + 4, '#');
        // Copies no terminator; the branch below adds one only where the buffer has room for it.
        memcpy(buffer.data(), c.initial.data(), c.initial.size());
        if (c.initial.size() < c.bufferSize)
        {
            buffer[c.initial.size()] = 0;
        }
        EXPECT_EQ(c.operation(buffer.data(), c.bufferSize), c.result) << c.name;
        EXPECT_EQ(std::string(buffer.data()), c.text) << c.name;
        EXPECT_EQ(std::string(buffer.data() + c.bufferSize, 4), "####") << c.name;
        // Taken even where no warning is expected, so that an unexpected one is pinned to the case
        // that caused it.
        EXPECT_EQ(WarningsTake(), c.warnings) << c.name;
    }
}

TEST_F(UTF8Test, StrncpyFillsTheRestWithZeros)
{
    char buffer[8];
    // Filled with a visible byte first, so that any position the copy leaves alone shows up.
    memset(buffer, 'x', sizeof(buffer));
    EXPECT_TRUE(QuibStrncpy(buffer, "ab", sizeof(buffer)));
    // Built with an explicit length, since a comparison as text would stop at the first zero and
    // miss the padding.
    EXPECT_EQ(std::string(buffer, sizeof(buffer)), std::string("ab\0\0\0\0\0\0", 8));
}

TEST_F(UTF8Test, TruncateCutsAtTheFirstMalformedOrIllFittingCharacter)
{
    struct Case
    {
        std::string text;
        size_t bufferSize;
        bool result;
        std::string expected;
    };
    // A text of n bytes needs a size of n + 1. The x with a three-byte character is 4 bytes: it
    // passes at 5, but at 4 only 3 bytes are usable, so the cut falls back to "x". A lead byte of
    // F8 or FF, a lone continuation byte and a sequence broken off by another character or the
    // terminator all end the text before them. The literal with 80 is split because a following b
    // would be read as part of the hex escape.
    const Case cases[] = {
        {"hello", 6, true, "hello"},
        {"", 1, true, ""},
        {"a\x80"
         "b",
         4, false, "a"},
        {"ab", 2, false, "a"},
        {"\xC3\xA9", 3, true, "\xC3\xA9"},
        {"\xC3\xA9", 2, false, ""},
        {"x\xE2\x82\xAC", 5, true, "x\xE2\x82\xAC"},
        {"x\xE2\x82\xAC", 4, false, "x"},
        {"\xF0\x9F\x98\x80", 5, true, "\xF0\x9F\x98\x80"},
        {"\xF0\x9F\x98\x80", 4, false, ""},
        {"a\xF8\x88\x80\x80\x80", 10, false, "a"},
        {"a\xFF", 10, false, "a"},
        {"a\xE2\x82x", 10, false, "a"},
        {"a\xC3", 10, false, "a"},
        // Overlong forms and encoded surrogates pass.
        {"\xC0\x80z", 10, true, "\xC0\x80z"},
        {"\xED\xA0\x80", 10, true, "\xED\xA0\x80"},
    };
    for (const Case& c : cases)
    {
        std::string buffer = c.text;
        // Makes the terminator part of the string's own contents. Several cases claim a size of 10
        // for a much shorter text, so the function has to stop at that terminator and not run to
        // the size.
        buffer.resize(c.text.size() + 1);
        EXPECT_EQ(UTF8Truncate(&buffer[0], c.bufferSize), c.result) << c.text;
        EXPECT_EQ(std::string(buffer.c_str()), c.expected) << c.text;
        // Kept in a variable because a second take would come back empty.
        std::string warnings = WarningsTake();
        if (c.result)
        {
            EXPECT_EQ(warnings, "") << c.text;
        }
        else
        {
            EXPECT_EQ(warnings, "UTF8Truncate -- truncation occurred.  bufferSize: " +
                                    std::to_string(c.bufferSize) + "\n")
                << c.text;
        }
    }
}

TEST_F(UTF8Test, StrtokWalksTokensAndReportsCuts)
{
    // The two leading delimiters are skipped, so "a" is at offset 2 and the returned position is
    // 3, on the delimiter behind it. The next call skips that one, reads "b" at 4 and returns 5,
    // the terminator.
    const char* text = "  a b";
    char token[8];
    bool success = false;
    const char* next = UTF8Strtok(text, " ", token, sizeof(token), &success);
    EXPECT_EQ(next, text + 3);
    EXPECT_STREQ(token, "a");
    EXPECT_TRUE(success);
    next = UTF8Strtok(next, " ", token, sizeof(token), &success);
    EXPECT_EQ(next, text + 5);
    EXPECT_STREQ(token, "b");
    EXPECT_TRUE(success);
    // Cleared first to show that the call sets it: running out of tokens gives a null position but
    // counts as success.
    success = false;
    EXPECT_EQ(UTF8Strtok(next, " ", token, sizeof(token), &success), nullptr);
    EXPECT_TRUE(success);
    EXPECT_EQ(WarningsTake(), "");

    // Several delimiters; the success flag is optional.
    const char* list = ",;x\xC3\xA9;,yz";
    next = UTF8Strtok(list, ",;", token, sizeof(token), nullptr);
    EXPECT_STREQ(token, "x\xC3\xA9");
    // Offsets count bytes: two delimiters, the x and a two-byte character put the next delimiter
    // at 5.
    EXPECT_EQ(next, list + 5);
    next = UTF8Strtok(next, ",;", token, sizeof(token), nullptr);
    EXPECT_STREQ(token, "yz");
    EXPECT_EQ(*next, 0);

    // The second space after the colon is the delimiter itself, printed as passed.
    const char* tokenWarning =
        "UTF8Strtok -- truncation occurred.\n   tokenBufferSize: 4\n   delimiters:  \n";
    // Too long: the part that fits, and the position behind the whole token.
    const char* longToken = "abcdef gh";
    // Set beforehand, so the false expected below can only come from the call.
    success = true;
    next = UTF8Strtok(longToken, " ", token, 4, &success);
    EXPECT_STREQ(token, "abc");
    // The position is behind all six letters, so the dropped "def" does not come back as a token
    // of its own.
    EXPECT_EQ(next, longToken + 6);
    EXPECT_FALSE(success);
    EXPECT_EQ(WarningsTake(), tokenWarning);
    // A token of exactly the buffer size minus one fits.
    next = UTF8Strtok("abc", " ", token, 4, &success);
    EXPECT_TRUE(success);
    EXPECT_STREQ(token, "abc");
    // Never half a character.
    next = UTF8Strtok("ab\xC3\xA9", " ", token, 4, &success);
    // Three bytes fit, which would be a, b and the lead byte C3. The lead byte is dropped, and
    // both the truncation and the tokenizer report it.
    EXPECT_STREQ(token, "ab");
    EXPECT_FALSE(success);
    EXPECT_EQ(WarningsTake(), std::string(TRUNCATE_WARNING_4) + tokenWarning);
}

TEST_F(UTF8Test, CodePointsFromUTF8)
{
    struct Case
    {
        std::string bytes;
        int length;
        unsigned code;
        std::string warning;
    };
    const std::string prefix = "UTF8CharacterToUnicode -- ";
    // The result is the number of bytes used, or -1. For C3 A9 the lead gives 3 and the
    // continuation 0x29, so the code is 3 * 64 + 0x29 = 0xE9. Empty text decodes its terminator as
    // a one-byte character 0. In the sequences that are too short, the terminator is met where a
    // continuation byte should be and is refused as one. The overlong C0 80 and the encoded
    // surrogate D800 are accepted.
    const Case cases[] = {
        {"A", 1, 'A', ""},
        {"", 1, 0, ""},
        {"\xC3\xA9", 2, 0xE9, ""},
        {"\xE2\x82\xAC", 3, 0x20AC, ""},
        {"\xF0\x9F\x98\x80", 4, 0x1F600, ""},
        {"\xF4\x8F\xBF\xBF", 4, 0x10FFFF, ""},
        {"\xC0\x80", 2, 0, ""},
        {"\xED\xA0\x80", 3, 0xD800, ""},
        {"\xC3(", -1, 0, prefix + "invalid continuation byte of 2-byte character.\n"},
        {"\xE2\x82", -1, 0, prefix + "invalid continuation byte of 3-byte character.\n"},
        {"\xF0\x9F\x98", -1, 0, prefix + "invalid continuation byte of 4-byte character.\n"},
        {"\x80", -1, 0, prefix + "invalid starting byte of UTF-8 character.\n"},
        {"\xF8\x88\x80\x80\x80", -1, 0, prefix + "invalid starting byte of UTF-8 character.\n"},
    };
    for (const Case& c : cases)
    {
        // A value no case decodes to, so that a failed call which touched the output would be
        // noticed.
        unsigned code = 0xABCDEF;
        EXPECT_EQ(UTF8CharacterToUnicode(&code, c.bytes.c_str()), c.length) << c.bytes;
        EXPECT_EQ(code, c.length < 0 ? 0xABCDEFu : c.code) << c.bytes;
        EXPECT_EQ(WarningsTake(), c.warning) << c.bytes;
    }
}

TEST_F(UTF8Test, CodePointsToUTF8)
{
    struct Case
    {
        unsigned code;
        size_t size;
        int length;
        std::string bytes;
        std::string warning;
    };
    const std::string prefix = "UnicodeCharacterToUTF8 -- ";
    // The sizes are those of the character alone, with no room for a terminator. The codes sit on
    // the borders where the length changes: 0x7FF is the last with two bytes, 0x800 the first with
    // three, 0xFFFF the last with three and 0x10000 the first with four. Surrogate D800 is encoded
    // like any other number, while anything above 0x10FFFF is refused.
    const Case cases[] = {
        {'A', 1, 1, "A", ""},
        {0xE9, 2, 2, "\xC3\xA9", ""},
        {0x7FF, 2, 2, "\xDF\xBF", ""},
        {0x800, 3, 3, "\xE0\xA0\x80", ""},
        {0xD800, 3, 3, "\xED\xA0\x80", ""},
        {0xFFFF, 3, 3, "\xEF\xBF\xBF", ""},
        {0x10000, 4, 4, "\xF0\x90\x80\x80", ""},
        {0x10FFFF, 8, 4, "\xF4\x8F\xBF\xBF", ""},
        {0xE9, 1, -1, "", prefix + "not enough room for 2-byte character.\n"},
        {0x20AC, 2, -1, "", prefix + "not enough room for 3-byte character.\n"},
        {0x1F600, 3, -1, "", prefix + "not enough room for 4-byte character.\n"},
        {0x110000, 8, -1, "", prefix + "invalid Unicode character number: 1114112.\n"},
    };
    for (const Case& c : cases)
    {
        // Zeroed so that the result can be read as text, and so that a failed call must leave it
        // empty.
        char buffer[8] = {};
        EXPECT_EQ(UnicodeCharacterToUTF8(buffer, c.code, c.size), c.length) << c.code;
        EXPECT_EQ(std::string(buffer), c.bytes) << c.code;
        EXPECT_EQ(WarningsTake(), c.warning) << c.code;
    }
}

TEST_F(UTF8Test, CodePointsToAndFromUTF16)
{
    struct Case
    {
        unsigned code;
        size_t size;
        int bytes;
        std::u16string units;
        std::string warning;
    };
    const std::string prefix = "UnicodeCharacterToUTF16 -- ";
    // Sizes and results are in bytes, not units. Above 0xFFFF a pair is needed: 0x1F600 less
    // 0x10000 is 0xF600, whose upper ten bits are 0x3D and lower ten 0x200, giving D83D and DE00.
    // Unlike the UTF-8 encoder, this one refuses D800 to DFFF, and the codes on either side of
    // that range are checked as accepted.
    const Case cases[] = {
        {'A', 2, 2, Units({'A'}), ""},
        {0xD7FF, 2, 2, Units({0xD7FF}), ""},
        {0xE000, 2, 2, Units({0xE000}), ""},
        {0xFFFF, 2, 2, Units({0xFFFF}), ""},
        {0x1F600, 4, 4, Units({0xD83D, 0xDE00}), ""},
        {0x10000, 4, 4, Units({0xD800, 0xDC00}), ""},
        {0x10FFFF, 4, 4, Units({0xDBFF, 0xDFFF}), ""},
        {0xFFFF, 1, -1, Units({}), prefix + "Not enough room for 2-byte character.\n"},
        {0x1F600, 3, -1, Units({}), prefix + "Not enough room for 4-byte character.\n"},
        {0xD800, 4, -1, Units({}), prefix + "invalid Unicode character number: 55296.\n"},
        {0xDFFF, 4, -1, Units({}), prefix + "invalid Unicode character number: 57343.\n"},
        {0x110000, 4, -1, Units({}), prefix + "invalid Unicode character number: 1114112.\n"},
    };
    for (const Case& c : cases)
    {
        // Room for a pair and a zero unit that ends it, since the encoder is given space for the
        // character only.
        std::u16string buffer(3, 0);
        EXPECT_EQ(UnicodeCharacterToUTF16(reinterpret_cast<short*>(&buffer[0]), c.code, c.size), c.bytes)
            << c.code;
        EXPECT_EQ(std::u16string(buffer.c_str()), c.units) << c.code;
        EXPECT_EQ(WarningsTake(), c.warning) << c.code;
        // The encoded character must decode to the same code and use the same number of bytes.
        if (c.bytes > 0)
        {
            unsigned back = 0;
            EXPECT_EQ(UTF16CharacterToUnicode(&back, ShortsGet(buffer)), c.bytes) << c.code;
            EXPECT_EQ(back, c.code);
        }
    }

    // A high or low surrogate must be followed by a low one.
    const char* lowWarning = "UTF16CharacterToUnicode -- invalid low surrogate.\n";
    for (const std::u16string& units : {Units({0xD83D, 'A'}), Units({0xD83D}), Units({0xDE00, 'A'})})
    {
        // Must survive the failed call unchanged.
        unsigned code = 7;
        EXPECT_EQ(UTF16CharacterToUnicode(&code, ShortsGet(units)), -1);
        EXPECT_EQ(code, 7u);
        EXPECT_EQ(WarningsTake(), lowWarning);
    }
}

TEST_F(UTF8Test, WholeTextConversions)
{
    const std::string mixed = "a\xC3\xA9\xF0\x9F\x98\x80";
    const std::u16string mixed16 = Units({'a', 0xE9, 0xD83D, 0xDE00});
    struct Case8
    {
        std::string source;
        size_t size;
        bool result;
        std::u16string output;
        std::string warnings;
    };
    // When a character cannot be converted, the log holds the reason from the single-character
    // function and then this line. Plain lack of room gives the truncation line alone.
    const std::string problem = "UTF8ToUTF16 -- Problem occurred while converting string.\n";
    // Sizes are in bytes and include a two-byte terminator. The mixed text is 4 units, so it needs
    // 10 bytes. At 9, the first two characters leave 5 bytes, while the pair and the terminator
    // need 6. An odd size of 7 holds three whole units, which is "ab" and the terminator. The
    // encoded surrogate passes the UTF-8 decoder and fails in the UTF-16 encoder. Whatever was
    // converted before a failure is kept.
    const Case8 cases8[] = {
        {mixed, 10, true, mixed16, ""},
        {"", 2, true, Units({}), ""},
        {"a", 2, false, Units({}), "UTF8ToUTF16 -- Truncation occurred while converting string.\n"},
        {"abc", 7, false, Units({'a', 'b'}), "UTF8ToUTF16 -- Truncation occurred while converting string.\n"},
        {mixed, 9, false, Units({'a', 0xE9}),
         "UnicodeCharacterToUTF16 -- Not enough room for 4-byte character.\n" + problem},
        {"a\x80", 10, false, Units({'a'}),
         "UTF8CharacterToUnicode -- invalid starting byte of UTF-8 character.\n" + problem},
        {"a\xED\xA0\x80", 10, false, Units({'a'}),
         "UnicodeCharacterToUTF16 -- invalid Unicode character number: 55296.\n" + problem},
    };
    for (const Case8& c : cases8)
    {
        // The filler is not zero, so the output compares equal only if the conversion wrote its
        // own terminator, on failure too.
        std::vector<uint16_t> buffer(c.size / 2 + 4, 0xEEEE);
        EXPECT_EQ(UTF8ToUTF16(reinterpret_cast<short*>(buffer.data()), c.source.c_str(), c.size), c.result)
            << c.source;
        std::u16string output(reinterpret_cast<const char16_t*>(buffer.data()));
        EXPECT_EQ(output, c.output) << c.source;
        // The terminator counts toward the size as well.
        EXPECT_LE((output.size() + 1) * 2, c.size) << c.source;
        EXPECT_EQ(WarningsTake(), c.warnings) << c.source;
    }

    struct Case16
    {
        std::u16string source;
        size_t size;
        bool result;
        std::string output;
        std::string warnings;
    };
    const std::string problem16 = "UTF16ToUTF8 -- Problem occurred while converting string.\n";
    const std::string truncation16 = "UTF16ToUTF8 -- Truncation occurred while converting string.\n";
    // The mixed text takes 1 + 2 + 4 bytes and a terminator, 8 in all. At 4 the first two
    // characters fill the buffer exactly, which is plain truncation. At 7 there are 3 bytes left
    // besides the terminator, too few for the four-byte character, so the encoder reports it
    // first.
    const Case16 cases16[] = {
        {mixed16, 8, true, mixed, ""},
        {Units({}), 1, true, "", ""},
        {Units({'a'}), 1, false, "", truncation16},
        {mixed16, 4, false, "a\xC3\xA9", truncation16},
        {mixed16, 7, false, "a\xC3\xA9",
         "UnicodeCharacterToUTF8 -- not enough room for 4-byte character.\n" + problem16},
        {Units({'a', 0xD83D, 'b'}), 10, false, "a",
         "UTF16CharacterToUnicode -- invalid low surrogate.\n" + problem16},
        {Units({0xFFFF}), 4, true, "\xEF\xBF\xBF", ""},
    };
    for (const Case16& c : cases16)
    {
        // The four extra bytes are guards, checked below for writes past the size.
        std::string buffer(c.size + 4, '#');
        EXPECT_EQ(UTF16ToUTF8(&buffer[0], ShortsGet(c.source), c.size), c.result) << c.output;
        EXPECT_EQ(std::string(buffer.c_str()), c.output) << c.output;
        EXPECT_EQ(buffer.substr(c.size), "####");
        EXPECT_EQ(WarningsTake(), c.warnings) << c.output;
    }
}

TEST_F(UTF8Test, ConvertedSizes)
{
    // The sizes are in bytes and include the terminator, so empty text needs 2 bytes as UTF-16 and
    // 1 as UTF-8.
    EXPECT_EQ(UTF8ToUTF16Size(""), 2u);
    EXPECT_EQ(UTF8ToUTF16Size("a\xC3\xA9\xF0\x9F\x98\x80"), 10u);
    EXPECT_EQ(UTF16ToUTF8Size(ShortsGet(Units({}))), 1u);
    EXPECT_EQ(UTF16ToUTF8Size(ShortsGet(Units({'a', 0xE9, 0xD83D, 0xDE00}))), 8u);
    EXPECT_EQ(WarningsTake(), "");

    // Failure is the largest 32-bit number, not 0, so a caller must test for it before using the
    // result as a buffer size.
    EXPECT_EQ(UTF8ToUTF16Size("a\x80"), 0xFFFFFFFFu);
    EXPECT_EQ(WarningsTake(), "UTF8CharacterToUnicode -- invalid starting byte of UTF-8 character.\n"
                              "UTF8ToUTF16Size -- Problem encountered for string.\n");
    // Decoding accepts this sequence; the failure comes from the UTF-16 side, as the first warning
    // shows.
    EXPECT_EQ(UTF8ToUTF16Size("\xED\xA0\x80"), 0xFFFFFFFFu);
    EXPECT_EQ(WarningsTake(), "UnicodeCharacterToUTF16 -- invalid Unicode character number: 55296.\n"
                              "UTF8ToUTF16Size -- Problem encountered for string.\n");
    EXPECT_EQ(UTF16ToUTF8Size(ShortsGet(Units({'a', 0xDC00}))), 0xFFFFFFFFu);
    EXPECT_EQ(WarningsTake(), "UTF16CharacterToUnicode -- invalid low surrogate.\n"
                              "UTF16ToUTF8Size -- Problem decoding a UTF-16 character.\n");
    // A pair of low surrogates decodes to a number beyond Unicode.
    EXPECT_EQ(UTF16ToUTF8Size(ShortsGet(Units({0xDC00, 0xDC00}))), 0xFFFFFFFFu);
    // DC00 less D800 is 0x400, shifted up ten bits 0x100000, and with 0x10000 added 0x110000,
    // which is the 1114112 in the warning.
    EXPECT_EQ(WarningsTake(), "UnicodeCharacterToUTF8 -- invalid Unicode character number: 1114112.\n"
                              "UTF16ToUTF8Size -- Problem encoding a character as UTF-8.\n");
}

// Converts the whole input in one call and returns exactly the bytes produced. The output may
// contain zero bytes, so its length comes from the counters and not from a terminator.
std::string IconvConvert(const char* to, const char* from, const std::string& input)
{
    iconv_t converter = iconv_open(to, from);
    EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1));
    // Enough for the conversions used here: four bytes of UTF-32 become at most four bytes of
    // UTF-8 or UTF-16.
    std::string output(input.size() * 2 + 16, 0);
    // The iconv interface takes a pointer to non-const input, although it only reads through it.
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char* out = &output[0];
    size_t outLeft = output.size();
    size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    EXPECT_NE(result, static_cast<size_t>(-1)) << errno;
    EXPECT_EQ(inLeft, 0u);
    iconv_close(converter);
    // iconv lowers outLeft by what it wrote, so the difference is the length of the result.
    output.resize(output.size() - outLeft);
    return output;
}

// Every Unicode scalar value but 0, converted by the C library as the reference.
TEST_F(UTF8Test, ConversionsAgreeWithIconvOverEveryCodePoint)
{
    std::vector<uint32_t> codes;
    for (uint32_t code = 1; code <= 0x10FFFF; ++code)
    {
        // Surrogates are not characters of their own, and iconv would refuse them.
        if (code < 0xD800 || code > 0xDFFF)
        {
            codes.push_back(code);
        }
    }
    // The raw memory of the codes is UTF-32LE only on a little-endian host. The encoding names
    // with LE also keep iconv from adding a byte order mark.
    const std::string utf32(reinterpret_cast<const char*>(codes.data()), codes.size() * 4);
    const std::string utf8 = IconvConvert("UTF-8", "UTF-32LE", utf32);
    std::string utf16Bytes = IconvConvert("UTF-16LE", "UTF-32LE", utf32);
    // Units are host order; this host is little-endian.
    ASSERT_EQ(reinterpret_cast<const unsigned char*>(u"\x0102")[0], 0x02);
    std::u16string utf16(reinterpret_cast<const char16_t*>(utf16Bytes.data()), utf16Bytes.size() / 2);

    // Character by character, both directions.
    const char* position8 = utf8.c_str();
    const char16_t* position16 = utf16.c_str();
    // One combined flag instead of several expectations for each of more than a million codes.
    bool allMatch = true;
    for (uint32_t code : codes)
    {
        // Holds the longest character and no terminator, hence the comparisons by length below.
        char bytes[4];
        int length8 = UnicodeCharacterToUTF8(bytes, code, sizeof(bytes));
        unsigned decoded8 = 0;
        int used8 = UTF8CharacterToUnicode(&decoded8, position8);
        short units[2];
        int length16 = UnicodeCharacterToUTF16(units, code, sizeof(units));
        unsigned decoded16 = 0;
        int used16 = UTF16CharacterToUnicode(&decoded16, reinterpret_cast<const short*>(position16));
        // The lengths are tested before memcmp, because -1 would turn into a huge unsigned count.
        bool match = length8 > 0 && memcmp(bytes, position8, length8) == 0 && used8 == length8 &&
                     decoded8 == code && length16 > 0 && memcmp(units, position16, length16) == 0 &&
                     used16 == length16 && decoded16 == code;
        if (!match)
        {
            ADD_FAILURE() << "code point " << code;
            allMatch = false;
            // After a mismatch the two positions can no longer be trusted to be at the start of
            // the next character, so going on would only report follow-up failures.
            break;
        }
        position8 += length8;
        // The length is in bytes and the pointer moves in 16-bit units, so a pair of 4 bytes
        // advances it by 2.
        position16 += length16 / 2;
    }
    EXPECT_TRUE(allMatch);

    // Whole texts, with exactly the sizes the size functions give.
    unsigned size16 = UTF8ToUTF16Size(utf8.c_str());
    // Fatal on mismatch, because the buffer below is allocated from this size.
    ASSERT_EQ(size16, (utf16.size() + 1) * 2);
    std::vector<short> converted16(size16 / 2);
    EXPECT_TRUE(UTF8ToUTF16(converted16.data(), utf8.c_str(), size16));
    // A true-or-false check, so that a mismatch does not print the whole text. The size takes in
    // the terminator.
    EXPECT_TRUE(memcmp(converted16.data(), utf16.c_str(), size16) == 0);
    unsigned size8 = UTF16ToUTF8Size(ShortsGet(utf16));
    ASSERT_EQ(size8, utf8.size() + 1);
    std::string converted8(size8, '#');
    EXPECT_TRUE(UTF16ToUTF8(&converted8[0], ShortsGet(utf16), size8));
    EXPECT_TRUE(converted8 == std::string(utf8.c_str(), utf8.size() + 1));
    // The UTF-8 text passes the truncation check untouched.
    std::string copy = utf8;
    EXPECT_TRUE(UTF8Truncate(&copy[0], copy.size() + 1));
    EXPECT_TRUE(copy == utf8);
    EXPECT_EQ(WarningsTake(), "");
}

TEST_F(UTF8Test, OwnedCopies)
{
    char* copy = StringClone("abc");
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, "abc");
    StringDelete(copy);
    // StringDelete clears the caller's pointer, which is what makes the second call on it
    // harmless.
    EXPECT_EQ(copy, nullptr);
    StringDelete(copy);

    // The copy ends before the first malformed sequence.
    const char* cut = StringClone("ab\x80"
                                  "cd",
                                  HEAP_TEMP);
    EXPECT_STREQ(cut, "ab");
    // The size is that of the copy: five bytes and a terminator.
    EXPECT_EQ(WarningsTake(), "UTF8Truncate -- truncation occurred.  bufferSize: 6\n");
    // Works on a pointer to const as well, and clears it in the same way.
    StringDelete(cut);
    EXPECT_EQ(cut, nullptr);

    // Null in gives null out, in both forms and without a warning.
    EXPECT_EQ(StringClone(nullptr), nullptr);
    EXPECT_EQ(StringClone(nullptr, 3, HEAP_DEFAULT), nullptr);

    // The counted form copies exactly length bytes, without a UTF-8 check.
    char* part = StringClone("a\x80"
                             "bcdef",
                             3, HEAP_DEFAULT);
    // Reads four bytes to include the terminator added behind the three that were asked for.
    EXPECT_EQ(std::string(part, 4), std::string("a\x80"
                                                "b\0",
                                                4));
    StringDelete(part);
    char* embedded = StringClone("x\0y", 3, HEAP_DEFAULT);
    // The length alone decides how much is copied, so a zero inside the text does not end it.
    EXPECT_EQ(std::string(embedded, 4), std::string("x\0y\0", 4));
    StringDelete(embedded);
    EXPECT_EQ(WarningsTake(), "");
}

TEST_F(UTF8Test, SmallTextFunctions)
{
    // A strict less-than: equal texts give false and a prefix comes before the longer text, as
    // ordered containers require.
    EXPECT_TRUE(StringComparator("a", "b"));
    EXPECT_FALSE(StringComparator("b", "a"));
    EXPECT_FALSE(StringComparator("a", "a"));
    EXPECT_TRUE(StringComparator("a", "ab"));

    // The grave accent and the brace are the ASCII neighbours of a and z and must stay, as must
    // the bytes of a two-byte character. The text is changed in place, so it has to be an array
    // and not a literal.
    char upper[] = "abz AZ09{`\xC3\xA9";
    EXPECT_EQ(QuibStrupr(upper), upper);
    EXPECT_STREQ(upper, "ABZ AZ09{`\xC3\xA9");
    EXPECT_EQ(QuibStrupr(nullptr), nullptr);

    // The quote, both square brackets and the backslash each become one question mark, so the
    // length stays the same and multi-byte characters are left whole.
    unsigned char dangerous[] = "a\"[\\]b\xC3\xA9";
    ReplaceDangerousCharactersUTF8(dangerous);
    EXPECT_STREQ(reinterpret_cast<char*>(dangerous), "a????b\xC3\xA9");
    // Null is accepted and does nothing.
    ReplaceDangerousCharactersUTF8(nullptr);
}

TEST(UTF8DeathTest, NullPointersAndZeroSizesAbort)
{
    char buffer[4] = {};
    short units[4] = {};
    unsigned code;
    struct Case
    {
        std::function<void()> call;
        const char* expression;
    };
    // The expressions are regular expressions, so brackets and dots are escaped. Naming the failed
    // condition proves that the intended check fired and not a crash further on. UTF8ToUTF16 needs
    // at least 2 bytes because its terminator alone takes that much, so a size of 1 already stops.
    const Case cases[] = {
        {[&] { QuibStrncpy(nullptr, "a", 4); }, "\\(destination\\), function QuibStrncpy, file UTF8\\.cpp"},
        {[&] { QuibStrncpy(buffer, "a", 0); }, "\\(destinationSize\\)"},
        {[&] { QuibStrncpy(buffer, nullptr, 4); }, "\\(source\\)"},
        {[&] { QuibStrncat(buffer, "a", 0); }, "\\(destinationSize\\), function QuibStrncat"},
        {[&] { QuibSnprintf(buffer, 0, "x"); }, "\\(bufferSize\\)"},
        {[&] { UTF8Truncate(nullptr, 4); }, "\\(text\\), function UTF8Truncate"},
        {[&] { UTF8Strtok("a", "", buffer, 4, nullptr); }, "delimiters"},
        {[&] { UTF8Strtok("a", " ", buffer, 0, nullptr); }, "\\(tokenBufferSize\\)"},
        {[&] { UTF8ToUTF16(units, "a", 1); }, "\\(destSizeBytes >= 2\\)"},
        {[&] { UTF16ToUTF8(buffer, units, 0); }, "\\(destSizeBytes\\)"},
        {[&] { UnicodeCharacterToUTF8(buffer, 'a', 0); }, "\\(destSizeBytes\\)"},
        {[&] { UTF8CharacterToUnicode(&code, nullptr); }, "\\(src\\)"},
        {[&] { UTF8ToUTF16Size(nullptr); }, "\\(text\\)"},
    };
    for (const Case& c : cases)
    {
        // Every call aborts in a child process of its own, so the loop carries on with the next
        // case.
        EXPECT_DEATH(c.call(), c.expression);
    }
}
} // namespace
