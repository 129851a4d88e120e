/*
 * Takes a jointed part from locked to loose to detached as collisions use up its strength, and
 * back again on repair. `OnStart` records the joint as authored; that record later gives a weak
 * part its motions back and lets a repair rebuild a removed joint. Without a joint there is no
 * record, and strength then changes nothing.
 */
#include "game/vehicle/damage/TolvexCarDetachablePart.h"

#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "game/vehicle/settings/TolvexCarGetBounds.h"

namespace Ovyn {
namespace {

// With the default strength of 100, impulses adding up to 13 reach the loose point of 35, and 20
// reach 0.
constexpr float kLossPerImpulse = 5;

}  // namespace

void TolvexCarJoint::GetProperties(const Joint& joint) {
    mount = joint;
    freedom = joint;
    orgParent = joint.Node().Parent();
    orgLocalPosition = joint.Node().LocalPosition();
    orgLocalRotation = joint.Node().LocalRotation();
}

void TolvexCarJoint::SetProperties(Joint& target) const {
    // The parent goes first because the local position and rotation are measured from it.
    target.Node().SetParent(orgParent);
    target.Node().SetLocalPosition(orgLocalPosition);
    target.Node().SetLocalRotation(orgLocalRotation);
    static_cast<JointMount&>(target) = mount;
    static_cast<JointFreedom&>(target) = freedom;
}

void TolvexCarDetachablePart::Describe(Description<TolvexCarDetachablePart>& type) {
    OVYN_FIELDS(type, partType, COM, partCollider, lockAtStart, dontAffectVehiclePhysics, strength, loosePoint,
                detachPoint, isBreakable, deactiveAfterSeconds, addTorqueAfterLoose);
    OVYN_STATE(type, orgStrength, broken, joint);
    type.Method("Reset", &TolvexCarDetachablePart::Reset);
}

void TolvexCarDetachablePart::OnStart() {
    joint = Node().Get<Joint>();
    rigid = Node().Get<RigidBody>();
    orgStrength = strength;
    if (!partCollider) partCollider = Node().GetInChildren<Collider>();
    if (rigid) rigid->Interpolate = true;
    if (rigid && COM) rigid->SetCenterOfMass(OffsetWithin(Node(), *COM));

    if (!joint) {
        Log::Warning("Configurable Joint not found for {}!", Node().Name);
        SetEnabled(false);
        return;
    }
    // A part's template cannot name the car that it will be used on.
    if (!joint->ConnectedBody && Node().Parent()) joint->ConnectedBody = Node().Parent()->GetInParents<RigidBody>();
    joint->ConnectedMassScale = dontAffectVehiclePhysics ? 0 : 1;
    // Must record the joint before it is locked, or loosening would only restore locked motions.
    GetJointProperties();
    if (lockAtStart) LockJoint();
}

void TolvexCarDetachablePart::GetJointProperties() {
    if (joint) jointProperties.emplace().GetProperties(*joint);
}

Routine TolvexCarDetachablePart::LockJoint() {
    co_await NextPhysicsStep();
    // The joint is tested after the wait, since a collision may have removed it meanwhile.
    if (joint) TolvexCarJoint::LockPart(*joint);
}

void TolvexCarDetachablePart::OnFrame() {
    if (broken || !IsLoose() || !rigid) return;
    rigid->AddLocalTorque(addTorqueAfterLoose * Node().DirectionToLocal(rigid->Velocity()).z);
}

void TolvexCarDetachablePart::OnCollision(float impulse) {
    if (broken) return;
    strength = std::max(strength - kLossPerImpulse * impulse, 0.0f);
    CheckJoint();
}

void TolvexCarDetachablePart::CheckJoint() {
    if (broken || !joint || !jointProperties) return;
    // Tested before looseness, so one heavy hit can skip the swinging stage. An unbreakable part
    // stays loose even at 0.
    if (isBreakable && strength <= static_cast<float>(detachPoint)) {
        Detach();
    } else if (IsLoose()) {
        static_cast<JointFreedom&>(*joint) = jointProperties->freedom;
    }
}

void TolvexCarDetachablePart::Detach() {
    broken = true;
    joint->RemoveNow();
    Node().SetParent(nullptr);
    hiding = DisablePart(deactiveAfterSeconds);
}

Routine TolvexCarDetachablePart::DisablePart(float delay) {
    co_await Seconds(delay);
    Node().SetActive(false);
}

void TolvexCarDetachablePart::OnRepair() {
    // A hide still pending from `Detach` would make the repaired part vanish.
    hiding.Stop();
    Node().SetActive(true);
    if (!jointProperties) return;

    // A part that never came off keeps its joint and only needs locking.
    if (!joint) {
        joint = Node().Add<Joint>();
        jointProperties->SetProperties(*joint);
    }
    broken = false;
    strength = orgStrength;
    TolvexCarJoint::LockPart(*joint);
}

void TolvexCarDetachablePart::Reset() {
    if (!COM) COM = SceneObject::Create("COM", &Node());
    if (!partCollider) partCollider = Node().GetInChildren<Collider>();
    const auto* car = Node().GetInParents<TolvexCarControllerV>();
    Node().GetOrAdd<Joint>().ConnectedBody = car ? car->rigid() : nullptr;
}

}  // namespace Ovyn
