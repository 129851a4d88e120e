/*
 * Turns one Situation into the pedals and steering of a step. Each input is worked out separately
 * from the same snapshot, and a zone speed, when there is one, takes over gas and brake but not
 * steering.
 */
#include "game/play/ai/DrivingRules.h"

#include "engine/core/Math.h"

namespace Ovyn::CarAI {
namespace {

constexpr float kFullGasBelow = 10;
constexpr float kLeastGas = 0.75f;
constexpr float kCornerBrakeFrom = 25;
constexpr float kCornerBrake = 0.25f;  // at full lock
constexpr float kUrgentSwerve = 0.5f;  // beyond it the path is forgotten

float Steering(const Situation& now) {
    // Above 0.5 the swerve stands alone, so a path to the left cannot cancel a swerve to the
    // right.
    const float path = std::abs(now.ObstacleSteering) > kUrgentSwerve ? 0 : now.PathSteering;
    return Clamp(path + now.ObstacleSteering, -1, 1) * static_cast<float>(now.Direction);
}

float Gas(const Situation& now) {
    if (now.IsChangingGears) return 0;
    // In a zone of 50, a speed of 40 leaves 0.2 of the gas, and at 60 Brake gives 0.2.
    if (now.ZoneSpeed) return *now.ZoneSpeed > 0 ? 1 - Clamp01(now.Speed / *now.ZoneSpeed) : 0;
    if (now.Speed < kFullGasBelow) return 1;
    return Clamp(1 + (std::abs(now.ObstacleSteering) - std::abs(now.PathSteering)) / 10, kLeastGas, 1);
}

float Brake(const Situation& now) {
    if (now.ZoneSpeed) return *now.ZoneSpeed > 0 ? Clamp01(now.Speed / *now.ZoneSpeed - 1) : 1;
    return now.Speed < kCornerBrakeFrom ? 0 : std::abs(Steering(now)) * kCornerBrake;
}

}  // namespace

CarInputs ChooseInputs(const Situation& situation) {
    return {.GasInput = Gas(situation),
            .BrakeInput = Brake(situation),
            .SteerInput = Steering(situation),
            .CarDirection = situation.Direction};
}

float GasUnderLimit(float speed, float limit) {
    // With a limit of 100, a speed of 95 leaves half the gas.
    return speed >= limit ? 0 : Clamp01(10 - 10 * speed / limit);
}

}  // namespace Ovyn::CarAI
