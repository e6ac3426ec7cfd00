#include "FloatyScore.h"

namespace Velmora
{
void FloatyScore::Init(const Point3<float>& start)
{
    position = start;
    finished = false;
}

void FloatyScore::Update(unsigned dt)
{
    (void)dt;
}
} // namespace Velmora
