#include "CameraConstants.h"

namespace Velmora
{
std::vector<ConstKey> CameraConstants::CameraKeysGet()
{
    using namespace ConstTableNames;
    // The safe values: a camera behind and above the player, flying in from high behind and out
    // to high in front, as the games' own cameras do. A flight holds the game: 10 s at most.
    return {
        {"CameraFlyinDuration", MS, POSITIVE, &CAMERA_FLYIN_DURATION, 2400, 0, FLIGHT_DURATION_MAX},
        {"CameraFlyoutDuration", MS, POSITIVE, &CAMERA_FLYOUT_DURATION, 2000, 0, FLIGHT_DURATION_MAX},
        {"CameraLookAtOffset", POINT, NONE, &CAMERA_LOOK_AT_OFFSET, "0|10|-60"},
        {"CameraOffset", POINT, NONE, &CAMERA_OFFSET, "0|200|250"},
        {"CameraFlyinStartOffset", POINT, NONE, &CAMERA_FLYIN_START_OFFSET, "0|600|-400"},
        {"CameraFlyinMiddleOffset", POINT, NONE, &CAMERA_FLYIN_MIDDLE_OFFSET, "-300|300|60"},
        {"CameraFlyoutMiddleOffset", POINT, NONE, &CAMERA_FLYOUT_MIDDLE_OFFSET, "150|250|200"},
        {"CameraFlyoutEndOffset", POINT, NONE, &CAMERA_FLYOUT_END_OFFSET, "0|500|300"},
    };
}
} // namespace Velmora
