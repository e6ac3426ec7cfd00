#pragma once
// The world's camera: an eye looking at a target, kept as a pitch and a yaw. Draw applies the
// view transform to the screen's matrix. The one camera is VornCamera::instance. Main thread only.
//
// LookAt with the eye and the target at the same depth keeps the previous angles (only the two
// points are stored). Init resets everything; Deinit and Update do nothing.

#include "Point3.h"
#include "Quaternion.h"

namespace Velmora
{
class VornCamera
{
public:
    VornCamera() {}

    virtual void Init();
    virtual void Deinit() {}
    virtual void Update(unsigned) {}
    // Pre-rotates the screen's matrix by pitchRotation * yawRotation, then pre-translates by -eye.
    virtual void Draw();

    void LookAt(const Point3<float>& eyePoint, const Point3<float>& targetPoint);

    Point3<float> eye = Point3<float>(-420.0f, -110.0f, -1250.0f);
    float pitch = 0.0f;
    float yaw = 0.0f;
    Point3<float> target;
    Quaternion pitchRotation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    Quaternion yawRotation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f);

    static VornCamera instance;
};
} // namespace Velmora
