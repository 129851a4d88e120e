/*
 * Registers the physics components in one call. `Collider` itself is not listed, being abstract.
 */
#include "engine/physics/Types.h"

#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Joint.h"
#include "engine/physics/WheelCollider.h"

namespace Ovyn {

void RegisterPhysicsTypes() {
    RegisterTypes<RigidBody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, WheelCollider, Joint,
                  CapsuleMover>();
}

}  // namespace Ovyn
