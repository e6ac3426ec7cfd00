/*
 * Orders drawables by ascending depth; equal depths compare false both ways.
 */
#include "Vorn/VornDrawable.h"

namespace Velmora
{
bool VornDrawable::DepthOrderComparator(VornDrawable*& a, VornDrawable*& b)
{
    return b->DepthGet() > a->DepthGet();
}
} // namespace Velmora
