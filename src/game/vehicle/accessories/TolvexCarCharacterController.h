#pragma once

#include "engine/scene/Component.h"

namespace Ovyn {

class Animator;
class TolvexCarControllerV;

/// Tells the animator of a seated driver how the car on its object is being driven.
class TolvexCarCharacterController : public Component {
public:
    /// The first one below the car unless it is set.
    Ref<Animator> animator;
    std::string driverSteeringParameter;
    std::string driverShiftingGearParameter;
    std::string driverDangerParameter;
    std::string driverReversingParameter;

    float steerInput = 0;
    float directionInput = 0;  ///< m/s forward along the car
    bool reversing = false;
    // Signals that jump to 1 and fade.
    float impactInput = 0;
    float gearInput = 0;

    static void Describe(Description<TolvexCarCharacterController>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;

    Ref<TolvexCarControllerV> carController;
};

}  // namespace Ovyn
