/*
 * Keeps the state a screen needs whatever its graphics library: a stack of model-view matrices,
 * polygon counters and the focus count. Init has to run before a matrix method, because they work
 * on the stack's last entry and Init pushes the first. Changes to that entry raise modelViewDirty,
 * which tells the drawing code to send the matrix again.
 */
#include "ScreenCommon.h"

#include "Allocator.h"
#include "Debug.h"
#include "EventManager.h"
#include "GraphicsPathManager.h"
#include "Platform/Clock.h"
#include "Quaternion.h"

namespace Velmora
{
ScreenCommon* ScreenCommon::started = nullptr;

namespace
{
const int MATRIX_STACK_CAPACITY = 32;

// The rotation of the quaternion as a general matrix (flags 0).
Matrix43 RotationMatrixGet(const Quaternion& rotation)
{
    Matrix43 matrix;
    matrix.RotationSet(rotation);
    matrix.flags = 0;
    return matrix;
}

Quaternion ScreenPlaneRotationGet(float degrees)
{
    // For 90 degrees this gives w and -z of about 0.7071, with x and y 0.
    Quaternion rotation;
    rotation.RotationSet(degrees, Point3<float>(0.0f, 0.0f, -1.0f));
    return rotation;
}
} // namespace

void ScreenCommon::Init(HeapID _heap, const char* graphicsPath0, const char* graphicsPath1)
{
    heap = _heap;
    GraphicsPathManager::instance.Set(0, graphicsPath0);
    if (graphicsPath1)
    {
        GraphicsPathManager::instance.Set(1, graphicsPath1);
    }
    // Released before the allocator is replaced, so a repeated Init starts again from a single
    // base entry.
    matrixStack.Deinit();
    matrixStack.allocator = theAllocatorHeaps[heap];
    matrixStack.Reserve(MATRIX_STACK_CAPACITY);
    Matrix43 base = Matrix43::identity;
    base.flags = 0;
    matrixStack.Add(base);
    modelViewDirty = true;
    polygonCount = 0;
    polygonCountMax = 0;
    osFocusCount = 1;
    started = this;
}

void ScreenCommon::Deinit()
{
    matrixStack.Deinit();
    // A screen that was started later keeps its place when an older one is released.
    if (started == this)
    {
        started = nullptr;
    }
}

int ScreenCommon::OSFocusCountGet()
{
    return started ? started->osFocusCount : 1;
}

void ScreenCommon::PreDraw()
{
    if (polygonCount > polygonCountMax)
    {
        polygonCountMax = polygonCount;
    }
    polygonCount = 0;
}

void ScreenCommon::MatrixPush()
{
    // The copy equals the old top, so a matrix already sent to the device stays valid.
    matrixStack.Add(TopGet());
}

void ScreenCommon::MatrixPop()
{
    // The base entry stays: checked before anything is removed.
    QUIB_ASSERT(matrixStack.SizeGet() > 1);
    modelViewDirty = true;
    matrixStack.RemoveIndex(matrixStack.SizeGet() - 1);
}

Matrix43 ScreenCommon::MatrixGet() const
{
    return matrixStack[matrixStack.SizeGet() - 1];
}

void ScreenCommon::MatrixSet(const Matrix43& matrix)
{
    TopGet() = matrix;
    modelViewDirty = true;
}

void ScreenCommon::MatrixRotate(const Quaternion& rotation)
{
    Matrix43& top = TopGet();
    // The rotation stands on the left, so it also turns the translation already in the matrix
    // about the parent's origin.
    top = RotationMatrixGet(rotation) * top;
    modelViewDirty = true;
}

void ScreenCommon::MatrixPreRotate(const Quaternion& rotation)
{
    Matrix43& top = TopGet();
    top = top * RotationMatrixGet(rotation);
    modelViewDirty = true;
}

void ScreenCommon::MatrixRotate(float degrees)
{
    MatrixRotate(ScreenPlaneRotationGet(degrees));
}

void ScreenCommon::MatrixPreRotate(float degrees)
{
    MatrixPreRotate(ScreenPlaneRotationGet(degrees));
}

void ScreenCommon::MatrixScale(const Point3<float>& scale)
{
    TopGet().Scale(scale);
    modelViewDirty = true;
}

void ScreenCommon::MatrixPreScale(const Point3<float>& scale)
{
    TopGet().PreScale(scale);
    modelViewDirty = true;
}

void ScreenCommon::MatrixTranslate(const Point3<float>& translation)
{
    Matrix43& top = TopGet();
    top.translation = top.translation + translation;
    // The flag would be untrue once the matrix moves things; it is cleared without testing the
    // sum.
    top.flags &= ~Matrix43::FLAG_NO_TRANSLATION;
    modelViewDirty = true;
}

void ScreenCommon::MatrixPreTranslate(const Point3<float>& translation)
{
    TopGet().PreTranslate(translation);
    modelViewDirty = true;
}

void ScreenCommon::OSFocusLose()
{
    // The count may go below 0, and only the exact step to 0 is reported. Two losses give 1, 0, -1
    // with one event; two gains are then needed before OnOSFocusGain is raised.
    --osFocusCount;
    if (osFocusCount == 0)
    {
        EventManager::instance.Trigger("OnOSFocusLose", nullptr);
        Clock::instance.ResetRequest();
    }
}

void ScreenCommon::OSFocusGain()
{
    ++osFocusCount;
    if (osFocusCount == 1)
    {
        EventManager::instance.Trigger("OnOSFocusGain", nullptr);
    }
}
} // namespace Velmora
