/*
 * Awards thresholds in table order; awarded is the next one's index.
 */
#include "ExtraLifeTable.h"

namespace Velmora
{
bool ExtraLifeTable::Award(int score)
{
    if (awarded < 0 || awarded >= count || score <= thresholds[awarded])
    {
        return false;
    }
    awarded++;
    return true;
}
} // namespace Velmora
