/*
 * Holds a wheel's state between steps and turns it into speed, pose and box for readers. Enabling
 * adds it to the current simulation, if there is one; disabling removes it and clears contact and
 * spin.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/physics/bullet/Simulation.h"

namespace Ovyn {

void WheelCollider::Describe(Description<WheelCollider>& type) {
    OVYN_FIELDS(type, Mass, Radius, DampingRate, SuspensionDistance, Spring, Damper, TargetPosition, ForceHeight,
                ForwardFriction, SidewaysFriction, MotorTorque, BrakeTorque, SteerAngle);
    type.Property("Rpm", &WheelCollider::Rpm);
    type.Property("IsGrounded", &WheelCollider::IsGrounded);
}

float WheelCollider::Rpm() const {
    return spinSpeed * 60 / (2 * kPi);
}

Vec3 WheelCollider::WorldPosition() const {
    // `extension` is negative while the ground is pushed past the stop, hence the clamp.
    return Node().Position() - Node().Up() * Clamp(extension, 0, SuspensionDistance);
}

Quat WheelCollider::WorldRotation() const {
    return Node().Rotation() * Euler(spinAngle * kRadToDeg, SteerAngle, 0);
}

Bounds WheelCollider::Bounds() const {
    return Ovyn::Bounds::Around(WorldPosition(), Vec3(2 * Radius));
}

void WheelCollider::OnEnable() {
    // Starts at its target, 0.2 * (1 - 0.5) = 0.1 m down by default.
    extension = SuspensionDistance * (1 - TargetPosition);
    if (Simulation* simulation = Simulation::Current()) simulation->Add(*this);
}

void WheelCollider::OnDisable() {
    if (Simulation* simulation = Simulation::Current()) simulation->Remove(*this);
    ground = {};
    isGrounded = false;
    spinSpeed = 0;
}

}  // namespace Ovyn
