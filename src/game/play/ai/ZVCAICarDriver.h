#pragma once

#include "game/play/ai/AICarDriver.h"

namespace Ovyn {
class TolvexCarControllerV;
}

namespace Ovyn::CarAI {

/// The AI driver at the wheel of the game's car controller.
class ZVCAICarDriver final : public AICarDriver {
public:
    Ref<TolvexCarControllerV> CarScript;
    /// Gives the car the vehicle settings' preset `RuzBehaviourIndex`.
    bool OverrideCarDefaultBehaviour = true;
    int RuzBehaviourIndex = 1;

    static void Describe(Description<ZVCAICarDriver>& type);

    bool IsChangingGears() const override;
    bool CanControl() const override;
    void SetCanControl(bool canControl) override;
    int CarDirection() const override;
    void SetCarDirection(int direction) override;
    float CarSpeed() const override;
    float CarCurrentSteerInput() const override;
    float CarFrontPoint() const override;
    void FeedCarController(const CarInputs& inputs) override;

private:
    void OnCreate() override;
};

}  // namespace Ovyn::CarAI
