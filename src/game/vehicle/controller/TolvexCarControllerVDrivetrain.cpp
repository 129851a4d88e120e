// Engine, gearbox and clutch, and what they hand to the wheels.
#include "engine/audio/SoundSource.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "game/vehicle/settings/TolvexCarSettings.h"
#include "game/vehicle/wheels/TolvexCarControllerWheelCollider.h"

namespace Ovyn {
namespace {

// How long StartEngineDelayed keeps the engine cranking before it runs.
constexpr float kStarterTime = 1;  // s
// The value of launched at which ClutchTarget changes over to the launch clutch. From zero,
// TrackLaunch gets there in a quarter of a second at full throttle and in half a second at half
// throttle.
constexpr float kLaunched = 0.25f;
// With a step of 0.02 s the clutch covers 0.4 of the way to its target.
constexpr float kClutchRate = 20;  // a second
// Lower than kPulledHandbrake, so between 0.1 and 0.5 the clutch is already open while Brake still
// listens to the foot brake.
constexpr float kDeclutchingHandbrake = 0.1f;
constexpr float kPulledHandbrake = 0.5f;
constexpr float kLightestBrake = 0.05f;

}  // namespace

// The instant path also restores fuelInput, because LimitInputs stops the engine again while that
// is zero. The other path comes back here through StartEngineDelayed, and is ignored while the
// engine runs or cranks.
void TolvexCarControllerV::StartEngine(bool instantStart) {
    if (instantStart) {
        fuelInput = 1;
        engineRunning = true;
    } else if (!engineRunning && !engineStarting) {
        starter = StartEngineDelayed();
    }
}

Routine TolvexCarControllerV::StartEngineDelayed() {
    engineStarting = true;
    PlayStarter();
    co_await Seconds(kStarterTime);
    engineStarting = false;
    StartEngine(true);
}

void TolvexCarControllerV::KillEngine() {
    fuelInput = 0;
    engineRunning = false;
}

// RefreshTorqueCurve compares against these copies, so they must be taken whenever the curve is
// rebuilt, or it would be rebuilt on each call.
void TolvexCarControllerV::RememberTorqueCurveValues() {
    oldEngineTorque = maxEngineTorque;
    oldMaxTorqueAtRPM = maxEngineTorqueAtRPM;
    oldMinEngineRPM = minEngineRPM;
    oldMaxEngineRPM = maxEngineRPM;
}

void TolvexCarControllerV::ReCreateEngineTorqueCurve() {
    engineTorqueCurve = Drivetrain::MakeTorqueCurve(maxEngineTorque, maxEngineTorqueAtRPM, minEngineRPM, maxEngineRPM);
    RememberTorqueCurveValues();
}

// A new peak torque rebuilds the curve only if it is generated, but a change to any of the three
// rev values rebuilds it in either case.
void TolvexCarControllerV::RefreshTorqueCurve() {
    const bool torqueChanged = autoGenerateEngineRPMCurve && maxEngineTorque != oldEngineTorque;
    const bool revsChanged =
        maxEngineTorqueAtRPM != oldMaxTorqueAtRPM || minEngineRPM != oldMinEngineRPM || maxEngineRPM != oldMaxEngineRPM;
    if (torqueChanged || revsChanged) ReCreateEngineTorqueCurve();
}

void TolvexCarControllerV::InitGears() {
    gears = Drivetrain::MakeGears(totalGears, maxspeed, gearShiftingThreshold);
}

void TolvexCarControllerV::RefreshGears() {
    if (gears.empty()) {
        Log::Info("Gear can not be 0! Recreating gears...");
        InitGears();
    }
    // The table may have become shorter than the gear that was engaged.
    currentGear = GearWithinTable(currentGear);
}

// With five gears, 7 becomes 4 and -1 becomes 0. The inner max keeps the upper bound from falling
// to -1 when the table is empty, so the result is an index only into a filled table.
int TolvexCarControllerV::GearWithinTable(int gear) const {
    return Clamp(gear, 0, std::max(static_cast<int>(gears.size()) - 1, 0));
}

TolvexCarControllerV::Gear TolvexCarControllerV::EngagedGear() const {
    return gears.empty() ? Gear() : gears[GearWithinTable(currentGear)];
}

// The mean of absolute speeds, so wheels turning backwards still drive the engine's revs up. The
// divisor is at least 1, which covers a car without powered wheels.
float TolvexCarControllerV::PoweredWheelRpm() const {
    float sum = 0;
    for (const Wheel* wheel : allWheelColliders()) {
        if (wheel->canPower) sum += std::abs(wheel->wheelCollider().Rpm());
    }
    return sum / static_cast<float>(std::max(poweredWheels, 1));
}

void TolvexCarControllerV::UpdateSteerAngle() {
    switch (steeringType) {
        case SteeringType::Curve: steerAngle = steerAngleCurve.Evaluate(speed); break;
        case SteeringType::Simple:
            // With 40 degrees at rest and 10 at a speed of 100, a speed of 50 gives 25.
            steerAngle = Lerp(orgSteerAngle, highspeedsteerAngle, RatioOrZero(speed, highspeedsteerAngleAtspeed));
            break;
        case SteeringType::Constant: steerAngle = orgSteerAngle; break;
    }
}

// The wheels are geared back up to the engine: 500 rpm at the wheels, a final ratio of 4 and a
// gear ratio of 2 make a shaft speed of 4000. Both the raw and the smoothed revs are kept, since
// the next step starts from the pair.
void TolvexCarControllerV::RunEngine() {
    const Drivetrain::EngineLoad load{
        .IdleRpm = minEngineRPM,
        .Redline = maxEngineRPM,
        .Inertia = engineInertia,
        .Fuel = fuelInput,
        .Throttle = throttleInput,
        .Clutch = clutchInput,
        .ShaftRpm = PoweredWheelRpm() * finalRatio * EngagedGear().maxRatio,
    };
    const Drivetrain::EngineSpeed next = Drivetrain::NextEngineSpeed({engineRPMRaw, engineRPM}, load, Time::Delta());
    engineRPMRaw = next.Raw;
    engineRPM = next.Smoothed;
}

void TolvexCarControllerV::RevLimiter() {
    // The last answer goes in with the new revs. While cutGas is set, LimitInputs takes the
    // throttle away and WorkClutch holds the clutch open.
    cutGas = Drivetrain::CutsGas(cutGas, useRevLimiter, engineRPM, maxEngineRPM);
}

// Without automatic reverse the driver has to come off the brake once before it drives backwards.
void TolvexCarControllerV::UpdateReversePermission() {
    const bool autoReverse = externalController || TolvexCarSettings::Instance().autoReverse;
    // Between the two conditions the last answer stands. A driver who brakes from speed and keeps
    // the pedal down is therefore still refused reverse at a standstill, until the pedal comes up
    // below half.
    if (autoReverse || (brakeInput < 0.5f && speed < 5)) {
        canGoReverseNow = true;
    } else if (brakeInput > 0 && LocalVelocity().z > 1) {
        canGoReverseNow = false;
    }
}

// A curve value of 300 at full throttle with full boost becomes 600; a gear ratio of 3, a final
// ratio of 4 and a closed clutch make it 7200, or 3600 for each of two powered wheels before their
// multipliers. The direction supplies the sign in reverse and takes all torque away at 0.
void TolvexCarControllerV::DriveWheels() {
    const float boost = UsesNitrous() ? boostInput : 0;
    const float engineTorque = engineTorqueCurve.Evaluate(engineRPM) * throttleInput * (1 + boost);
    const float ratio = EngagedGear().maxRatio * finalRatio * static_cast<float>(direction);
    const float wheelTorque = engineTorque * (1 - clutchInput) * ratio / static_cast<float>(std::max(poweredWheels, 1));

    for (Wheel* wheel : allWheelColliders()) {
        wheel->ApplyMotorTorque(wheel->canPower ? wheelTorque * wheel->powerMultiplier : 0);
        wheel->ApplySteering(wheel->canSteer ? steerInput * wheel->steeringMultiplier : 0, steerAngle);
        Brake(*wheel);
    }
}

// Under the handbrake the other wheels keep their last torque, and so does every wheel while ESP is at work.
void TolvexCarControllerV::Brake(Wheel& wheel) const {
    // NOLINTNEXTLINE(bugprone-branch-clone): a wheel that cannot brake is let go before the handbrake is read
    if (!wheel.canBrake) {
        wheel.ApplyBrakeTorque(0);
    } else if (handbrakeInput > kPulledHandbrake) {
        if (wheel.canHandbrake) wheel.ApplyBrakeTorque(brakeTorque * handbrakeInput * wheel.handbrakeMultiplier);
    } else if (brakeInput >= kLightestBrake) {
        wheel.ApplyBrakeTorque(brakeTorque * brakeInput * wheel.brakingMultiplier);
    } else if (!ESPAct) {
        wheel.ApplyBrakeTorque(0);
    }
}

// A shift up needs the speed target of the present gear and high revs, a shift down a speed below
// the target of the gear beneath and low revs. With targets of 40 and 70 for the first two gears,
// the second is left upwards from 70 and downwards below 40.
void TolvexCarControllerV::ShiftAutomatically() {
    if (!automaticGear || changingGear) return;

    const int gear = GearWithinTable(currentGear);
    const auto hasOutrun = [this](int index) {
        return speed >= static_cast<float>(gears[index].targetSpeedForNextGear);
    };
    // The bounds are tested first, so hasOutrun is not asked about a gear outside the table, even
    // an empty one.
    if (gear + 1 < std::ssize(gears) && direction == 1 && hasOutrun(gear) && engineRPM >= gearShiftUpRPM) {
        ChangeGear(gear + 1);
    } else if (gear > 0 && direction != -1 && !hasOutrun(gear - 1) && engineRPM <= gearShiftDownRPM) {
        ChangeGear(gear - 1);
    }
}

void TolvexCarControllerV::GearShiftUp() {
    // Reverse leads to the lowest forward gear. It shares index 0 with it, so only the direction
    // tells them apart.
    if (currentGear < std::ssize(gears) - 1 && !changingGear) ChangeGear(direction == -1 ? 0 : currentGear + 1);
}

void TolvexCarControllerV::GearShiftDown() {
    // From the lowest gear this asks for -1, which ChangeGear takes as reverse.
    ChangeGear(GearWithinTable(currentGear) - 1);
}

void TolvexCarControllerV::GearShiftTo(int gear) {
    if (gear >= -1 && gear < std::ssize(gears) && gear != currentGear) ChangeGear(gear);
}

// The old gear and direction stay in force during the delay. Meanwhile changingGear makes
// LimitInputs cut the throttle and keeps ShiftAutomatically from starting another shift.
Routine TolvexCarControllerV::ChangeGear(int gear) {
    changingGear = true;
    if (TolvexCarSettings::Instance().useTelemetry) Log::Info("Shifted to: {}", gear);
    PlayGearShift();
    co_await Seconds(gearShiftingDelay);

    // Reverse has no entry of its own: -1 is stored as gear 0 and direction -1. Neutral overrides
    // the direction last.
    currentGear = GearWithinTable(gear);
    direction = gear == -1 ? -1 : 1;
    if (NGear) direction = 0;
    changingGear = false;
}

// 1 is fully open and 0 fully closed, as DriveWheels passes on the share 1 - clutchInput. Without
// the automatic clutch, ProcessInputs sets the value instead.
void TolvexCarControllerV::WorkClutch() {
    if (!TolvexCarSettings::Instance().useAutomaticClutch) return;

    const bool isHeldOpen = cutGas || handbrakeInput >= kDeclutchingHandbrake || NGear;
    clutchInput = isHeldOpen ? 1 : Clamp01(Lerp(clutchInput, ClutchTarget(), Time::Delta() * kClutchRate));
}

// Above gear 0 the clutch opens only for a shift. In gear 0 it first closes as the car gathers
// speed, with a target of 0.5 at a speed of 2, until the launch has gone on long enough.
float TolvexCarControllerV::ClutchTarget() const {
    if (currentGear != 0) return changingGear ? 1 : 0;
    if (launched >= kLaunched)
        return Drivetrain::LaunchClutch(clutchInertia, PoweredWheelRpm(), gears[0], throttleInput);
    // Infinite at rest, which opens the clutch at once.
    return speed > 0 ? 1 / speed : kInfinity;
}

}  // namespace Ovyn
