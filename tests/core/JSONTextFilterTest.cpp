#include "JSONTextFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

using namespace Velmora;

namespace
{
// What the filter made of a text fed in pieces of a given size.
struct Outcome
{
    size_t fault;
    std::string message;
    bool endAllowed;
    // The bytes up to the fault (or all), with the filter's rewrites.
    std::string bytes;
    // Where the string or comment open at the end began (npos: none open).
    size_t tokenStart;

    bool operator==(const Outcome& other) const
    {
        return fault == other.fault && message == other.message && endAllowed == other.endAllowed &&
               bytes == other.bytes && tokenStart == other.tokenStart;
    }
};

Outcome Filter(std::string text, size_t pieceSize)
{
    JSONTextFilter filter;
    filter.Init();
    size_t tokenStart = std::string::npos;
    for (size_t at = 0; at < text.size(); at += pieceSize)
    {
        const size_t count = std::min(pieceSize, text.size() - at);
        unsigned char* piece = reinterpret_cast<unsigned char*>(&text[at]);
        const size_t sound = filter.Scan(piece, count);
        if (sound < count)
        {
            return {at + sound, filter.FaultMessageGet(), false, text.substr(0, at + sound),
                    std::string::npos};
        }
        if (!filter.TokenOpenCheck())
        {
            tokenStart = std::string::npos;
        }
        else if (filter.TokenStartGet())
        {
            tokenStart = at + static_cast<size_t>(filter.TokenStartGet() - piece);
        }
    }
    return {std::string::npos, "", filter.EndCheck(), text, tokenStart};
}

// Whole blocks pass at once when only quotes in them matter: fed in one piece, in pieces of
// every other size, or byte by byte (which never takes a whole block), random texts of quotes,
// escapes, comments, blanks and UTF-8 bytes (sparse among plain bytes, or dense) come out the
// same: the same fault at the same byte, the same end, the same rewrites, the same start of the
// string or comment left open.
TEST(JSONTextFilterTest, BlocksAndSingleBytesAgree)
{
    const std::string events = std::string("\"\\/*\n\rud80cf") + "\x0B\x0C\x80\xC3\xA9\xED\xA0\xBF";
    const std::string plain = "a \"1,";
    std::mt19937 random(1);
    for (int round = 0; round < 20000; ++round)
    {
        std::string text;
        const int length = static_cast<int>(random() % 400);
        const bool sparse = round % 2 == 0;
        for (int i = 0; i < length; ++i)
        {
            const bool event = !sparse || random() % 40 == 0;
            text += event ? events[random() % events.size()] : plain[random() % plain.size()];
        }
        SCOPED_TRACE(text);
        const Outcome single = Filter(text, 1);
        ASSERT_TRUE(Filter(text, 1024) == single);
        ASSERT_TRUE(Filter(text, 1 + random() % 100) == single);
    }
}
} // namespace
