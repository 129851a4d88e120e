#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/WheelCollider.h"

namespace Ovyn {

class TolvexCarControllerLight;
class TolvexCarControllerV;

/// A trailer that hitches to a car by the joint on or above its object.
class TolvexCarTruckTrailer : public Component {
public:
    struct TrailerWheel {
        Ref<WheelCollider> wheelCollider;
        Ref<SceneObject> wheelModel;
        /// As the model was authored, against the trailer: a left wheel is turned half round.
        Quat modelRotation;

        void Torque(float torque) const;
        void Brake(float torque) const;

        static void Describe(Description<TrailerWheel>& type) { OVYN_FIELDS(type, wheelCollider, wheelModel); }
    };

    /// How the hitch was authored to move.
    struct JointRestrictions {
        JointFreedom freedom;

        void Get(const Joint& joint) { freedom = joint; }
        void Set(Joint& joint) const { static_cast<JointFreedom&>(joint) = freedom; }
        static void Reset(Joint& joint) { joint.SetAllMotions(JointMotion::Free); }
    };

    std::vector<TrailerWheel> trailerWheels;
    Ref<SceneObject> COM;
    /// Shown while it is parked.
    Ref<SceneObject> legs;
    /// The car that tows.
    Ref<TolvexCarControllerV> carController;
    bool attached = false;
    bool isSleeping = false;

    static void Describe(Description<TolvexCarTruckTrailer>& type);

    /// Ignored within a second of the last hitching or unhitching.
    void AttachTrailer(TolvexCarControllerV& vehicle);
    void DetachTrailer();
    /// For authoring: adds the children that a trailer needs, and gives it a trailer's weight.
    void Reset();

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    void Unhitch();
    void AlignWheels();

    Ref<RigidBody> rigid;
    Ref<Joint> joint;
    JointRestrictions jointRestrictions;
    std::vector<Ref<TolvexCarControllerLight>> lights;
    bool isHitched = false;  // also after the car has been destroyed
    float timer = 0;         // s until it can be hitched again
};

/// A trigger on a car's hitch, and another on a trailer's drawbar: the trailer hitches when they touch.
class TolvexCarTrailerAttachPoint : public Component {
public:
    static void Describe(Description<TolvexCarTrailerAttachPoint>& type);

    /// For authoring: adds the trigger.
    void Reset();

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Ovyn
