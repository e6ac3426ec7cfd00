#pragma once
// The world manager (the one object VornManagerOpenGL::instance): the level handling of
// VornManagerCommon plus the mapping of keys, mouse swipes and buttons and the optional on-screen
// joystick and button widgets to seven game actions, the per-time-step update and the drawing of
// the world in perspective. Main thread only, with the OpenGL context current for Draw.
//
// The cubes' faces are kept in a vertex buffer (VornCubeFaceBuffer) made on the first draw of a
// level; each draw rewrites the cells whose cubes changed, moved, appeared or went, and shades the
// faces with the distance fade the last update applied.
//
// Games call Init and Deinit from their playing screen; each frame Update (the mouse's movement),
// then UpdateTimeStep once per frame or per time slice ("just pressed" compares with the previous
// time step), then Draw. Nothing here fails: absent widgets, background or sprites are skipped.

#include "Box2.h"
#include "Box3.h"
#include "ColorRGBA8.h"
#include "Matrix44.h"
#include "Point2.h"
#include "Point3.h"
#include "Table.h"
#include "Vorn/VornCubeCommon.h"
#include "Vorn/VornCubeFaceBuffer.h"
#include "Vorn/VornManagerCommon.h"

namespace Velmora
{
class JoystickWidget;
class PressButtonWidget;
class TextureOpenGL;

class VornManagerOpenGL : public VornManagerCommon
{
public:
    enum Action
    {
        ACTION_UP = 0,
        ACTION_DOWN = 1,
        ACTION_LEFT = 2,
        ACTION_RIGHT = 3,
        ACTION_ACTION = 4,
        ACTION_SECONDARY = 5,
        ACTION_COUNT = 6
    };
    struct KeyState
    {
        bool pressed;
        bool previouslyPressed;
    };
    // Key codes of the actions.
    static const int KEY_UP = 126;
    static const int KEY_DOWN = 125;
    static const int KEY_LEFT = 123;
    static const int KEY_RIGHT = 124;
    static const int KEY_ACTION = 49;
    static const int KEY_SECONDARY = 11;
    static const int KEY_ESCAPE = 53;
    static const int KEY_Q = 12;
    // How long a detected swipe holds its direction.
    static const unsigned SWIPE_HOLD_MS = 30;
    // Joystick values beyond this press a direction.
    static constexpr float JOYSTICK_DEAD_ZONE = 0.2f;
    static constexpr float FIELD_OF_VIEW_DEGREES = 40.0f;

    // How the input step reads the optional widgets: the joystick's value and the buttons'
    // pressed state by default; tests put their own readers here. Null ignores the widgets.
    static Point2<float> (*joystickValueGet)(JoystickWidget* widget);
    static bool (*buttonPressedCheck)(PressButtonWidget* widget);

    VornManagerOpenGL() {}

    // Only stores the combined mouse's movement of this frame.
    void Update(unsigned dt) override;
    bool KeyUpJustPressed() override { return JustPressedCheck(ACTION_UP); }
    bool KeyUpPressed() override { return keyStates[ACTION_UP].pressed; }
    bool KeyDownJustPressed() override { return JustPressedCheck(ACTION_DOWN); }
    bool KeyDownPressed() override { return keyStates[ACTION_DOWN].pressed; }
    bool KeyLeftJustPressed() override { return JustPressedCheck(ACTION_LEFT); }
    bool KeyLeftPressed() override { return keyStates[ACTION_LEFT].pressed; }
    bool KeyRightJustPressed() override { return JustPressedCheck(ACTION_RIGHT); }
    bool KeyRightPressed() override { return keyStates[ACTION_RIGHT].pressed; }
    bool KeyActionJustPressed() override { return JustPressedCheck(ACTION_ACTION); }
    bool KeyActionPressed() override { return keyStates[ACTION_ACTION].pressed; }
    bool KeySecondaryActionJustPressed() override { return JustPressedCheck(ACTION_SECONDARY); }
    bool KeySecondaryActionPressed() override { return keyStates[ACTION_SECONDARY].pressed; }
    // Escape or Q, read straight from the keyboard.
    bool KeyMenuJustPressed() override;
    bool KeyMenuPressed() override;
    virtual void JoystickWidgetSet(JoystickWidget* widget) { joystickWidget = widget; }
    virtual void KeyActionWidgetSet(PressButtonWidget* widget) { keyActionWidget = widget; }
    virtual void KeySecondaryActionWidgetSet(PressButtonWidget* widget) { keySecondaryActionWidget = widget; }

    // The viewport over the game size, then the common Init, then the input defaults.
    void Init();
    // The common Deinit; forgets the widgets.
    void Deinit();
    // The input step, then the world's update.
    void UpdateTimeStep(unsigned dt);
    // The world in perspective inside the viewport; see the class comment. The background is
    // drawn after the cube faces of opaque textures, at the far end of the depth range, so that
    // only its pixels no such face covers are drawn: the picture is the one of drawing it first.
    void Draw();
    // Takes a cube face for the frame's world drawing: opaque faces (colour alpha 255) are
    // gathered and drawn grouped by texture, in their order within a texture; a translucent face
    // first draws the gathered ones, then itself, so that it keeps its place.
    void CubeFaceAdd(unsigned texture, const Point3<float> corners[4], const ColorRGBA8& colour);
    // Takes an opaque face of a cube in its cell of the grid, with its usual corners, for the
    // frame's world drawing from the face buffer; false (nothing taken) for a translucent cube, a
    // cube outside its cell, or a face the buffer does not hold.
    bool CubeFaceListedAdd(const VornCubeCommon* cube, VornCubeCommon::Face face, unsigned texture);
    // Edge clamping and linear filtering (nearest without OpenGL 1.2) on the texture.
    static void TextureParametersApply(TextureOpenGL* texture);
    void DrawWorldGrid() {}
    void DrawCubeBounds() {}
    void DrawTarget() {}
    void DrawCubeOutline(const Box3<float>&, ColorRGBA8) {}

    // The viewport in frame-buffer pixels (x, y from the bottom-left, width, height) for the game
    // size, the frame-buffer size, the aspect compensation scale and the viewport; pure.
    static Box2<int> ViewportPixelsGet(const Point2<int>& gameSize, const Point2<int>& frameBufferSize,
                                       const Point2<float>& compensation, const Box2<float>& viewport);
    // The perspective projection of the world's field of view; pure.
    static Matrix44 ProjectionGet(float aspect, float nearPlane, float farPlane);

    unsigned verticalSwipeTimer = 0;
    unsigned horizontalSwipeTimer = 0;
    bool swipeUp = false;
    bool swipeDown = false;
    bool swipeLeft = false;
    bool swipeRight = false;
    Point2<float> swipeVelocity;
    float swipeSensitivity = 0.75f;
    float swipeThreshold = 2.0f;
    float swipeLengthCap = 8.0f;
    Point2<float> mouseMovement;
    KeyState keyStates[ACTION_COUNT] = {};
    JoystickWidget* joystickWidget = nullptr;
    PressButtonWidget* keyActionWidget = nullptr;
    PressButtonWidget* keySecondaryActionWidget = nullptr;

    // The world's cube faces on the device.
    const VornCubeFaceBuffer& FaceBufferGet() const { return faceBuffer; }

    static VornManagerOpenGL instance;

private:
    struct CubeFace
    {
        unsigned texture;
        int sequence;
        Point3<float> corners[4];
        ColorRGBA8 colour;
    };
    static bool CubeFaceOrderComparator(const CubeFace& a, const CubeFace& b);
    // The opaque cube faces gathered while the world draws.
    Table<CubeFace> cubeFaces;
    VornCubeFaceBuffer faceBuffer;
    // The background pass of the frame being drawn is still to come.
    bool backgroundPending = false;
    void CubeFacesDraw();

    bool JustPressedCheck(int action) const
    {
        return keyStates[action].pressed && !keyStates[action].previouslyPressed;
    }
    void InputStep(unsigned dt);
    void SwipeStep(unsigned dt);
    void MousePress();
    void KeysPress();
    void WidgetsPress();
    void OppositesRelease();
    void BackgroundDraw();
    // The background pass behind the cube faces drawn so far, then the world's draw state again.
    void BackgroundBehindDraw();
    Box2<int> ViewportPixelsCurrentGet() const;
    void WorldDraw();
    void DrawablesDraw();
};
} // namespace Velmora
