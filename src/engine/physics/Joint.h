#pragma once

#include "engine/physics/RigidBody.h"

namespace Ovyn {

enum class JointMotion { Locked, Limited, Free };

/// In content, a number stands for the limit alone.
struct JointLimit {
    float Limit = 0;  ///< metres or degrees
    float Bounciness = 0;

    static void Describe(Description<JointLimit>& type);
    static JointLimit FromJson(const Json& json) { return {json.AsFloat()}; }
    bool operator==(const JointLimit&) const = default;
};

/// Where a joint sits. The two bodies' poses at the step after any of this changes are the joint's rest pose.
struct JointMount {
    Ref<RigidBody> ConnectedBody;  ///< None ties the joint to the world.
    Vec3 Anchor;                   ///< in the own object's space, as are the axes
    Vec3 Axis = kRight;            ///< the joint's x
    Vec3 SecondaryAxis = kUp;      ///< the joint's y
    bool AutoConnectedAnchor = true;
    Vec3 ConnectedAnchor;  ///< in the connected object's space; read only without `AutoConnectedAnchor`
    /// At 0 the connected body leads and feels nothing of the joint; at any other value it is pulled like the own.
    float ConnectedMassScale = 1;

    bool operator==(const JointMount& other) const;
};

/// How the own body may move from the rest pose.
struct JointFreedom {
    JointMotion MotionX = JointMotion::Free;
    JointMotion MotionY = JointMotion::Free;
    JointMotion MotionZ = JointMotion::Free;
    JointMotion AngularMotionX = JointMotion::Free;
    JointMotion AngularMotionY = JointMotion::Free;
    JointMotion AngularMotionZ = JointMotion::Free;
    JointLimit LinearLimit;  ///< to either side, as are those about y and z
    JointLimit LowAngularXLimit;
    JointLimit HighAngularXLimit;
    JointLimit AngularYLimit;
    JointLimit AngularZLimit;

    void SetAllMotions(JointMotion motion);
    bool AllMotionsAre(JointMotion motion) const;
    bool operator==(const JointFreedom&) const = default;
};

/// Holds the body of its object to another on six axes; the two do not collide. Fields may be written at any time.
/// A body that is wholly locked to one above it costs nothing: it rides along in its rest pose, and its colliders
/// count as that body's.
class Joint : public Component, public JointMount, public JointFreedom {
public:
    static void Describe(Description<Joint>& type);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Ovyn
