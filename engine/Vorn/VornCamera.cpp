/*
 * Turns an eye and a target into a pitch and a yaw with their rotations, which Draw later applies
 * to the screen's matrix together with the eye's translation.
 */
#include "Vorn/VornCamera.h"

#include "Platform/Screen.h"
#include "QuibMath.h"

#include <cmath>

namespace Velmora
{
VornCamera VornCamera::instance;

void VornCamera::Init()
{
    eye = Point3<float>(-420.0f, -110.0f, -1250.0f);
    pitch = 0.0f;
    yaw = 0.0f;
    target = Point3<float>();
    pitchRotation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    yawRotation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

void VornCamera::LookAt(const Point3<float>& eyePoint, const Point3<float>& targetPoint)
{
    eye = eyePoint;
    target = targetPoint;
    const float depth = target.z - eye.z;
    if (depth == 0.0f)
    {
        return;
    }
    // From eye (-420, -110, -1250) to a target at the origin, depth is 1250, so pitch is atan(110
    // / 1250), about 5.0 degrees, and yaw about -18.6.
    pitch = RadiansToDegrees(std::atan((target.y - eye.y) / depth));
    yaw = -RadiansToDegrees(std::atan((target.x - eye.x) / depth));
    pitchRotation.RotationSet(pitch, Point3<float>(1.0f, 0.0f, 0.0f));
    yawRotation.RotationSet(yaw, Point3<float>(0.0f, 1.0f, 0.0f));
}

void VornCamera::Draw()
{
    Screen& screen = Screen::instance;
    screen.MatrixPreRotate(pitchRotation * yawRotation);
    screen.MatrixPreTranslate(Point3<float>(-eye.x, -eye.y, -eye.z));
}
} // namespace Velmora
