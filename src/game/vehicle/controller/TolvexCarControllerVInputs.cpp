// From the driver's input record to the processed inputs, once a frame.
#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "game/vehicle/settings/TolvexCarSettings.h"

namespace Ovyn {
namespace {

// Share of the full lock a second: the steering is quicker when the lock is small.
constexpr float kQuickestSteering = 10;
// With a steeringSensitivityFactor of 1, centre to full lock takes 0.2 s at this rate and 0.1 s at
// the quickest.
constexpr float kSlowestSteering = 5;

constexpr float kLightThrottle = 0.1f;
constexpr float kReversingBrake = 0.9f;
constexpr float kNearlyStopped = 1;  // m/s

}  // namespace

// Without the input record and without an external controller the car is parked, with its pedals
// released and the handbrake fully on. An external controller's values are left as they are, but
// still pass through LimitInputs.
void TolvexCarControllerV::ProcessInputs() {
    if (ObeysInputRecord()) {
        ReadPedals();
        ReadSteering();
        AssistSteeringInput();
        handbrakeInput = inputs.handbrakeInput;
        boostInput = inputs.boostInput;
        if (!TolvexCarSettings::Instance().useAutomaticClutch) clutchInput = NGear ? 1 : inputs.clutchInput;
    } else if (!externalController) {
        throttleInput = brakeInput = steerInput = boostInput = 0;
        handbrakeInput = 1;
    }
    LimitInputs();
}

void TolvexCarControllerV::ReadPedals() {
    throttleInput = inputs.throttleInput;
    brakeInput = inputs.brakeInput;
    if (!IsFullyAutomatic()) return;

    // Out of the forward gears the brake pedal drives and the throttle brakes.
    if (direction != 1) std::swap(throttleInput, brakeInput);
    // Done after the swap, so it releases the brake the car will really use, whichever pedal that
    // came from.
    if (cutGas) brakeInput = 0;
}

// The sum with the counter-steer may pass full lock; LimitInputs brings it back to -1..1. At a
// rate of 5, a factor of 1 and a frame of 0.02 s, the steering moves by 0.1.
void TolvexCarControllerV::ReadSteering() {
    const float target = inputs.steerInput + counterSteerInput;
    const float rate = Lerp(kQuickestSteering, kSlowestSteering, RatioOrZero(steerAngle, orgSteerAngle));
    const float step = Time::Delta() * steeringSensitivityFactor * rate;
    steerInput = useSteeringSensitivity ? MoveTowards(steerInput, target, step) : target;
}

void TolvexCarControllerV::LimitInputs() {
    if (fuelInput <= 0) engineRunning = false;
    // Has to come before the boost is checked: UsesNitrous reads the throttle, so a cut throttle
    // ends the boost in the same frame.
    if (fuelInput <= 0 || changingGear || cutGas) throttleInput = 0;
    if (!UsesNitrous()) boostInput = 0;

    for (float* input : {&throttleInput, &brakeInput, &boostInput, &handbrakeInput}) *input = Clamp01(*input);
    steerInput = Clamp(steerInput, -1, 1);
}

// In reverse ReadPedals has swapped the pedals, so the light throttle tested here is the brake
// pedal being let go. The car must also be nearly stopped, with less than 1 m/s left in the old
// direction.
void TolvexCarControllerV::ReverseAutomatically() {
    if (!IsFullyAutomatic() || changingGear) return;

    const float forwardSpeed = LocalVelocity().z;
    if (direction != -1) {
        if (brakeInput > kReversingBrake && forwardSpeed < kNearlyStopped && canGoReverseNow) ChangeGear(-1);
    } else if (throttleInput < kLightThrottle && forwardSpeed > -kNearlyStopped) {
        ChangeGear(0);
    }
}

void TolvexCarControllerV::TrackLaunch() {
    // Rises at the rate of the throttle and falls by 1 a second once the throttle is below 0.1, so
    // a full launch is forgotten after a second.
    launched = Clamp01(launched + (throttleInput >= kLightThrottle ? throttleInput : -1) * Time::Delta());
}

void TolvexCarControllerV::ShiftGearUp() {
    if (ObeysInputRecord()) GearShiftUp();
}

void TolvexCarControllerV::ShiftGearDown() {
    if (ObeysInputRecord()) GearShiftDown();
}

void TolvexCarControllerV::ToggleIndicators(IndicatorsOn side) {
    // Asking for the side that is already on switches the indicators off.
    if (ObeysInputRecord()) indicatorsOn = indicatorsOn == side ? IndicatorsOn::Off : side;
}

void TolvexCarControllerV::RUZ_InputManager_OnNGear(bool state) {
    // The clutch opens for neutral without a shift; ChangeGear turns the flag into a direction of
    // 0 only when a shift ends.
    if (ObeysInputRecord()) NGear = state;
}

void TolvexCarControllerV::RUZ_InputManager_OnHighBeamHeadlights() {
    if (ObeysInputRecord()) highBeamHeadLightsOn = !highBeamHeadLightsOn;
}

void TolvexCarControllerV::RUZ_InputManager_OnLowBeamHeadlights() {
    if (ObeysInputRecord()) lowBeamHeadLightsOn = !lowBeamHeadLightsOn;
}

void TolvexCarControllerV::RUZ_InputManager_OnStartStopEngine() {
    if (ObeysInputRecord()) KillOrStartEngine();
}

}  // namespace Ovyn
