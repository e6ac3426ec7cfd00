#pragma once
// The camera keys that most games' constants share: the durations of the fly-in and the fly-out,
// the offsets of the camera while playing (the eye at the player + CAMERA_OFFSET +
// CAMERA_LOOK_AT_OFFSET, the target at the player + CAMERA_LOOK_AT_OFFSET) and the middle and end
// offsets of its curves. A game's constants record derives from it and takes CameraKeysGet into its
// table where the game reads them; games whose camera keys differ keep their own. A plain record
// (no engine state); main thread only.
//
// Failures: none of its own; the entries' checks and safe values work as every table's
// (ConstReader): a duration at or below 0 or above FLIGHT_DURATION_MAX, a point that is malformed
// or whose numbers are not finite or too large, reads as the entry's safe value, warned.

#include "ConstReader.h"
#include "Point3.h"

#include <vector>

namespace Velmora
{
struct CameraConstants
{
    // The longest fly-in or fly-out: play waits for the whole flight.
    static constexpr unsigned FLIGHT_DURATION_MAX = 10000;

    // The eight entries over the fields below, in the order the games read them.
    std::vector<ConstKey> CameraKeysGet();

    unsigned CAMERA_FLYIN_DURATION = 0;
    unsigned CAMERA_FLYOUT_DURATION = 0;
    Point3<float> CAMERA_LOOK_AT_OFFSET;
    Point3<float> CAMERA_OFFSET;
    Point3<float> CAMERA_FLYIN_START_OFFSET;
    Point3<float> CAMERA_FLYIN_MIDDLE_OFFSET;
    Point3<float> CAMERA_FLYOUT_MIDDLE_OFFSET;
    Point3<float> CAMERA_FLYOUT_END_OFFSET;
};
} // namespace Velmora
