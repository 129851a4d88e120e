#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace Ovyn {

struct ContactPoint {
    Vec3 Position;
    Vec3 Normal;  ///< out of the other collider
};

/// Two colliders that touch, as one of them sees it. It is told to the components on the collider's object and on
/// its body's; for a part that is locked onto another body, that is the other body.
struct Contact {
    Ref<Collider> Own;
    Ref<Collider> Other;
    std::vector<ContactPoint> Points;  ///< none when the contact ends
    Vec3 Impulse;                      ///< N·s that the own body took in this step
    Vec3 RelativeVelocity;             ///< of the other body, before the step
};

}  // namespace Ovyn
