/*
 * Runs one wheel of a car around its physics collider. Each physics step looks up the ground, sets
 * the tyre's friction from it, smooths the slip and then lets that slip decide on marks, smoke and
 * sound, before punctures and stability braking. Motor, brake and steering commands come in
 * through the Apply methods, which pass them through the driving aids and limits before writing
 * them to the collider. Each frame moves the visible model to match the collider. The curves saved
 * by CheckBehavior at the start are the base for all later friction, so it has to run before the
 * first step.
 */
#include "game/vehicle/wheels/TolvexCarControllerWheelCollider.h"

#include <bit>
#include <cstdint>

#include "engine/audio/SoundSource.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Terrain.h"
#include "game/vehicle/settings/TolvexCarGetBounds.h"
#include "game/vehicle/settings/TolvexCarGroundMaterials.h"
#include "game/vehicle/settings/TolvexCarSettings.h"
#include "game/vehicle/wheels/WheelLaws.h"

namespace Ovyn {
namespace {

using Wheel = TolvexCarControllerWheelCollider;

// A car of 1500 kg gets wheels of 100 kg.
constexpr float kCarMassPerWheelMass = 15;
constexpr float kRearBrakeShare = 0.5f;
constexpr float kFullHandbrake = 0.75f;
constexpr float kHandbrakeSideGrip = 0.75f;
constexpr float kSlipFollowRate = 10;  // a second
constexpr float kModelInset = 0.075f;  // m towards the car's centre line
constexpr float kPunctureKick = 30;    // m/s²
constexpr float kDegreesPerSecondPerRpm = 6;

/// A torque of 1 N·m or less is none.
float Significant(float torque) {
    return std::abs(torque) > 1 ? torque : 0;
}

// The index is used as it is, so it must come from the same ground materials, as
// GetGroundMaterialIndex provides.
const GroundMaterialFrictions& GroundAt(int index) {
    return TolvexCarGroundMaterials::Instance().frictions[index];
}

}  // namespace

void Wheel::Describe(Description<Wheel>& type) {
    OVYN_FIELDS(type, wheelModel, alignWheel, drawSkid, canPower, powerMultiplier, canSteer, steeringMultiplier,
                canBrake, brakingMultiplier, canHandbrake, handbrakeMultiplier, wheelWidth, wheelOffset, camber, caster,
                toe, minForwardStiffness, maxForwardStiffness, minSidewaysStiffness, maxSidewaysStiffness,
                deflateRadiusMultiplier, deflatedStiffnessMultiplier);
    OVYN_STATE(type, deflated, wheelPosition, wheelRPM2Speed, wheelSlipAmountForward, wheelSlipAmountSideways,
               totalSlip, lastSkidmark, tractionHelpedSidewaysStiffness, allWheelParticles);
    type.Property("wheelCollider", [](Wheel& wheel) { return &wheel.wheelCollider(); });
    type.Property("isGrounded", &Wheel::isGrounded);
    type.Property("groundIndex", &Wheel::groundIndex);
    type.Method("Deflate", &Wheel::Deflate);
    type.Method("Inflate", &Wheel::Inflate);
}

WheelCollider& Wheel::wheelCollider() const {
    // Found or created on first use and then kept; the cache is mutable so that const readers can
    // fill it.
    if (!_wheelCollider) _wheelCollider = Node().GetOrAdd<WheelCollider>();
    return *_wheelCollider;
}

TolvexCarControllerV* Wheel::carController() const {
    // While no car is found the search is repeated on each call, so a wheel attached to a car
    // later still finds it.
    if (!_carController) _carController = Node().GetInParents<TolvexCarControllerV>();
    return _carController;
}

RigidBody* Wheel::rigid() const {
    const TolvexCarControllerV* car = carController();
    return car ? car->rigid() : nullptr;
}

const GroundHit& Wheel::wheelHit() const {
    return wheelCollider().Ground();
}

bool Wheel::isGrounded() const {
    return wheelCollider().IsGrounded();
}

int Wheel::GetGroundMaterialIndex() const {
    return TolvexCarGroundMaterials::Instance().IndexOf(wheelHit().Collider);
}

bool Wheel::IsSkidding() const {
    // One threshold, from the ground under this wheel, is held against the slip of each wheel of
    // the car. Without a car the answer is false.
    const float threshold = GroundAt(groundIndex()).slip;
    const auto skids = [=](const Wheel* wheel) { return wheel->totalSlip > threshold; };
    return carController() && std::ranges::any_of(carController()->allWheelColliders(), skids);
}

bool Wheel::IsFront(const TolvexCarControllerV& car) const {
    // Roles go by identity with the car's four named wheels, so an additional wheel is neither
    // front nor rear.
    return this == car.FrontLeftWheelCollider || this == car.FrontRightWheelCollider;
}

bool Wheel::IsRear(const TolvexCarControllerV& car) const {
    return this == car.RearLeftWheelCollider || this == car.RearRightWheelCollider;
}

void Wheel::OnEnable() {
    SetActive(wheelModel, true);
    // Clears torques and steering left from before, so the wheel waits for fresh commands.
    Release();
}

void Wheel::OnDisable() {
    SetActive(wheelModel, false);
    // IsSkidding reads totalSlip from other wheels too, so a value left behind here could keep
    // counting as a skid.
    wheelSlipAmountForward = wheelSlipAmountSideways = totalSlip = 0;
    if (audioSource) audioSource->Volume = 0;
    KeepStopped(audioSource);
    Release();
}

void Wheel::Release() {
    // Uses Get and not wheelCollider(), which would add a collider to an object that has none just
    // to zero it.
    if (auto* collider = Node().Get<WheelCollider>())
        collider->MotorTorque = collider->BrakeTorque = collider->SteerAngle = 0;
}

void Wheel::OnStart() {
    TolvexCarControllerV* car = carController();
    if (!car) return;

    // Comes first among the steps because it takes the friction curves that the physics steps
    // build on.
    CheckBehavior();
    if (TolvexCarSettings::Instance().useFixedWheelColliders && rigid()) {
        wheelCollider().Mass = rigid()->Mass / kCarMassPerWheelMass;
    }
    CreateSkidSound(*car);
    CreateParticles();
    CreatePivot();
    // With the override on, the role flags and brake multipliers stay as they were set on the
    // wheel.
    if (!car->overrideAllWheels) TakeRoles(*car);
}

FrictionCurve Wheel::SetFrictionCurves(FrictionCurve curve, float extremumSlip, float extremumValue,
                                       float asymptoteSlip, float asymptoteValue) {
    return {extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, curve.Stiffness};
}

void Wheel::CheckBehavior() {
    FrictionCurve& forward = wheelCollider().ForwardFriction;
    FrictionCurve& sideways = wheelCollider().SidewaysFriction;
    // Without a preset the collider keeps its own curves, and those become the base.
    if (const BehaviorType* preset = TolvexCarSettings::Instance().selectedBehaviorType()) {
        forward = SetFrictionCurves(forward, preset->forwardExtremumSlip, preset->forwardExtremumValue,
                                    preset->forwardAsymptoteSlip, preset->forwardAsymptoteValue);
        sideways = SetFrictionCurves(sideways, preset->sidewaysExtremumSlip, preset->sidewaysExtremumValue,
                                     preset->sidewaysAsymptoteSlip, preset->sidewaysAsymptoteValue);
    }
    // The first of each pair is changed at every step; the _Org one keeps the starting shape for
    // Drift.
    forwardFrictionCurve = forwardFrictionCurve_Org = forward;
    sidewaysFrictionCurve = sidewaysFrictionCurve_Org = sideways;
}

// The pivot is what spins and steers, so the model keeps whatever rotation it was authored with.
void Wheel::CreatePivot() {
    if (!wheelModel) return;
    SceneObject& pivot = SceneObject::Create("Pivot_" + wheelModel->Name, wheelModel->Parent());
    pivot.SetPose(TolvexCarGetBounds::GetBoundsCenter(*wheelModel), Node().Rotation());
    wheelModel->SetParent(&pivot);
    wheelModel->SetLocalPosition(Vec3());
    // Reassigned last, since the lines above still need the model itself. From here on WheelAlign
    // moves the pivot.
    wheelModel = pivot;
}

void Wheel::TakeRoles(const TolvexCarControllerV& car) {
    if (IsFront(car)) {
        canSteer = canBrake = true;
        brakingMultiplier = 1;
    } else if (IsRear(car)) {
        canHandbrake = canBrake = true;
        // Rear wheels get half the brake share of the front ones, which use 1. Wheels of neither
        // axle are left alone.
        brakingMultiplier = kRearBrakeShare;
    }
}

void Wheel::TakePower(const TolvexCarControllerV& car) {
    // Asked again at each step, so a change of drive type works from the next one. An additional
    // wheel is driven under AWD and BIASED but not under FWD or RWD.
    switch (car.wheelTypeChoise) {
        using enum TolvexCarControllerV::WheelType;
        case FWD: canPower = IsFront(car); break;
        case RWD: canPower = IsRear(car); break;
        case AWD:
        case BIASED: canPower = true; break;
    }
}

void Wheel::OnPhysicsStep() {
    TolvexCarControllerV* car = carController();
    if (!car || !car->rigid()) return;

    // Circumference times turns per minute, converted to km/h: a radius of 0.35 m at 500 rpm gives
    // about 65.9. Rolling backwards counts as 0.
    wheelRPM2Speed = std::max(wheelCollider().Radius * 6.28f * wheelCollider().Rpm() * 60 / 1000, 0.0f);
    if (!car->overrideAllWheels) TakePower(*car);

    // Looked up once, so friction, skid marks, particles and sound all work with the same ground
    // in this step.
    const int index = groundIndex();
    const Ground& ground = GroundAt(index);
    Frictions(*car, ground);
    ShowFlatTyre();
    // Must precede the skid test below, which would otherwise judge by the slip of the step
    // before.
    TotalSlip();

    const bool isSkidding = totalSlip > ground.slip;
    SkidMarks(isSkidding, index);
    Particles(isSkidding, index);
    Audio(isSkidding, ground);
    PlayBump(*car);
    // A puncture found here changes the friction only from the next step, as Frictions has already
    // run.
    CheckDeflate();
    DistributeEspBrakes(*car);
}

void Wheel::Frictions(const TolvexCarControllerV& car, const Ground& ground) {
    // The factors multiply: a flat handbrake wheel with the lever at 0.8 keeps 0.75 * 0.5 = 0.375
    // of the ground's sideways stiffness, before the traction assist's factor. Forward grip
    // ignores the handbrake.
    const float handbrakeGrip = canHandbrake && car.handbrakeInput > kFullHandbrake ? kHandbrakeSideGrip : 1;
    const float pressureGrip = deflated ? deflatedStiffnessMultiplier : 1;
    forwardFrictionCurve.Stiffness = ground.forwardStiffness * pressureGrip;
    sidewaysFrictionCurve.Stiffness =
        ground.sidewaysStiffness * handbrakeGrip * tractionHelpedSidewaysStiffness * pressureGrip;

    const BehaviorType* preset = TolvexCarSettings::Instance().selectedBehaviorType();
    // Has to follow the stiffness above, which it takes as input, and precede the writes to the
    // collider below.
    if (preset && preset->applyExternalWheelFrictions) Drift(car);

    WheelCollider& collider = wheelCollider();
    collider.ForwardFriction = forwardFrictionCurve;
    collider.SidewaysFriction = sidewaysFrictionCurve;
    collider.DampingRate = ground.damp;
}

void Wheel::Drift(const TolvexCarControllerV& car) {
    // Uses the body's speed along this wheel's right side, so a steered wheel sees a different
    // sideways speed. The car's body must exist; OnPhysicsStep has checked it.
    const float loss = WheelLaws::DriftLoss(Dot(car.rigid()->Velocity(), Node().Right()), wheelHit().ForwardSlip);
    const bool drivesAlone = car.wheelTypeChoise == TolvexCarControllerV::WheelType::RWD && !IsFront(car);
    // Except for the non-front wheels of a rear-driven car, the lower bound is halved: 0.75
    // becomes 0.375.
    const WheelLaws::GripRange forward{minForwardStiffness / (drivesAlone ? 1.0f : 2.0f), maxForwardStiffness};
    const WheelLaws::GripRange sideways{minSidewaysStiffness, maxSidewaysStiffness};
    forwardFrictionCurve = WheelLaws::DriftForward(forwardFrictionCurve, forwardFrictionCurve_Org, loss, forward);
    sidewaysFrictionCurve = WheelLaws::DriftSideways(sidewaysFrictionCurve, sidewaysFrictionCurve_Org, loss, sideways);
}

void Wheel::TotalSlip() {
    wheelSlipAmountForward = wheelHit().ForwardSlip;
    wheelSlipAmountSideways = wheelHit().SidewaysSlip;
    const float slip = (std::abs(wheelSlipAmountSideways) + std::abs(wheelSlipAmountForward)) / 2;
    // Closes part of the gap at each step, so a single spike doesn't set off skid effects. With
    // slips of 0.6 and -0.2 the mean is 0.4; a step of 0.02 s would move totalSlip from 0 to 0.08.
    totalSlip = Lerp(totalSlip, slip, Time::kPhysicsStep * kSlipFollowRate);
}

void Wheel::CheckDeflate() {
    const Collider* touched = wheelHit().Collider;
    // Nothing is touched in the air, so there is no material to compare.
    if (!touched) return;
    for (const Ground& ground : TolvexCarGroundMaterials::Instance().frictions) {
        if (ground.deflate && ground.groundMaterial == touched->Material) Deflate();
    }
}

void Wheel::Deflate() {
    // CheckDeflate calls this at each step spent on a puncturing ground; only the first call on an
    // inflated tyre goes further.
    if (std::exchange(deflated, true)) return;
    // Kept once, so later punctures start from the full radius and not a reduced one: 0.4 m
    // becomes 0.32 m each time at the multiplier of 0.8.
    if (!defRadius) defRadius = wheelCollider().Radius;
    wheelCollider().Radius = *defRadius * deflateRadiusMultiplier;
    PlayTyreClip(TolvexCarSettings::Instance().wheelDeflateClip);
    CreateDeflateParticles();

    // Sideways, to a random side and of random strength. Applied as an acceleration, it doesn't
    // depend on the car's mass.
    const Vec3 kick = Node().Right() * Random::Range(-kPunctureKick, kPunctureKick);
    if (RigidBody* body = rigid()) body->AddForceAt(kick, Node().Position(), ForceMode::Acceleration);
}

void Wheel::Inflate() {
    if (!std::exchange(deflated, false)) return;
    // Empty if the tyre was marked flat without Deflate; the radius was not reduced then and
    // stays.
    if (defRadius) wheelCollider().Radius = *defRadius;
    PlayTyreClip(TolvexCarSettings::Instance().wheelInflateClip);
}

// Each axle is braked on one side, by how much the other axle slips.
void Wheel::DistributeEspBrakes(const TolvexCarControllerV& car) {
    // From half brake or handbrake input on, the driver's own braking is left alone.
    if (!car.IsEnabled() || !car.ESP || car.brakeInput >= 0.5f || car.handbrakeInput >= 0.5f) return;

    const bool isRight = this == car.FrontRightWheelCollider || this == car.RearRightWheelCollider;
    const auto brakeBy = [&](float slip) {
        // The sign of the slip picks the side: at 0.3 the right wheel gets 0.3 and the left 0.
        // With a brake torque of 2000 and a strength of 0.5 that is 300 N·m. It replaces the
        // torque on the collider and still passes through ABS.
        ApplyBrakeTorque(car.brakeTorque * car.ESPStrength * std::max(isRight ? slip : -slip, 0.0f));
    };
    if (car.underSteering && IsFront(car)) brakeBy(car.rearSlip);
    if (car.overSteering && IsRear(car)) brakeBy(car.frontSlip);
}

void Wheel::ApplyMotorTorque(float torque) {
    TolvexCarControllerV* car = carController();
    if (!car) return;

    if (car->TCS) {
        const float rpm = wheelCollider().Rpm();
        // A wheel turning slower than 1 rpm is exempt, so traction control doesn't cut in on a
        // wheel that is barely moving.
        car->TCSAct = std::abs(rpm) >= 1 && std::abs(wheelSlipAmountForward) > GroundAt(groundIndex()).slip;
        if (car->TCSAct) torque = WheelLaws::TractionControlled(torque, wheelSlipAmountForward, rpm, car->TCSStrength);
    }
    // Both limits must be passed: at 65 in a gear made for 60 the drive stays on while the engine
    // is within its maximum rpm.
    const bool isOverGear =
        car->speed > static_cast<float>(car->EngagedGear().maxSpeed) && car->engineRPM > car->maxEngineRPM;
    const bool isCut = car->speed > car->maxspeed || isOverGear || !car->engineRunning;
    wheelCollider().MotorTorque = isCut ? 0 : Significant(torque);
}

void Wheel::ApplyBrakeTorque(float torque) {
    TolvexCarControllerV* car = carController();
    // Pulling the handbrake past 0.1 turns ABS off for the wheel, so it can lock.
    if (car && car->ABS && car->handbrakeInput <= 0.1f) {
        // Any torque from 1 N·m up clamps to 1, which leaves the slip alone to decide: 800 N·m at
        // a slip of 0.4 passes a threshold of 0.35 and the brake is let go. With no torque the
        // product is 0.
        car->ABSAct = Clamp01(torque) * std::abs(wheelHit().ForwardSlip) >= car->ABSThreshold;
        if (car->ABSAct) torque = 0;
    }
    wheelCollider().BrakeTorque = Significant(torque);
}

void Wheel::ApplySteering(float steerInput, float angle) {
    // Toe has opposite signs on the two sides so that both wheels turn towards each other.
    wheelCollider().SteerAngle = WheelLaws::AckermannAngle(steerInput, angle, IsLeft()) + (IsLeft() ? toe : -toe);
}

void Wheel::OnFrame() {
    const TolvexCarControllerV* car = carController();
    if (car && car->IsEnabled() && alignWheel) WheelAlign();
}

void Wheel::WheelAlign() {
    if (!wheelModel) {
        // The name is only for the warning; without a car the topmost object stands in.
        const SceneObject& car = carController() ? carController()->Node() : Node().Root();
        Log::Warning("{} wheel of the {} is missing wheel model. This wheel is disabled", Node().Name, car.Name);
        return;
    }

    const WheelCollider& collider = wheelCollider();
    wheelPosition = collider.WorldPosition();
    // One rpm is 360° in 60 s, or 6° a second: 600 rpm over a frame of 0.01 s adds 36°. Wrapping
    // at 360 keeps the number small, so float precision doesn't fade on long drives.
    RotationValue = Repeat(RotationValue + collider.Rpm() * kDegreesPerSecondPerRpm * Time::Delta(), 360);

    const float side = IsLeft() ? -1 : 1;
    // `side` mirrors the shift, so a positive offset points outwards on both sides: 0.1 gives
    // 0.025 m outwards, and 0 leaves the model 0.075 m inwards. Spin and steering are applied
    // first and the lean after them, so the lean doesn't rotate with the wheel.
    wheelModel->SetPose(wheelPosition + Node().Right() * (side * (wheelOffset - kModelInset)),
                        Node().Rotation() * Lean(side) * Euler(RotationValue, collider.SteerAngle, 0));
}

// The same on every frame until the wheel is tuned again. The angles are compared bit for bit, as -0° and 0° may
// give turns that differ in the sign of a zero.
Quat Wheel::Lean(float side) {
    const float casterTurn = side * caster;
    const float camberTurn = side * camber;
    const auto bits = std::pair(std::bit_cast<std::uint32_t>(casterTurn), std::bit_cast<std::uint32_t>(camberTurn));
    // `angles` starts empty and differs from any pair, so the first call always computes the turn.
    if (lean.angles != bits) {
        lean.angles = bits;
        lean.turn = AngleAxis(casterTurn, kRight) * AngleAxis(camberTurn, kForward);
    }
    return lean.turn;
}

Vec3 Wheel::ConvertToSplatMapCoordinate(const Terrain& terrain, const Vec3& position) {
    const Vec3 offset = position - terrain.Node().Position();
    // Shares of the terrain's size, measured from its position: 250 m along a 1000 m side at a
    // resolution of 512 gives 128. Height is dropped, and a point off the terrain isn't clamped,
    // so it can come out negative or beyond the map.
    const Vec3 share(RatioOrZero(offset.x, terrain.Size.x), 0, RatioOrZero(offset.z, terrain.Size.z));
    return share * static_cast<float>(terrain.GroundMapResolution);
}

}  // namespace Ovyn
