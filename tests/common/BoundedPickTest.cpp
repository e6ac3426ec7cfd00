// The bounded picks: a candidate drawn from those that qualify (one draw of the play generator,
// none without candidates), and a free place tried a bounded number of times.
#include "CandidatePick.h"
#include "FreePlace.h"
#include "QuibMath.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace Velmora;

namespace
{
// Sets both seeds of the play generator, so that a test can replay a draw from a known state. The
// candidate tests hold CandidatePick::From against a direct QuibMath::Random from the same seed,
// or count its results over many draws. The place test needs no seed: it gives FreePlace::Find a
// picker that simply counts up. The seeds are global, so a test that depends on a draw sets them
// itself first.
void GeneratorSeed(unsigned seed)
{
    QuibMath::Seed1 = seed;
    QuibMath::Seed2 = seed;
}

TEST(CandidatePickTest, OneDrawOverTheQualifyingOnlyAndNoDrawWithoutThem)
{
    const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8};
    struct Case
    {
        const char* what;
        bool (*qualifies)(int);
        std::vector<int> candidates;
    } cases[] = {
        {"even", [](int n) { return n % 2 == 0; }, {2, 4, 6, 8}},
        {"one", [](int n) { return n == 5; }, {5}},
        {"every", [](int) { return true; }, all},
        {"none", [](int) { return false; }, {}},
    };
    for (const Case& c : cases)
    {
        for (unsigned seed : {1u, 77u, 4242u})
        {
            // What one Random(count) from this seed picks, and where the generator is after it.
            GeneratorSeed(seed);
            // Random is not called for an empty list, so in the "none" case the seeds noted next
            // are still the fresh ones, and From must leave them so.
            const int expected =
                c.candidates.empty()
                    ? 0
                    : c.candidates[QuibMath::Random(static_cast<unsigned>(c.candidates.size()))];
            const unsigned seed1After = QuibMath::Seed1, seed2After = QuibMath::Seed2;
            // Without this second seeding From would go on from the state the direct draw left,
            // and neither its pick nor its end state could be compared.
            GeneratorSeed(seed);
            EXPECT_EQ(CandidatePick::From(all, c.qualifies), expected) << c.what << ", seed " << seed;
            EXPECT_EQ(QuibMath::Seed1, seed1After)
                << c.what << ": not exactly one draw (none without candidates)";
            EXPECT_EQ(QuibMath::Seed2, seed2After) << c.what;
        }
    }
}

TEST(CandidatePickTest, EveryCandidateCanBePickedAndAPointerPickIsNullWithoutOne)
{
    int values[4] = {};
    const std::vector<int*> all = {&values[0], &values[1], &values[2], &values[3]};
    GeneratorSeed(9);
    std::map<int*, int> counts;
    for (int i = 0; i < 400; i++)
    {
        counts[CandidatePick::From(all, [&values](int* p) { return p != &values[2]; })]++;
    }
    // 400 picks over three candidates give about 133 each, so the floor of 60 leaves wide room for
    // an uneven spread.
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts.count(&values[2]), 0u);
    for (const auto& picked : counts)
    {
        EXPECT_GT(picked.second, 60) << "candidate " << picked.first - values;
    }
    EXPECT_EQ(CandidatePick::From(all, [](int*) { return false; }), nullptr);
    EXPECT_EQ(CandidatePick::From(std::vector<int*>(), [](int*) { return true; }), nullptr);
}

TEST(FreePlaceTest, TheFirstFreeCandidateWithinTheBoundElseNothingAndTheOutputKept)
{
    const int ATTEMPTS = FreePlace::ATTEMPTS;
    struct Case
    {
        int freeFrom; // the first candidate that is free (candidates count from 1)
        bool found;
        int picks;
    } cases[] = {
        {1, true, 1},
        {3, true, 3},
        {ATTEMPTS, true, ATTEMPTS},
        {ATTEMPTS + 1, false, ATTEMPTS},
    };
    for (const Case& c : cases)
    {
        int picks = 0;
        int place = -1;
        // The picker returns 1, 2, 3 and so on, so a place is also the number of its try: free
        // from 3 means picks 1 and 2 are turned down, and place and picks both end as 3. The start
        // value -1 is never picked, so it shows that a failed search wrote nothing.
        const bool found = FreePlace::Find(
            &place, [&picks]() { return ++picks; }, [&c](int n) { return n >= c.freeFrom; }, "a test");
        EXPECT_EQ(found, c.found) << "free from " << c.freeFrom;
        EXPECT_EQ(picks, c.picks) << "free from " << c.freeFrom;
        EXPECT_EQ(place, c.found ? c.freeFrom : -1) << "free from " << c.freeFrom;
    }
}
} // namespace
