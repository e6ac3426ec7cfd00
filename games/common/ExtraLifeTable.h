#pragma once
// Extra lives at score thresholds: one life per call at most, while the score is above the next
// threshold not yet awarded. A threshold that stands twice gives two lives in two calls. Main
// thread only.

namespace Velmora
{
class ExtraLifeTable
{
public:
    // thresholds stay owned by the caller (usually a constant table).
    ExtraLifeTable(const int* thresholds, int count) : thresholds(thresholds), count(count) {}

    // True (and one more awarded) when score is greater than the next threshold; false after the
    // last one.
    bool Award(int score);
    void Reset() { awarded = 0; }

    int awarded = 0;

private:
    const int* thresholds;
    int count;
};
} // namespace Velmora
