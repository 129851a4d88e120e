#pragma once

#include "engine/scene/Component.h"

namespace Ovyn {

class TolvexCarControllerV;

/// A trigger that fills the tank of the car inside it.
class TolvexCarFuelStation : public Component {
public:
    /// A second, for each collider inside.
    float refillSpeed = 1;
    Ref<TolvexCarControllerV> targetVehicle;

    static void Describe(Description<TolvexCarFuelStation>& type);

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A trigger that repairs a car as it comes in, and again as it leaves.
class TolvexCarRepairStation : public Component {
public:
    Ref<TolvexCarControllerV> targetVehicle;

    static void Describe(Description<TolvexCarRepairStation>& type);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace Ovyn
