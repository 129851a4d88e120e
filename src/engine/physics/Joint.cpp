/*
 * Compares and sets the values that make up a joint, and adds the joint to the simulation or
 * removes it as it is enabled and disabled. In a world without a simulation, both do nothing.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/bullet/Simulation.h"

namespace Ovyn {
namespace {

// Pointers to the six motion members, so that setting and testing them share one list. An axis
// missing here would be skipped by both `SetAllMotions` and `AllMotionsAre`.
constexpr JointMotion JointFreedom::* kMotions[] = {
    &JointFreedom::MotionX,        &JointFreedom::MotionY,        &JointFreedom::MotionZ,
    &JointFreedom::AngularMotionX, &JointFreedom::AngularMotionY, &JointFreedom::AngularMotionZ,
};

}  // namespace

void JointLimit::Describe(Description<JointLimit>& type) {
    OVYN_FIELDS(type, Limit, Bounciness);
}

bool JointMount::operator==(const JointMount& other) const {
    // The body is compared by id and the rest by exact value, so even a tiny shift of an anchor
    // makes two mounts differ. A new field of `JointMount` has to be added here by hand, unlike in
    // `JointFreedom`, whose comparison is defaulted.
    return ConnectedBody.Id() == other.ConnectedBody.Id() && Anchor == other.Anchor && Axis == other.Axis &&
           SecondaryAxis == other.SecondaryAxis && AutoConnectedAnchor == other.AutoConnectedAnchor &&
           ConnectedAnchor == other.ConnectedAnchor && ConnectedMassScale == other.ConnectedMassScale;
}

void JointFreedom::SetAllMotions(JointMotion motion) {
    for (const auto axis : kMotions) this->*axis = motion;
}

bool JointFreedom::AllMotionsAre(JointMotion motion) const {
    return std::ranges::all_of(kMotions, [&](auto axis) { return this->*axis == motion; });
}

void Joint::Describe(Description<Joint>& type) {
    OVYN_FIELDS(type, ConnectedBody, Anchor, Axis, SecondaryAxis, AutoConnectedAnchor, ConnectedAnchor,
                ConnectedMassScale, MotionX, MotionY, MotionZ, AngularMotionX, AngularMotionY, AngularMotionZ,
                LinearLimit, LowAngularXLimit, HighAngularXLimit, AngularYLimit, AngularZLimit);
}

void Joint::OnEnable() {
    if (Simulation* simulation = Simulation::Current()) simulation->Add(*this);
}

void Joint::OnDisable() {
    if (Simulation* simulation = Simulation::Current()) simulation->Remove(*this);
}

}  // namespace Ovyn
