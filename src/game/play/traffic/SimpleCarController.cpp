/*
 * Drives a four-wheeled body through its wheel colliders. OnCreate fills in a missing body and
 * collider and sets the mass centre; after that each Drive call sets steering, motor and brake
 * torque on the wheels and then moves the visible models to match. Wheels pairs every model with
 * its collider, and both must be assigned before Drive runs. CreateWheelColliders makes the
 * colliders from the models.
 */
#include "game/play/traffic/SimpleCarController.h"

namespace Ovyn {

void SimpleCarController::Describe(Description<SimpleCarController>& type) {
    OVYN_FIELDS(type, MaxSpeed, MaxSteerAngle, Torque, Drivetrain, CenterOfMass, Rigid, CarCollider);
    OVYN_FIELDS(type, FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform,
                RearRightWheelTransform);
    OVYN_FIELDS(type, FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider, RearRightWheelCollider);
    type.Property("Speed", &SimpleCarController::Speed);
    type.Method("CreateWheelColliders", &SimpleCarController::CreateWheelColliders);
}

void SimpleCarController::OnCreate() {
    if (!Rigid) Rigid = Node().Get<RigidBody>();
    if (!CarCollider) CarCollider = Node().GetInChildren<Collider>();
    if (Rigid && CenterOfMass) {
        const Vec3 centre = Rigid->CenterOfMass();
        // Only the height comes from CenterOfMass; the body keeps its own sideways and lengthwise
        // centre.
        Rigid->SetCenterOfMass({centre.x, CenterOfMass->LocalPosition().y, centre.z});
    }
}

int SimpleCarController::Speed() const {
    // The cast drops the fraction, so 36.7 km/h reads as 36. A missing body reads as 0.
    return Rigid ? static_cast<int>(Length(Rigid->Velocity()) * kKmhPerMps) : 0;
}

void SimpleCarController::Drive(float steerInput, float accelerationInput, float brakeInput) {
    // Over MaxSpeed the gas and brake inputs are replaced: no motor torque, and a brake of one
    // full Torque.
    const bool isTooFast = static_cast<float>(Speed()) > MaxSpeed;
    const float acceleration = isTooFast ? 0 : Torque * accelerationInput;
    const float brake = isTooFast ? Torque : Torque * brakeInput;
    for (const Wheel& wheel : Wheels()) {
        const DrivetrainType axle = wheel.IsFront ? DrivetrainType::FWD : DrivetrainType::RWD;
        if (wheel.IsFront) wheel.Collider->SteerAngle = MaxSteerAngle * steerInput;
        // FWD powers the front pair, RWD the rear and AWD both, while the brake below acts on all
        // four.
        if (Drivetrain == axle || Drivetrain == DrivetrainType::AWD) wheel.Collider->MotorTorque = acceleration;
        wheel.Collider->BrakeTorque = brake;
    }
    AlignAllWheelTransforms();
}

void SimpleCarController::AlignAllWheelTransforms() {
    for (const Wheel& wheel : Wheels()) {
        // A wheel's face is on its +x side, so those on the left are turned half round.
        const Quat facing = Euler(0, wheel.Collider->Node().LocalPosition().x < 0 ? 180 : 0, 0);
        wheel.Model->SetPose(wheel.Collider->WorldPosition(), wheel.Collider->WorldRotation() * facing);
    }
}

void SimpleCarController::CreateWheelColliders() {
    for (const Wheel& wheel : Wheels()) {
        SceneObject& object = SceneObject::Create(wheel.Model->Name + "-WCollider", &Node());
        object.SetPose(wheel.Model->Position(), wheel.Model->Rotation());
        // The assignment reaches the controller's own field through Wheel, so it outlives the
        // temporary array.
        wheel.Collider = object.Add<WheelCollider>();
    }
}

std::array<SimpleCarController::Wheel, 4> SimpleCarController::Wheels() {
    return {{
        {FrontLeftWheelTransform, FrontLeftWheelCollider, true},
        {FrontRightWheelTransform, FrontRightWheelCollider, true},
        {RearLeftWheelTransform, RearLeftWheelCollider, false},
        {RearRightWheelTransform, RearRightWheelCollider, false},
    }};
}

}  // namespace Ovyn
