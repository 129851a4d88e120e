// What keeps a car drivable and a drift controllable. ABS, TCS and the ESP brakes act inside the wheels.
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicle/controller/Assists.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "game/vehicle/settings/TolvexCarSettings.h"
#include "game/vehicle/wheels/TolvexCarControllerWheelCollider.h"

namespace Ovyn {
namespace {

using Wheel = TolvexCarControllerWheelCollider;

// Below this speed the steering assists stay out, and at or above it the righting timer does not
// run.
constexpr float kWalkingPace = 5;     // km/h
// Compared with the size of the roll from upright, so leaning left and right count alike. Exactly
// 60 degrees is not yet lying.
constexpr float kLyingRoll = 60;      // degrees
constexpr float kRightingDelay = 3;   // s on its side before the car is set upright
constexpr float kRightingHeight = 3;  // m
/// A greater change of heading in one step is the angle wrapping round, in degrees.
constexpr float kLargestTurn = 10;

// Gives 1, full extension, for a wheel in the air, so the bar pushes hardest when its partner is
// compressed. For a wheel on the ground the contact is measured along the wheel's own up axis,
// which keeps the result right when the car stands on a slope.
float Travel(const Wheel& wheel) {
    if (!wheel.isGrounded()) return 1;
    const WheelCollider& collider = wheel.wheelCollider();
    const float contactHeight = Dot(collider.Ground().Point - wheel.Node().Position(), wheel.Node().Up());
    return Assists::SuspensionTravel(contactHeight, collider.Radius, collider.SuspensionDistance);
}

// A negative force presses the body down. The force acts at the wheel's position, not at the
// centre of mass, so that a pair of opposite forces turns the body. A wheel in the air gets no
// force, having no ground to brace against.
void PushUp(RigidBody& body, const Wheel& wheel, float force) {
    if (wheel.isGrounded()) body.AddForceAt(wheel.Node().Up() * force, wheel.Node().Position());
}

/// Lifts the body over the more compressed wheel and presses it down over the other.
void AntiRollBar(RigidBody& body, const Wheel& first, const Wheel& second, float stiffness) {
    // One disabled wheel takes the whole bar out, since a force at one end alone would lift or
    // press the car instead of levelling it.
    if (stiffness == 0 || !first.IsActiveAndEnabled() || !second.IsActiveAndEnabled()) return;
    // With travels of 0.2 and 0.6 and a stiffness of 5000 the force is -2000: the body is pushed
    // up by 2000 over the first wheel and down by 2000 over the second.
    const float force = (Travel(first) - Travel(second)) * stiffness;
    PushUp(body, first, -force);
    PushUp(body, second, force);
}

// The marker is a child of the car, so its local rotation is an angle relative to the car's own
// heading.
SceneObject& MakeMarker(const char* name, SceneObject& car, float side) {
    SceneObject& marker = SceneObject::Create(name, &car);
    marker.SetLocalPosition({side, 2, 0});
    marker.SetLocalScale({0.1f, 0.1f, 3});
    return marker;
}

}  // namespace

// The limiter rewrites steerInput in place, while the counter steering goes to a field of its own
// and leaves the driver's input as it is.
void TolvexCarControllerV::AssistSteeringInput() {
    if (speed < kWalkingPace) return;

    if (useSteeringLimiter) {
        float slip = 0;
        for (const Wheel* wheel : allWheelColliders()) slip += wheel->wheelSlipAmountSideways;
        // Slips are added with their signs, so opposite ones cancel: 0.3 and -0.1 give a mean of
        // 0.1.
        const float meanSlip = RatioOrZero(slip, static_cast<float>(allWheelColliders().size()));
        steerInput = Assists::LimitSteering(steerInput, meanSlip);
    }
    if (useCounterSteering) counterSteerInput = counterSteeringFactor * driftAngle;
}

// Adds up time in the steps where the car is slow and lying over. A kinematic body is left alone,
// as physics does not move it.
void TolvexCarControllerV::RecoverFromRollOver() {
    if (speed >= kWalkingPace || !rigid() || rigid()->IsKinematic || !TolvexCarSettings::Instance().autoReset) return;
    const Vec3 angles = Node().EulerAngles();
    if (std::abs(DeltaAngle(0, angles.z)) <= kLyingRoll) return;

    resetTime += Time::Delta();
    if (resetTime <= kRightingDelay) return;
    // Yaw is kept and pitch and roll are dropped, so the car faces the way it did. The lift keeps
    // it from being turned into the ground; it falls back onto its wheels.
    Node().SetPose(Node().Position() + kUp * kRightingHeight, Euler(0, angles.y, 0));
    resetTime = 0;
}

// The two bars across the car resist roll and the two along it resist pitch. Each of the four
// wheels is in one bar of either kind, so its forces add up.
void TolvexCarControllerV::ApplyAntiRollBars(RigidBody& body) const {
    if (!HasFourWheels()) return;
    AntiRollBar(body, *FrontLeftWheelCollider, *FrontRightWheelCollider, antiRollFrontHorizontal);
    AntiRollBar(body, *RearLeftWheelCollider, *RearRightWheelCollider, antiRollRearHorizontal);
    AntiRollBar(body, *FrontLeftWheelCollider, *RearLeftWheelCollider, antiRollVertical);
    AntiRollBar(body, *FrontRightWheelCollider, *RearRightWheelCollider, antiRollVertical);
}

// CheckESP runs in the air as well, so its flags are renewed on each call. ApplyPresetTorque tests
// for the ground itself.
void TolvexCarControllerV::ApplyAssists(RigidBody& body) {
    if (isGrounded && HasFourWheels()) {
        if (steeringHelper) SteerHelper(body);
        if (tractionHelper) TractionHelper(body);
    }
    // At speed 100 and strength 1 the drag is 1; it is capped at 10. With the helper off, the body
    // keeps the drag it has.
    if (angularDragHelper) body.AngularDrag = Clamp01(speed * angularDragHelperStrength / 1000) * 10;
    CheckESP();
    ApplyPresetTorque(body);
}

// Returns true when it had to make a marker, which tells SteerHelper to sit out that step.
bool TolvexCarControllerV::MakeMissingMarker() {
    if (steeringDirection && velocityDirection) return false;
    if (!steeringDirection) steeringDirection = MakeMarker("Steering Direction", Node(), 1);
    if (!velocityDirection) velocityDirection = MakeMarker("Velocity Direction", Node(), -1);
    return true;
}

// Turns the body until it yaws as the steering asks, and bends the car's path after the body.
void TolvexCarControllerV::SteerHelper(RigidBody& body) {
    // The markers come first in the test, so they are made even while a wheel is off the ground.
    if (MakeMissingMarker() || !std::ranges::all_of(allWheelColliders(), &Wheel::isGrounded)) return;

    const float forwardSpeed = LocalVelocity().z;
    // The clamped speed fades the angle out near standstill and flips its sign in reverse. A yaw
    // of 0.5 rad/s at forward speed 10 gives about 28.6, and a third of that, 9.5 degrees, turns
    // the marker.
    const float velocityAngle = body.AngularVelocity().y * Clamp(forwardSpeed, -1, 1) * kRadToDeg;
    const Quat yawing = AngleAxis(Clamp(velocityAngle / 3, -45, 45), kUp);
    // Closes part of the gap in each step, 0.4 of it for a step of 0.02 s, which smooths out
    // jitter in the yaw. The steering marker is set at once.
    velocityDirection->SetLocalRotation(Lerp(velocityDirection->LocalRotation(), yawing, Time::Delta() * 20));
    steeringDirection->SetLocalRotation(AngleAxis(FrontLeftWheelCollider->wheelCollider().SteerAngle, kUp));

    const float lead = Assists::SteeringLead(steeringDirection->LocalRotation(), velocityDirection->LocalRotation());
    // The push stops growing at a forward speed of 10 and turns round in reverse. Strength 0.1,
    // lead 20 and speed 10 give 0.02 rad/s, added directly to the spin whatever the car's inertia.
    const float yawChange = steerHelperAngularVelStrength * lead * Clamp(forwardSpeed, -10, 10) / 1000;
    body.AddLocalTorque(kUp * yawChange, ForceMode::VelocityChange);

    const float heading = Node().EulerAngles().y;
    // Stores the new heading and takes the last one in the same step. Going from 359 to 1 degrees
    // reads as -358, which the limit below rejects.
    const float turn = heading - std::exchange(oldRotation, heading);
    if (std::abs(turn) < kLargestTurn) {
        // Rotating the velocity bends the path without changing the speed. A turn of 2 degrees at
        // strength 0.5 bends it by 0.5 degrees.
        body.SetVelocity(AngleAxis(turn * steerHelperLinearVelStrength * 0.5f, kUp) * body.Velocity());
    }
}

// Slide angle and yaw rate belong to the body and are shared, while the steer angle is each front
// wheel's own. The factor is left on the wheel; no force is applied here.
void TolvexCarControllerV::TractionHelper(const RigidBody& body) {
    const float angle = Assists::SlideAngle(body.Velocity(), Node().Forward(), Node().Up());
    const float angularVelo = body.AngularVelocity().y;
    for (Wheel* wheel : {FrontLeftWheelCollider, FrontRightWheelCollider}) {
        wheel->tractionHelpedSidewaysStiffness =
            Assists::TractionFactor(angle, wheel->wheelCollider().SteerAngle, angularVelo, tractionHelperStrength);
    }
}

void TolvexCarControllerV::CheckESP() {
    if (!ESP || ESPBroken || !HasFourWheels()) {
        // Clears everything, so that no warning from an earlier step stays lit once ESP is off or
        // broken.
        ESPAct = underSteering = overSteering = false;
        frontSlip = rearSlip = 0;
        return;
    }
    // The threshold meets the sum of both wheels of an axle: with 0.5, a slip of 0.25 on each is
    // enough. Front slip counts as understeer, rear slip as oversteer, and both can hold at once.
    frontSlip = FrontLeftWheelCollider->wheelSlipAmountSideways + FrontRightWheelCollider->wheelSlipAmountSideways;
    rearSlip = RearLeftWheelCollider->wheelSlipAmountSideways + RearRightWheelCollider->wheelSlipAmountSideways;
    underSteering = std::abs(frontSlip) >= ESPThreshold;
    overSteering = std::abs(rearSlip) >= ESPThreshold;
    ESPAct = underSteering || overSteering;
}

void TolvexCarControllerV::ApplyPresetTorque(RigidBody& body) const {
    const BehaviorType* preset = TolvexCarSettings::Instance().selectedBehaviorType();
    if (!preset || !preset->applyRelativeTorque || !isGrounded) return;

    // Falls from 1.5 at standstill through 1 at 100 km/h to 0.5 at 200 km/h and above, so the
    // extra turn is gentler at speed.
    const float strength = 1.5f - Clamp01(speed / 200);
    // Needs both steering and throttle: either at zero gives no torque. A direction of -1 turns
    // the push round for reversing.
    const float turn = steerInput * throttleInput * static_cast<float>(direction) * strength;
    body.AddLocalTorque(kUp * turn, ForceMode::Acceleration);
}

}  // namespace Ovyn
