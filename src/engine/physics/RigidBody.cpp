/*
 * Holds a body's velocities and sums up the pushes given to it until the simulation takes them.
 * Linear pushes of every mode are reduced to one impulse, while torques go into two sums,
 * depending on whether mass counts. A body with a carrier reports the carrier's motion in place of
 * its own.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/bullet/Simulation.h"

namespace Ovyn {
namespace {

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

// Forces and accelerations act over one step and are scaled by its length; impulses and velocity
// changes act at once, hence the factor 1.
float DurationOf(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::kPhysicsStep : 1;
}

}  // namespace

void Axes::Describe(Description<Axes>& type) {
    OVYN_FIELDS(type, X, Y, Z);
}

void RigidBody::Describe(Description<RigidBody>& type) {
    OVYN_FIELDS(type, Mass, Drag, AngularDrag, MaxAngularVelocity, UseGravity, IsKinematic, Interpolate, FrozenPosition,
                FrozenRotation);
    // These names differ from those of the private members, so each is spelled out.
    type.Field("CenterOfMass", &RigidBody::chosenCenter);
    type.State("Velocity", &RigidBody::velocity);
    type.State("AngularVelocity", &RigidBody::angularVelocity);
}

Vec3 RigidBody::Velocity() const {
    // Locked bodies turn with their carrier, so the speed is taken at this body's own centre of
    // mass, not at the carrier's.
    return carrier ? carrier->VelocityAt(WorldCenterOfMass()) : velocity;
}

Vec3 RigidBody::AngularVelocity() const {
    return carrier ? carrier->AngularVelocity() : angularVelocity;
}

Vec3 RigidBody::VelocityAt(const Vec3& point) const {
    // Spin adds speed across the lever arm: turning at (0, 2, 0) rad/s, a point 3 m along x from
    // the centre gains (0, 0, -6) m/s.
    return Velocity() + Cross(AngularVelocity(), point - WorldCenterOfMass());
}

void RigidBody::SetVelocity(const Vec3& value) {
    if (IsFinite(value)) velocity = value;
}

void RigidBody::SetAngularVelocity(const Vec3& value) {
    if (IsFinite(value)) angularVelocity = value;
}

void RigidBody::SetCenterOfMass(const Vec3& center) {
    if (IsFinite(center)) chosenCenter = center;
}

Vec3 RigidBody::WorldCenterOfMass() const {
    return Node().Position() + Node().DirectionToWorld(CenterOfMass());
}

Vec3 RigidBody::ToImpulse(const Vec3& force, ForceMode mode) const {
    // Multiplying by mass cancels the later division by it: a velocity change of 3 m/s on 2 kg is
    // stored as 6 N·s. `Mass` is read at the call, so changing it afterwards does not rescale the
    // push. A force that is not finite counts as zero.
    return IsFinite(force) ? force * DurationOf(mode) * (IgnoresMass(mode) ? Mass : 1) : Vec3();
}

void RigidBody::AddForce(const Vec3& force, ForceMode mode) {
    pushes.Impulse += ToImpulse(force, mode);
}

// Resistance to turning depends on inertia, which `Mass` alone does not give, so modes that ignore
// mass are summed apart as a change of angular velocity.
void RigidBody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (!IsFinite(torque)) return;
    (IgnoresMass(mode) ? pushes.AngularVelocityChange : pushes.AngularImpulse) += torque * DurationOf(mode);
}

void RigidBody::AddForceAt(const Vec3& force, const Vec3& point, ForceMode mode) {
    if (!IsFinite(point)) return;
    const Vec3 impulse = ToImpulse(force, mode);
    pushes.Impulse += impulse;
    // The same impulse also turns the body, by its lever arm about the centre of mass; a push
    // right at the centre adds no spin.
    pushes.AngularImpulse += Cross(point - WorldCenterOfMass(), impulse);
}

void RigidBody::AddLocalForce(const Vec3& force, ForceMode mode) {
    AddForce(Node().DirectionToWorld(force), mode);
}

void RigidBody::AddLocalTorque(const Vec3& torque, ForceMode mode) {
    AddTorque(Node().DirectionToWorld(torque), mode);
}

void RigidBody::OnEnable() {
    if (Simulation* simulation = Simulation::Current()) simulation->Add(*this);
}

void RigidBody::OnDisable() {
    if (proxy) Simulation::Current()->Remove(*this);
}

}  // namespace Ovyn
