#pragma once
// The bounded form of "draw at random until one qualifies": the qualifying candidates are listed
// first and one of them is drawn with the play generator (QuibMath::Random of their count), so
// the pick always ends. With none, nothing is drawn and the caller goes without. Main thread
// only (the play generator).

#include "QuibMath.h"

#include <vector>

namespace Velmora
{
class CandidatePick
{
public:
    // One of the elements of all for which qualifies(element) holds, or a default-made T (null
    // for pointers) when none does.
    template <class T, class Qualifies>
    static T From(const std::vector<T>& all, Qualifies qualifies)
    {
        std::vector<T> candidates;
        for (const T& element : all)
        {
            if (qualifies(element))
            {
                candidates.push_back(element);
            }
        }
        if (candidates.empty())
        {
            return T();
        }
        return candidates[QuibMath::Random(static_cast<unsigned>(candidates.size()))];
    }
};
} // namespace Velmora
