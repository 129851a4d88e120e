#pragma once

#include <optional>

/// The arithmetic of the AI driver. Speeds are in km/h.
namespace Ovyn::CarAI {

/// What the driver asks of the car in one step.
struct CarInputs {
    float GasInput = 0;
    float BrakeInput = 0;
    float SteerInput = 0;  ///< -1 to 1, positive to the right
    bool ForceStop = false;
    int CarDirection = 1;  ///< -1 in reverse
};

/// What the driver knows when it chooses its inputs.
struct Situation {
    float Speed = 0;
    int Direction = 1;
    bool IsChangingGears = false;
    float PathSteering = 0;      ///< toward the path, -1 to 1
    float ObstacleSteering = 0;  ///< away from what the rays have hit
    std::optional<float> ZoneSpeed;
};

CarInputs ChooseInputs(const Situation& situation);

/// The share of the gas that is left at that speed: all of it up to nine tenths of the limit, none at the limit.
float GasUnderLimit(float speed, float limit);

}  // namespace Ovyn::CarAI
