#pragma once
// The mouse of this platform: the common state with nothing added. Main thread only.

#include "MouseCommon.h"

namespace Velmora
{
class Mouse : public MouseCommon
{
public:
    // Starts a frame: previous position = position, wheel 0 and motion (0, 0).
    void PreUpdate();
};
} // namespace Velmora
