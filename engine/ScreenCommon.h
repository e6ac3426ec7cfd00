#pragma once
// The platform-neutral part of the screen: the model-view matrix stack, the polygon counters of
// the frame and the count of operating-system focus. Main thread only.

#include "HeapID.h"
#include "Matrix43.h"
#include "Point3.h"
#include "Table.h"

namespace Velmora
{
class Quaternion;

class ScreenCommon
{
public:
    ScreenCommon() {}
    ScreenCommon(const ScreenCommon&) = delete;
    ScreenCommon& operator=(const ScreenCommon&) = delete;

    // Stores the heap, sets graphics search path 0 (and 1 when graphicsPath1 is not null), pushes
    // the identity (flags 0) as the base of the matrix stack; counters 0, focus count 1. This
    // screen's focus count becomes the one OSFocusCountGet reads.
    void Init(HeapID heap, const char* graphicsPath0, const char* graphicsPath1);
    // Releases the matrix stack; OSFocusCountGet no longer reads this screen.
    void Deinit();
    // Begins a frame's count: the finished frame's count raises the maximum, then restarts at 0.
    void PreDraw();

    // Pushes a copy of the top matrix; the dirty flag is not touched.
    void MatrixPush();
    // Removes the top matrix and sets the dirty flag. Popping the base entry is an assertion.
    void MatrixPop();
    // A copy of the top matrix.
    Matrix43 MatrixGet() const;
    void MatrixSet(const Matrix43& matrix);
    // top = R * top: a rotation in the parent frame.
    void MatrixRotate(const Quaternion& rotation);
    // top = top * R: a rotation in the local frame.
    void MatrixPreRotate(const Quaternion& rotation);
    // The same about the axis (0, 0, -1): a rotation in the screen plane.
    void MatrixRotate(float degrees);
    void MatrixPreRotate(float degrees);
    // Scales in the parent frame.
    void MatrixScale(const Point3<float>& scale);
    // Scales in the local frame.
    void MatrixPreScale(const Point3<float>& scale);
    // Moves in the parent frame.
    void MatrixTranslate(const Point3<float>& translation);
    // Moves along the top matrix's own axes.
    void MatrixPreTranslate(const Point3<float>& translation);

    // One loss of focus; the step from 1 to 0 raises "OnOSFocusLose" and makes the next frame's
    // duration 0.
    void OSFocusLose();
    // One gain of focus; the step from 0 to 1 raises "OnOSFocusGain".
    void OSFocusGain();
    // The focus count of the started screen, which the keyboard and the sound read for
    // themselves; 1 (focused) while no screen is started.
    static int OSFocusCountGet();

    // The started screen (the last Init not yet matched by its Deinit), or null.
    static ScreenCommon* started;

    // Set by every change of the top matrix; cleared when the matrix is sent to the device.
    bool modelViewDirty = false;
    // The last entry is the current model-view matrix.
    Table<Matrix43> matrixStack;
    // Triangles submitted in the frame in progress; draw calls add to it directly.
    int polygonCount = 0;
    // The largest count of a finished frame since Init.
    int polygonCountMax = 0;
    // Focused while above 0.
    int osFocusCount = 0;
    HeapID heap = HEAP_DEFAULT;

private:
    Matrix43& TopGet() { return *matrixStack.GetBack(); }
};
} // namespace Velmora
