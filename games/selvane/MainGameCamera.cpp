// MainGame's camera: the fly-in, the slow pan after the column and the shake after a fast drop.
#include "MainGame.h"

#include "Block.h"
#include "Player.h"
#include "Progression.h"
#include "QuibMath.h"
#include "Vorn/VornCamera.h"

namespace Velmora
{
namespace
{
// Degrees a second, as the wrap at 360 in UpdateCamera shows: one full swing takes 360 / 700, a
// little over half a second.
const float SHAKE_PHASE_RATE = 700.0f;
// Amplitude lost a second, in a straight line: a shake of amplitude 5 dies out in half a second.
const float SHAKE_DECAY = 10.0f;
const float PAN_SPEED = 5.0f;
// The camera looks at the column's column less two, nudged a little to the left.
const int PAN_COLUMN_OFFSET = 2;
const float PAN_NUDGE = 0.05f;

// value moved towards goal by step, unless the step would pass it.
float Approach(float value, float goal, float step)
{
    // Within one step of the goal the value stays put and does not snap to it: from 0 towards 1 by
    // 0.4 it goes to 0.4, then 0.8, and rests there. So it never swings back and forth around the
    // goal.
    if (value < goal && value + step <= goal)
    {
        return value + step;
    }
    if (value > goal && value - step >= goal)
    {
        return value - step;
    }
    return value;
}
} // namespace

void MainGame::UpdateCamera(unsigned dt)
{
    const float s = static_cast<float>(dt) / 1000.0f;
    if (shakeAmplitude != 0.0f)
    {
        shakePhase += SHAKE_PHASE_RATE * s;
        shakePhase = shakePhase > 360.0f ? 0.0f : shakePhase;
        shakeAmplitude -= SHAKE_DECAY * s;
        // The clamp to exactly 0 is what ends the shake at the test above. The next line then
        // stores an offset of 0, so the eye is not left displaced.
        shakeAmplitude = shakeAmplitude <= 0.0f ? 0.0f : shakeAmplitude;
        shakeOffset = QuibMath::Sin(shakePhase) * shakeAmplitude;
    }
    // Without a column the entry column stands in, which gives k = 3 - 2 - 0.05 = 0.95.
    const Block* lowest = Player::instance.currentBlocks[0];
    const int column = lowest ? lowest->gridPosition.x : SelvaneIds::ENTRY_COLUMN;
    const float k = static_cast<float>(column - PAN_COLUMN_OFFSET) - PAN_NUDGE;
    cameraEyeGoal =
        CAMERA_START_POSITION + CAMERA_OFFSET + CAMERA_LOOK_AT_OFFSET + Point3<float>(k, shakeOffset, 0.0f);
    cameraTargetGoal = CAMERA_START_POSITION + CAMERA_LOOK_AT_OFFSET + Point3<float>(k, 0.0f, 0.0f);
    // Only x is eased; y is taken straight from the goal so that the shake shows in full. The
    // target gets no shake, so the view tilts about a steady point.
    cameraEye = Point3<float>(Approach(cameraEye.x, cameraEyeGoal.x, PAN_SPEED * s), cameraEyeGoal.y,
                              cameraEyeGoal.z);
    cameraTarget = Point3<float>(Approach(cameraTarget.x, cameraTargetGoal.x, PAN_SPEED * s),
                                 cameraTargetGoal.y, cameraTargetGoal.z);
}

void MainGame::CameraLook()
{
    VornCamera::instance.LookAt(cameraEye, cameraTarget);
}

void MainGame::StartCameraInit()
{
    // The last of the three offsets is the one UpdateCamera adds to the eye in play.
    cameraTransition.Start(CAMERA_START_POSITION, CAMERA_FLYIN_START_OFFSET, CAMERA_FLYIN_MIDDLE_OFFSET,
                           CAMERA_OFFSET, CAMERA_LOOK_AT_OFFSET, CAMERA_FLYIN_DURATION,
                           &ProgressionSmoothStop::instance);
}

void MainGame::StartCameraDeinit()
{
    cameraTransition.Start(CAMERA_START_POSITION, CAMERA_OFFSET, CAMERA_FLYOUT_MIDDLE_OFFSET,
                           CAMERA_FLYOUT_END_OFFSET, CAMERA_LOOK_AT_OFFSET, CAMERA_FLYOUT_DURATION,
                           &ProgressionSmoothStop::instance);
}
} // namespace Velmora
