#pragma once

#include "engine/core/Describe.h"

namespace Ovyn::Common {

/// The pose of an orbit camera. All zero stands for none.
struct CameraPosition {
    Quat Rotation{0, 0, 0, 0};
    Vec3 Position;
    float Distance = 0;

    static void Describe(Description<CameraPosition>& type) { OVYN_FIELDS(type, Rotation, Position, Distance); }
};

}  // namespace Ovyn::Common
