/*
 * Turns mouse, keyboard and widget input into action states and draws the cube world, its
 * background, shadows, sprites and particles with OpenGL. Update stores the mouse movement, and
 * each UpdateTimeStep rebuilds keyStates from it and the other sources before it advances the
 * world, so game code there sees fresh input. Draw sets up the viewport, depth state and camera,
 * then WorldDraw has the cubes hand in their faces, which CubeFacesDraw puts on screen around the
 * background pass. Shadows and depth-sorted drawables follow with depth writes off. The gathered
 * faces and backgroundPending are state of one frame's drawing and mean nothing outside it.
 */
#include <epoxy/gl.h>

#include "Vorn/VornManagerOpenGL.h"

#include "JoystickWidget.h"
#include "KeyboardManager.h"
#include "Platform/Screen.h"
#include "Matrix43.h"
#include "MouseManagerManyMouse.h"
#include "OpenGLVersion.h"
#include "PressButtonWidget.h"
#include "Sprite.h"
#include "TextureOpenGL.h"
#include "Vorn/VornCamera.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornParticleEffect.h"
#include "Vorn/VornScrollingBackground.h"
#include "Vorn/VornShadowOpenGL.h"
#include "Vorn/VornSprite.h"

#include <cmath>

namespace Velmora
{
namespace
{
const float DEGREES_PER_RADIAN = 57.29577951308232f;

// The readers are plain function pointers, which cannot hold a member function, so these two free
// functions wrap the widgets' own methods.
Point2<float> JoystickWidgetValueGet(JoystickWidget* widget)
{
    return widget->ValueGet();
}

bool PressButtonWidgetPressedCheck(PressButtonWidget* widget)
{
    return widget->PressedCheck();
}
} // namespace

VornManagerOpenGL VornManagerOpenGL::instance;
Point2<float> (*VornManagerOpenGL::joystickValueGet)(JoystickWidget*) = JoystickWidgetValueGet;
bool (*VornManagerOpenGL::buttonPressedCheck)(PressButtonWidget*) = PressButtonWidgetPressedCheck;

// Not virtual, nor is Deinit: called through a VornManagerCommon reference, only the common part
// would run and the input state would stay as it was. With both flags of each key cleared, a key
// already held down counts as just pressed in the first time step.
void VornManagerOpenGL::Init()
{
    const Point2<int> gameSize = Screen::instance.gameSize;
    viewport = Box2<float>(0.0f, 0.0f, float(gameSize.x), float(gameSize.y));
    VornManagerCommon::Init();
    swipeSensitivity = 0.75f;
    swipeLengthCap = 8.0f;
    swipeThreshold = 2.0f;
    swipeVelocity = Point2<float>();
    verticalSwipeTimer = 0;
    horizontalSwipeTimer = 0;
    swipeUp = swipeDown = swipeLeft = swipeRight = false;
    for (KeyState& state : keyStates)
    {
        state = KeyState{false, false};
    }
}

// The widgets are only forgotten, not deleted. Init does not set them, so they have to be given
// again before a new run.
void VornManagerOpenGL::Deinit()
{
    VornManagerCommon::Deinit();
    cubeFaces.Deinit();
    faceBuffer.Deinit();
    joystickWidget = nullptr;
    keyActionWidget = nullptr;
    keySecondaryActionWidget = nullptr;
}

// Does not call the common Update, so a call through the base class moves nothing in the world;
// UpdateTimeStep does that.
void VornManagerOpenGL::Update(unsigned)
{
    const Point2<int> motion = MouseManagerManyMouse::mouse.motion;
    mouseMovement = Point2<float>(float(motion.x), float(motion.y));
}

void VornManagerOpenGL::UpdateTimeStep(unsigned dt)
{
    InputStep(dt);
    VornManagerCommon::Update(dt);
}

// Every source ORs into pressed, so the flags must be cleared first and opposites resolved last.
// The hold timers count down before SwipeStep, which lets a swipe found in this step start with
// its full hold time; the comparison with dt keeps the unsigned timers from wrapping below 0.
void VornManagerOpenGL::InputStep(unsigned dt)
{
    for (KeyState& state : keyStates)
    {
        state.previouslyPressed = state.pressed;
        state.pressed = false;
    }
    verticalSwipeTimer = verticalSwipeTimer > dt ? verticalSwipeTimer - dt : 0;
    horizontalSwipeTimer = horizontalSwipeTimer > dt ? horizontalSwipeTimer - dt : 0;
    SwipeStep(dt);
    if (mouseControlEnabled)
    {
        MousePress();
    }
    KeysPress();
    WidgetsPress();
    OppositesRelease();
}

void VornManagerOpenGL::SwipeStep(unsigned dt)
{
    float length = Length(swipeVelocity);
    // The velocity loses 60 units of length per second: a step of 16 ms takes off 0.96, so a
    // length of 5 becomes 4.04. A length not above the decay, or a step of 0 ms, drops the
    // velocity to zero.
    const float decay = static_cast<float>(dt) / 1000.0f * 60.0f;
    if (decay != 0.0f && length > decay)
    {
        swipeVelocity = swipeVelocity * ((length - decay) / length);
        length -= decay;
    }
    else
    {
        swipeVelocity = Point2<float>();
        length = 0.0f;
    }
    const Point2<float> movement = mouseMovement * swipeSensitivity;
    const float dot = movement.x * swipeVelocity.x + movement.y * swipeVelocity.y;
    // Movement against the current velocity replaces it, so a reversal turns at once: with
    // velocity (4, 0), a movement of (-3, 0) gives (-3, 0) and not (1, 0).
    swipeVelocity = dot < 0.0f ? movement : swipeVelocity + movement;
    if (length > swipeLengthCap)
    {
        swipeVelocity = swipeVelocity * (swipeLengthCap / length);
        length = swipeLengthCap;
    }
    // Written as a negation so that a length that is not a number ends the swipe too. Clearing the
    // flags stops the presses at once even while a hold timer still runs, since MousePress needs
    // both.
    if (!(length > swipeThreshold))
    {
        swipeUp = swipeDown = swipeLeft = swipeRight = false;
        return;
    }
    // Mouse y grows downwards, so 90 degrees is down and 270 is up. The four sectors are 120
    // degrees wide and overlap by 30, which makes diagonals press two directions: a velocity of
    // (3, -3) gives -45, then 315, which is right and up.
    float angle = std::atan2(swipeVelocity.y, swipeVelocity.x) * DEGREES_PER_RADIAN;
    angle = angle < 0.0f ? angle + 360.0f : angle;
    if (angle > 120.0f && angle < 240.0f)
    {
        horizontalSwipeTimer = SWIPE_HOLD_MS;
        swipeLeft = true;
        swipeRight = false;
    }
    else if (angle < 60.0f || angle > 300.0f)
    {
        horizontalSwipeTimer = SWIPE_HOLD_MS;
        swipeRight = true;
        swipeLeft = false;
    }
    if (angle > 210.0f && angle < 330.0f)
    {
        verticalSwipeTimer = SWIPE_HOLD_MS;
        swipeUp = true;
        swipeDown = false;
    }
    else if (angle > 30.0f && angle < 150.0f)
    {
        verticalSwipeTimer = SWIPE_HOLD_MS;
        swipeDown = true;
        swipeUp = false;
    }
}

void VornManagerOpenGL::MousePress()
{
    if (verticalSwipeTimer > 0)
    {
        keyStates[ACTION_UP].pressed |= swipeUp;
        keyStates[ACTION_DOWN].pressed |= swipeDown;
    }
    if (horizontalSwipeTimer > 0)
    {
        keyStates[ACTION_LEFT].pressed |= swipeLeft;
        keyStates[ACTION_RIGHT].pressed |= swipeRight;
    }
    // The buttons need no timer; they press their actions for as long as they are held.
    const Mouse& mouse = MouseManagerManyMouse::mouse;
    keyStates[ACTION_ACTION].pressed |= mouse.LeftPressed();
    keyStates[ACTION_SECONDARY].pressed |= mouse.RightPressed();
}

void VornManagerOpenGL::KeysPress()
{
    const KeyboardCommon& keyboard = KeyboardManager::keyboard;
    keyStates[ACTION_UP].pressed |= keyboard.KeyPressed(KEY_UP);
    keyStates[ACTION_DOWN].pressed |= keyboard.KeyPressed(KEY_DOWN);
    keyStates[ACTION_LEFT].pressed |= keyboard.KeyPressed(KEY_LEFT);
    keyStates[ACTION_RIGHT].pressed |= keyboard.KeyPressed(KEY_RIGHT);
    keyStates[ACTION_ACTION].pressed |= keyboard.KeyPressed(KEY_ACTION);
    keyStates[ACTION_SECONDARY].pressed |= keyboard.KeyPressed(KEY_SECONDARY);
}

// The joystick's y grows upwards, opposite to the mouse's. A value of exactly 0.2 presses nothing,
// and a diagonal can press two directions.
void VornManagerOpenGL::WidgetsPress()
{
    if (joystickWidget && joystickValueGet)
    {
        const Point2<float> value = joystickValueGet(joystickWidget);
        keyStates[ACTION_UP].pressed |= value.y > JOYSTICK_DEAD_ZONE;
        keyStates[ACTION_DOWN].pressed |= value.y < -JOYSTICK_DEAD_ZONE;
        keyStates[ACTION_LEFT].pressed |= value.x < -JOYSTICK_DEAD_ZONE;
        keyStates[ACTION_RIGHT].pressed |= value.x > JOYSTICK_DEAD_ZONE;
    }
    if (buttonPressedCheck)
    {
        keyStates[ACTION_ACTION].pressed |= keyActionWidget && buttonPressedCheck(keyActionWidget);
        keyStates[ACTION_SECONDARY].pressed |=
            keySecondaryActionWidget && buttonPressedCheck(keySecondaryActionWidget);
    }
}

// Works on the combined sources, so the left key with the joystick pushed right presses neither.
// When one side is then let go, the other counts as just pressed, because both were stored as
// released.
void VornManagerOpenGL::OppositesRelease()
{
    if (keyStates[ACTION_UP].pressed && keyStates[ACTION_DOWN].pressed)
    {
        keyStates[ACTION_UP].pressed = keyStates[ACTION_DOWN].pressed = false;
    }
    if (keyStates[ACTION_LEFT].pressed && keyStates[ACTION_RIGHT].pressed)
    {
        keyStates[ACTION_LEFT].pressed = keyStates[ACTION_RIGHT].pressed = false;
    }
}

// The menu keys bypass keyStates, so a new press is judged by the keyboard itself and not against
// the previous time step.
bool VornManagerOpenGL::KeyMenuJustPressed()
{
    const KeyboardCommon& keyboard = KeyboardManager::keyboard;
    return keyboard.KeyJustPressed(KEY_ESCAPE) || keyboard.KeyJustPressed(KEY_Q);
}

bool VornManagerOpenGL::KeyMenuPressed()
{
    const KeyboardCommon& keyboard = KeyboardManager::keyboard;
    return keyboard.KeyPressed(KEY_ESCAPE) || keyboard.KeyPressed(KEY_Q);
}

void VornManagerOpenGL::TextureParametersApply(TextureOpenGL* texture)
{
    Screen::instance.TextureBind(texture->TextureIDGet());
    const bool modern = OpenGLVersion12Check();
    // GL_CLAMP_TO_EDGE came with OpenGL 1.2. The older GL_CLAMP lets linear filtering blend the
    // border colour into the edges, which nearest filtering avoids. Neither minifying filter uses
    // mipmaps, so the texture needs none.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, modern ? GL_CLAMP_TO_EDGE : GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, modern ? GL_CLAMP_TO_EDGE : GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, modern ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, modern ? GL_LINEAR : GL_NEAREST);
}

Box2<int> VornManagerOpenGL::ViewportPixelsGet(const Point2<int>& gameSize,
                                               const Point2<int>& frameBufferSize,
                                               const Point2<float>& compensation, const Box2<float>& area)
{
    const float w = float(gameSize.x);
    const float h = float(gameSize.y);
    const float fw = float(frameBufferSize.x);
    const float fh = float(frameBufferSize.y);
    if (w <= 0.0f || h <= 0.0f)
    {
        return Box2<int>();
    }
    // Compensation scales about the middle of the frame buffer, and y is flipped because OpenGL
    // counts from the bottom. Game size 800x600, frame buffer 1600x1200, compensation (1, 0.75)
    // and area (0, 0, 800, 300) give top 150 and height 450, hence y = 1200 - 600 = 600 and the
    // box (0, 600, 1600, 450).
    const float x = (area.x * fw / w - fw / 2) * compensation.x + fw / 2;
    const float width = area.width * fw / w * compensation.x;
    const float top = (area.y * fh / h - fh / 2) * compensation.y + fh / 2;
    const float height = area.height * fh / h * compensation.y;
    return Box2<int>(int(x), int(fh - (top + height)), int(width), int(height));
}

Matrix44 VornManagerOpenGL::ProjectionGet(float aspect, float nearPlane, float farPlane)
{
    Matrix44 projection;
    const float f = 1.0f / std::tan(FIELD_OF_VIEW_DEGREES / 2.0f / DEGREES_PER_RADIAN);
    for (float& element : projection.elements)
    {
        element = 0.0f;
    }
    // The camera looks along negative z. With planes 1 and 1000 the depth terms are about -1.002
    // and -2.002, so z = -1 maps to -1 and z = -1000 to 1 after the division by w. Equal planes or
    // an aspect of 0 take substitutes instead of dividing by zero.
    const float depth = nearPlane - farPlane;
    projection.At(0, 0) = aspect != 0.0f ? f / aspect : f;
    projection.At(1, 1) = f;
    projection.At(2, 2) = depth != 0.0f ? (farPlane + nearPlane) / depth : -1.0f;
    projection.At(3, 2) = -1.0f;
    projection.At(2, 3) = depth != 0.0f ? 2.0f * farPlane * nearPlane / depth : 0.0f;
    return projection;
}

Box2<int> VornManagerOpenGL::ViewportPixelsCurrentGet() const
{
    Screen& screen = Screen::instance;
    const Point2<float> compensation =
        screen.AspectRatioCompensateCheck() ? screen.AspectRatioCompensationGet() : Point2<float>(1.0f, 1.0f);
    return ViewportPixelsGet(screen.gameSize, screen.frameBufferSize, compensation, viewport);
}

void VornManagerOpenGL::Draw()
{
    Screen& screen = Screen::instance;
    screen.DrawMode2D(false);
    screen.MatrixPush();
    screen.MatrixSet(Matrix43::identity);
    const Box2<int> pixels = ViewportPixelsCurrentGet();
    // Quads batched earlier must go out before the scissor box changes, or they would be clipped
    // to this viewport.
    screen.BatchFlush();
    glScissor(pixels.x, pixels.y, pixels.width, pixels.height);
    glEnable(GL_SCISSOR_TEST);
    // The background comes behind the first opaque cube faces (CubeFacesDraw).
    backgroundPending = true;
    glViewport(pixels.x, pixels.y, pixels.width, pixels.height);
    screen.TexturingEnabledSet(true, false);
    glEnable(GL_DEPTH_TEST);
    // The equal case matters: the background is drawn at depth 1 and has to pass against a buffer
    // cleared to 1.
    glDepthFunc(GL_LEQUAL);
    // Must come before the clear, because a depth clear obeys the depth mask and WorldDraw left it
    // off in the last frame.
    glDepthMask(GL_TRUE);
    screen.DepthBufferClear();
    screen.ProjectionNativeSet(
        ProjectionGet(viewport.height != 0.0f ? viewport.width / viewport.height : 1.0f, nearPlaneDistance,
                      farPlaneDistance));
    VornCamera::instance.Draw();
    WorldDraw();
    screen.BatchFlush();
    screen.MatrixPop();
}

void VornManagerOpenGL::BackgroundBehindDraw()
{
    backgroundPending = false;
    Screen& screen = Screen::instance;
    // Kept because the 2D mode brings its own projection; the faces still to be drawn need the
    // world's back.
    const Matrix44 worldProjection = screen.projection;
    const Box2<int> pixels = ViewportPixelsCurrentGet();
    screen.DrawMode2D(false);
    glScissor(pixels.x, pixels.y, pixels.width, pixels.height);
    // At the far end of the depth range the background stays wherever no face was drawn.
    glEnable(GL_DEPTH_TEST);
    glDepthRange(1.0, 1.0);
    screen.MatrixPush();
    screen.MatrixSet(Matrix43::identity);
    BackgroundDraw();
    // The batch has to be flushed while the depth range is still 1 to 1, or the background would
    // be drawn at ordinary depths and could cover cubes.
    screen.BatchFlush();
    screen.MatrixPop();
    glDepthRange(0.0, 1.0);
    glViewport(pixels.x, pixels.y, pixels.width, pixels.height);
    screen.TexturingEnabledSet(true, false);
    glDepthMask(GL_TRUE);
    screen.ProjectionNativeSet(worldProjection);
}

void VornManagerOpenGL::BackgroundDraw()
{
    Screen& screen = Screen::instance;
    screen.MatrixPush();
    screen.MatrixTranslate(Point3<float>(viewport.x, viewport.y, 0.0f));
    if (scrollingBackground)
    {
        scrollingBackground->Draw();
    }
    if (backgroundSprite)
    {
        backgroundSprite->Draw();
    }
    screen.MatrixPop();
}

void VornManagerOpenGL::WorldDraw()
{
    // The fade replaces the colours' red, green and blue while it shades.
    faceBuffer.Sync(cubes, !fadeApplied);
    for (int i = 0; i < cubes.SizeGet(); ++i)
    {
        if (cubes[i])
        {
            cubes[i]->Draw();
        }
    }
    // Runs even when no cube handed in a face, and so also draws a background that is still
    // pending.
    CubeFacesDraw();
    Screen::instance.BatchFlush();
    // Shadows, sprites and particles are still tested against the cubes' depth but do not hide one
    // another, so their drawing order decides. The flush above lets batched cube faces write their
    // depth first.
    glDepthMask(GL_FALSE);
    for (int i = 0; i < sprites.SizeGet(); ++i)
    {
        if (sprites[i]->shadow)
        {
            sprites[i]->shadow->Draw();
        }
    }
    DrawablesDraw();
}

namespace
{
// Texture coordinates as u, v pairs for corners in strip order, (0,0), (0,1), (1,0), (1,1); the
// corners given to CubeFaceAdd must follow the same order.
const float CUBE_FACE_TEX_COORDS[8] = {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f};
} // namespace

bool VornManagerOpenGL::CubeFaceListedAdd(const VornCubeCommon* cube, VornCubeCommon::Face face,
                                          unsigned texture)
{
    // Indexed by Face, so it must follow that enum's order; -1 marks the faces the buffer has no
    // slot for.
    static const int SLOTS[VornCubeCommon::FACE_COUNT] = {
        VornCubeFaceBuffer::SLOT_TOP,   -1, VornCubeFaceBuffer::SLOT_LEFT, VornCubeFaceBuffer::SLOT_FRONT,
        VornCubeFaceBuffer::SLOT_RIGHT, -1};
    const int cell = cube->gridIndex;
    const int slot = SLOTS[face];
    // Only WorldDraw draws the cubes, straight after its Sync brought every cell in step.
    if (cube->color.alpha != 255 || slot < 0 || cell < 0 || cell >= cubes.SizeGet() || cubes[cell] != cube)
    {
        return false;
    }
    faceBuffer.FaceAdd(texture, cell, static_cast<VornCubeFaceBuffer::Slot>(slot));
    return true;
}

void VornManagerOpenGL::CubeFaceAdd(unsigned texture, const Point3<float> corners[4],
                                    const ColorRGBA8& colour)
{
    if (colour.alpha != 255)
    {
        CubeFacesDraw();
        Screen::instance.QuadAdd(texture, corners, CUBE_FACE_TEX_COORDS, colour);
        return;
    }
    if (!cubeFaces.allocator)
    {
        cubeFaces.allocator = theAllocatorDefault;
    }
    CubeFace face;
    face.texture = texture;
    // The position in the table, which starts again at 0 after each CubeFacesDraw.
    face.sequence = cubeFaces.SizeGet();
    for (int i = 0; i < 4; ++i)
    {
        face.corners[i] = corners[i];
    }
    face.colour = colour;
    cubeFaces.Add(face);
}

// The sequence breaks ties, so the result does not depend on the sort being stable: textures 7, 3,
// 7 come out as 3, then the first 7, then the second.
bool VornManagerOpenGL::CubeFaceOrderComparator(const CubeFace& a, const CubeFace& b)
{
    return a.texture != b.texture ? a.texture < b.texture : a.sequence < b.sequence;
}

void VornManagerOpenGL::CubeFacesDraw()
{
    VornCubeFaceBuffer::Fade fade{fadeApplied, fadeAppliedCentre, fadeAppliedFromDistance,
                                  fadeAppliedToDistance};
    // Only the frame's first call gets here. The remaining faces come after the background, so
    // that see-through ones have it behind them to blend with.
    if (backgroundPending)
    {
        faceBuffer.OpaqueDraw(fade);
        BackgroundBehindDraw();
    }
    faceBuffer.Draw(fade);
    cubeFaces.Sort(CubeFaceOrderComparator);
    Screen& screen = Screen::instance;
    for (int i = 0; i < cubeFaces.SizeGet(); ++i)
    {
        const CubeFace& face = cubeFaces[i];
        screen.QuadAdd(face.texture, face.corners, CUBE_FACE_TEX_COORDS, face.colour);
    }
    cubeFaces.Clear();
}

void VornManagerOpenGL::DrawablesDraw()
{
    Table<VornDrawable*> drawables;
    drawables.allocator = theAllocatorTemp;
    drawables.Reserve(particleEffects.SizeGet() + sprites.SizeGet());
    // Effects go in before sprites, and the stable sort keeps that order at equal depth, so a
    // sprite is drawn over an effect there.
    for (int i = 0; i < particleEffects.SizeGet(); ++i)
    {
        drawables.Add(particleEffects[i]);
    }
    for (int i = 0; i < sprites.SizeGet(); ++i)
    {
        drawables.Add(sprites[i]);
    }
    drawables.SortStable(VornDrawable::DepthOrderComparator, theAllocatorTemp);
    for (int i = 0; i < drawables.SizeGet(); ++i)
    {
        drawables[i]->Draw();
    }
    drawables.Deinit();
}
} // namespace Velmora
