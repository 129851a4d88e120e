/*
 * Moves hinged props by pushing their rigid body at each physics step. OnStart finds the body and
 * ties its joint to a kinematic anchor made at the hinge point. OnPhysicsStep then calls the Push
 * of the derived class, which gives the motion its shape.
 */
#include "game/vehicle/props/CrashProps.h"

#include "engine/physics/Joint.h"

namespace Ovyn {

void CrashProp::Describe(Description<CrashProp>& type) {
    OVYN_FIELDS(type, hingePoint);
    type.Method("Reset", &CrashProp::Reset);
}

void CrashProp::Reset() {
    if (!hingePoint) hingePoint = SceneObject::Create("Hinge Point", &Node());
}

void CrashProp::OnStart() {
    rigid = Node().Get<RigidBody>();
    if (!hingePoint) return;

    // Made in the scene rather than under the prop, so the anchor stays put while the prop moves.
    SceneObject& hinge = SceneObject::CreateIn(Node().GetScene(), "Hinge_" + Node().Name);
    hinge.SetPose(hingePoint->Position(), hingePoint->Rotation());
    auto& hingeBody = hinge.Add<RigidBody>();
    hingeBody.IsKinematic = true;
    hingeBody.UseGravity = false;

    auto* joint = Node().Get<Joint>();
    if (!joint) {
        Log::Info(
            "Configurable Joint of the {} not found! Be sure this gameobject has Configurable Joint with right config.",
            Node().Name);
        return;
    }
    // Must be off for the zero anchor below to hold, which puts the joint at the hinge body's
    // origin.
    joint->AutoConnectedAnchor = false;
    joint->ConnectedBody = hingeBody;
    joint->ConnectedAnchor = Vec3();
}

void CrashProp::OnPhysicsStep() {
    if (rigid) Push(*rigid);
}

void TolvexCarCrashHammer::Describe(Description<TolvexCarCrashHammer>& type) {
    type.Base<CrashProp>();
    OVYN_FIELDS(type, torque, length, speed);
}

void TolvexCarCrashHammer::Push(RigidBody& body) const {
    // With a torque of (0, 0, 10) and a length of 2 the acceleration runs between -20 and 20 along
    // the local z axis, once in 2π / speed seconds.
    body.AddLocalForce(torque * length * std::sin(Time::Now() * speed), ForceMode::Acceleration);
}

void TolvexCarCrashPress::Describe(Description<TolvexCarCrashPress>& type) {
    type.Base<CrashProp>();
    OVYN_FIELDS(type, length, speed);
}

void TolvexCarCrashPress::Push(RigidBody& body) const {
    body.AddLocalForce(kUp * length * std::sin(Time::Now() * speed), ForceMode::Acceleration);
}

void TolvexCarCrashShredder::Describe(Description<TolvexCarCrashShredder>& type) {
    type.Base<CrashProp>();
    OVYN_FIELDS(type, direction, force);
}

void TolvexCarCrashShredder::Push(RigidBody& body) const {
    // Constant, unlike the sine of the other two, so it keeps pushing the same way round.
    body.AddLocalTorque(direction * force, ForceMode::Acceleration);
}

}  // namespace Ovyn
