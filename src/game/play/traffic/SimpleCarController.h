#pragma once

#include <array>

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

namespace Ovyn {

/// The least of a car: four wheels, a torque and a top speed.
class SimpleCarController : public Component {
public:
    enum class DrivetrainType { FWD, RWD, AWD };

    float MaxSpeed = 100;  ///< km/h
    float MaxSteerAngle = 45;
    float Torque = 800;  ///< N·m at a wheel, to drive and to brake
    DrivetrainType Drivetrain = DrivetrainType::FWD;
    Ref<SceneObject> CenterOfMass;  ///< only its height counts
    Ref<RigidBody> Rigid;
    Ref<Collider> CarCollider;
    Ref<SceneObject> FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform, RearRightWheelTransform;
    Ref<WheelCollider> FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider, RearRightWheelCollider;

    static void Describe(Description<SimpleCarController>& type);

    /// km/h
    int Speed() const;
    /// The wheels keep these until the next call.
    void Drive(float steerInput, float accelerationInput, float brakeInput);
    void AlignAllWheelTransforms();
    /// Makes a collider at each wheel model.
    void CreateWheelColliders();

    void OnCreate() override;

private:
    struct Wheel {
        Ref<SceneObject>& Model;
        Ref<WheelCollider>& Collider;
        bool IsFront;
    };

    std::array<Wheel, 4> Wheels();
};

}  // namespace Ovyn
