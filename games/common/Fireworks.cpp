#include "Fireworks.h"

#include "GameAccess.h"
#include "QuibMath.h"

namespace Velmora
{
float Fireworks::OffsetDraw(float extent)
{
    // A negative extent still draws, so that the sequence of draws does not depend on the box.
    const int whole = static_cast<int>(extent);
    return static_cast<float>(QuibMath::Random(whole > 0 ? static_cast<unsigned>(whole) : 0u));
}

void Fireworks::Start(JSONValue* effect, const Point3<float>& base, const Box3<float>& box, int count,
                      unsigned delayRange)
{
    const Point3<float> corner = base + Point3<float>(box.x, box.y, box.z);
    for (int i = 0; i < count; i++)
    {
        const float dx = OffsetDraw(box.width);
        const float dy = OffsetDraw(box.height);
        const float dz = OffsetDraw(box.depth);
        const int delay = static_cast<int>(QuibMath::Random(delayRange));
        World().ParticleAdd(effect, corner + Point3<float>(dx, dy, dz), delay);
    }
}
} // namespace Velmora
