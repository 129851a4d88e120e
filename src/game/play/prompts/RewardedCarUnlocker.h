#pragma once

#include "engine/scene/Component.h"

namespace Ovyn {

namespace VehicleController {
class EnterExitVehicle;
}

/// A trigger beside a locked car. While the player stands in it, the HUD offers to unlock the car for an ad.
class RewardedCarUnlocker : public Component {
public:
    Ref<VehicleController::EnterExitVehicle> TargetCar;

    static void Describe(Description<RewardedCarUnlocker>& type);

    void Unlock();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDestroy() override { ShowButton(false); }

    void ShowButton(bool shown);
};

}  // namespace Ovyn
