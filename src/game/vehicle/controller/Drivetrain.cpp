/*
 * Works out gears, torque, engine speed, clutch, limiter, turbo and sound shares from plain
 * values. Nothing is remembered here: the engine's speed and the limiter's latch come in as
 * arguments and go out as results, so the caller has to store them and hand them back in the next
 * step.
 */
#include "game/vehicle/controller/Drivetrain.h"

namespace Ovyn::Drivetrain {
namespace {

constexpr int kMostGears = 8;

// One row for each number of gears, first gear first.
constexpr float kRatios[kMostGears][kMostGears] = {
    {1},
    {2, 1},
    {2, 1.5f, 1},
    {2.86f, 1.62f, 1, 0.72f},
    {4.23f, 2.52f, 1.66f, 1.22f, 1},
    {4.35f, 2.5f, 1.66f, 1.23f, 1, 0.85f},
    {4.5f, 2.5f, 1.66f, 1.23f, 1, 0.9f, 0.8f},
    {4.6f, 2.5f, 1.86f, 1.43f, 1.23f, 1.05f, 0.9f, 0.72f},
};

constexpr float kLeastInertia = 0.02f;
constexpr float kDefaultInertia = 0.15f;
constexpr float kMostInertia = 0.4f;
constexpr float kLimiterRelease = 0.975f;  // of the redline

/// One step of a critically damped spring that starts from rest.
float Settle(float from, float to, float smoothTime, float stepTime) {
    // Divides by `smoothTime`, which must be above 0; NextEngineSpeed checks that before it calls.
    const float x = 2 / smoothTime * stepTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    return to + (from - to) * (1 + x) * decay;
}

}  // namespace

void Gear::Describe(Description<Gear>& type) {
    OVYN_FIELDS(type, maxRatio, maxSpeed, targetSpeedForNextGear);
}

std::vector<Gear> MakeGears(int count, float topSpeed, float shiftThreshold) {
    // A count of zero or less gives an empty table, and the loop with its divisions never runs.
    std::vector<Gear> gears(std::max(count, 0));
    // Wholly in float: a float 5/6 times a double 180 would truncate to 149.
    const auto total = static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const auto number = static_cast<float>(i + 1);
        const float ratio = count <= kMostGears ? kRatios[count - 1][i] : 0;
        // With six gears, a top speed of 240 and a threshold of 0.75, third gear gets a maximum of
        // 120 and shifts at 90.
        const float shiftSpeed = topSpeed * Clamp01(shiftThreshold) * (number / total);
        gears[i].SetGear(ratio, static_cast<int>(topSpeed / total * number), static_cast<int>(shiftSpeed));
    }
    return gears;
}

Curve MakeTorqueCurve(float peakTorque, float peakRpm, float idleRpm, float redline) {
    Curve curve;
    curve.Add({idleRpm, peakTorque / 2});
    curve.Add({peakRpm, peakTorque});
    curve.Add({redline, peakTorque / 1.5f});
    return curve;
}

float PlausibleInertia(float engineInertia) {
    // The two ends differ: 0.5 falls back to 0.15, while 0.01 is only raised to 0.02.
    return engineInertia > kMostInertia ? kDefaultInertia : std::max(engineInertia, kLeastInertia);
}

EngineSpeed NextEngineSpeed(EngineSpeed now, const EngineLoad& load, float stepTime) {
    const float ceiling = load.Redline + kOverRev;
    const float freeRevs = (ceiling - load.IdleRpm) * Clamp01(load.Clutch * load.Throttle);
    // With idle at 1000 and the redline at 7000, an open clutch at full throttle aims for 7500. An
    // engaged one with the shaft at 3000 aims for 4000, whatever the throttle. Zero fuel brings
    // the target to 0.
    const float target = load.Fuel * (load.IdleRpm + freeRevs + (1 - load.Clutch) * load.ShaftRpm);

    const float shareOfRedline = Clamp01(RatioOrZero(now.Smoothed, load.Redline));
    const float inertia = load.Inertia + load.Inertia * load.Clutch / 5;
    // For an inertia of 0.15, an open clutch gives 0.135 s, and an engaged one at the redline
    // about 0.084 s.
    const float smoothTime = inertia * (1 + (Clamp(load.Clutch, 0.75f, 1) - 1) * shareOfRedline) * 0.75f;

    const float raw = smoothTime > 0 ? Settle(now.Raw, target, smoothTime, stepTime) : target;
    now.Raw = Clamp(raw, 0, ceiling);
    // In a step of 0.02 s the smoothed value covers half the gap with the clutch engaged, and an
    // eighth with it open.
    now.Smoothed = Lerp(now.Smoothed, now.Raw, stepTime * Clamp(1 - load.Clutch, 0.25f, 1) * 25);
    return now;
}

float LaunchClutch(float clutchInertia, float wheelRpm, const Gear& firstGear, float throttle) {
    const float pickedUp = RatioOrZero(wheelRpm, static_cast<float>(firstGear.targetSpeedForNextGear));
    // Without throttle the result is 1, fully open, whatever the wheels do.
    return Lerp(1, Lerp(clutchInertia, 0, pickedUp), std::abs(throttle));
}

bool CutsGas(bool wasCutting, bool hasLimiter, float rpm, float redline) {
    if (hasLimiter && rpm >= redline) return true;
    // With a redline of 7000 the cut lasts until the engine falls below 6825. The gap keeps the
    // latch from flickering at the redline.
    return wasCutting && rpm >= kLimiterRelease * redline;
}

float TurboTarget(float throttle, float shareOfRedline) {
    // The tenth power keeps the turbo near zero until late: half throttle alone adds about 0.03 of
    // 30, and 0.9 about 10.5.
    return Clamp01(std::pow(throttle, 10.0f) + std::pow(shareOfRedline, 10.0f)) * kFullTurboBoost;
}

SoundLayers EngineSoundLayers(float shareOfRedline) {
    if (shareOfRedline < 0.5f) {
        const float rise = shareOfRedline * 2;
        // The medium loop stays silent up to a sixth of the redline, where the Lerp crosses zero.
        return {Clamp01(rise), Clamp01(Lerp(-0.5f, 1, rise)), 0};
    }
    return {Lerp(1, 0.25f, shareOfRedline), Lerp(1, 0.5f, shareOfRedline), Clamp01(2 * shareOfRedline - 1)};
}

}  // namespace Ovyn::Drivetrain
