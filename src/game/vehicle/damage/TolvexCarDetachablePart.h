#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "game/vehicle/damage/TolvexCarDamageData.h"

namespace Ovyn {

/// A joint's settings and its object's place on the car, kept so that the joint can be made again.
struct TolvexCarJoint {
    JointMount mount;
    JointFreedom freedom;
    Ref<SceneObject> orgParent;
    Vec3 orgLocalPosition;
    Quat orgLocalRotation;

    void GetProperties(const Joint& joint);
    /// Also puts the joint's object back in its place.
    void SetProperties(Joint& target) const;
    static void LockPart(Joint& joint) { joint.SetAllMotions(JointMotion::Locked); }
};

/// A hood, trunk, door or bumper: a body on a joint. It is locked to the car while it is strong, swings as its joint
/// was authored once it is weak, and at last drops off.
class TolvexCarDetachablePart : public Component {
public:
    using DetachablePartType = Ovyn::DetachablePartType;

    DetachablePartType partType = DetachablePartType::Hood;
    Ref<SceneObject> COM;
    /// What collisions are measured against; the first one on or below the part unless it is set.
    Ref<Collider> partCollider;
    bool lockAtStart = true;
    bool dontAffectVehiclePhysics = true;

    float strength = 100;
    float orgStrength = 100;
    int loosePoint = 35;
    int detachPoint = 0;
    bool isBreakable = true;
    bool broken = false;
    float deactiveAfterSeconds = 5;
    /// N·m for each m/s of forward speed, which makes a loose part flap.
    Vec3 addTorqueAfterLoose;

    static void Describe(Description<TolvexCarDetachablePart>& type);

    void OnCollision(float impulse);
    /// Loosens or drops the part as its strength demands.
    void CheckJoint();
    /// Puts it back on the car, locked and at full strength.
    void OnRepair();
    void GetJointProperties();
    /// For authoring: gives the part a centre of mass and a joint to its car.
    void Reset();

private:
    void OnStart() override;
    void OnFrame() override;

    bool IsLoose() const { return strength <= static_cast<float>(loosePoint); }
    void Detach();
    Routine LockJoint();
    Routine DisablePart(float delay);

    Ref<Joint> joint;
    Ref<RigidBody> rigid;
    std::optional<TolvexCarJoint> jointProperties;
    Routine hiding;
};

}  // namespace Ovyn
