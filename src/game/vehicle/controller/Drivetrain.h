#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Describe.h"

/// The arithmetic of engine, gearbox and clutch. Speeds are km/h, torques N·m.
namespace Ovyn::Drivetrain {

/// How far past the redline a free-revving engine can be pushed, in rpm.
inline constexpr float kOverRev = 500;

struct Gear {
    float maxRatio = 0;
    int maxSpeed = 0;
    /// The automatic gearbox may leave this gear from here on, and falls back to it below.
    int targetSpeedForNextGear = 0;

    void SetGear(float ratio, int speed, int targetSpeed) { *this = {ratio, speed, targetSpeed}; }

    static void Describe(Description<Gear>& type);
};

/// Evenly spaced gears up to `topSpeed`. There are ratios for one to eight gears; any other count drives nothing.
std::vector<Gear> MakeGears(int count, float topSpeed, float shiftThreshold);

/// Half the peak at idle, two thirds of it at the redline.
Curve MakeTorqueCurve(float peakTorque, float peakRpm, float idleRpm, float redline);

/// A value beyond the plausible range is taken for a mistake, and gives the default.
float PlausibleInertia(float engineInertia);

/// What the engine's speed depends on in one physics step.
struct EngineLoad {
    float IdleRpm = 0;
    float Redline = 0;
    float Inertia = 0;
    float Fuel = 0;
    float Throttle = 0;
    float Clutch = 0;    ///< 0 engaged, 1 open
    float ShaftRpm = 0;  ///< the driven wheels, seen through the gear and the final drive
};

struct EngineSpeed {
    float Raw = 0;
    float Smoothed = 0;
};

/// With the clutch open the engine follows the throttle, with it engaged the wheels.
EngineSpeed NextEngineSpeed(EngineSpeed now, const EngineLoad& load, float stepTime);

/// Where the automatic clutch heads in first gear once the car is launched: it slips by `clutchInertia` at rest and
/// closes as the driven wheels pick up.
float LaunchClutch(float clutchInertia, float wheelRpm, const Gear& firstGear, float throttle);

/// The limiter's latch: set at the redline, released a little below it.
bool CutsGas(bool wasCutting, bool hasLimiter, float rpm, float redline);

/// The turbo's level at its fullest.
inline constexpr float kFullTurboBoost = 30;

float TurboTarget(float throttle, float shareOfRedline);

/// The shares of the three engine loops in the sound, each in 0..1.
struct SoundLayers {
    float Low = 0;
    float Medium = 0;
    float High = 0;
};

SoundLayers EngineSoundLayers(float shareOfRedline);

}  // namespace Ovyn::Drivetrain
