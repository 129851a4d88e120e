/*
 * Couples the AI driver to a TolvexCarControllerV by reading its state and writing its input
 * fields directly. Creation takes the controller over, sets its engine running and may swap its
 * behaviour preset. After that the getters report the car to the base class, and FeedCarController
 * writes the chosen inputs.
 */
#include "game/play/ai/ZVCAICarDriver.h"

#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "game/vehicle/settings/TolvexCarSettings.h"
#include "game/vehicle/wheels/TolvexCarControllerWheelCollider.h"

namespace Ovyn::CarAI {

constexpr float kReverseSteeringGain = 5;

void ZVCAICarDriver::Describe(Description<ZVCAICarDriver>& type) {
    type.Base<AICarDriver>();
    OVYN_FIELDS(type, CarScript, OverrideCarDefaultBehaviour, RuzBehaviourIndex);
}

void ZVCAICarDriver::OnCreate() {
    AICarDriver::OnCreate();
    // An assigned controller wins over the one on the node. It must be found before the lines
    // below, which dereference it.
    if (!CarScript) CarScript = Node().Get<TolvexCarControllerV>();
    CarScript->externalController = true;
    CarScript->engineRunning = true;
    CarScript->fuelInput = 1;
    Init();
    if (!OverrideCarDefaultBehaviour) return;
    CarScript->overrideBehavior = true;
    TolvexCarControllerCore::SetBehavior(*CarScript, TolvexCarSettings::Instance().BehaviorAt(RuzBehaviourIndex));
}

bool ZVCAICarDriver::IsChangingGears() const {
    return CarScript->changingGear;
}

bool ZVCAICarDriver::CanControl() const {
    return CarScript && CarScript->canControl;
}

void ZVCAICarDriver::SetCanControl(bool canControl) {
    CarScript->canControl = canControl;
}

int ZVCAICarDriver::CarDirection() const {
    return CarScript->direction;
}

void ZVCAICarDriver::SetCarDirection(int direction) {
    CarScript->direction = direction;
}

float ZVCAICarDriver::CarSpeed() const {
    return CarScript->speed;
}

float ZVCAICarDriver::CarCurrentSteerInput() const {
    return CarScript->steerInput;
}

float ZVCAICarDriver::CarFrontPoint() const {
    // How far ahead of the car's origin the front wheels are; the base class starts its rays from
    // there.
    return CarScript->FrontLeftWheelCollider->Node().LocalPosition().z;
}

void ZVCAICarDriver::FeedCarController(const CarInputs& inputs) {
    const bool isReversing = inputs.CarDirection == -1;
    if (isReversing) CarScript->direction = -1;
    // Reverse is driven at full gas and without brakes, whatever the inputs say.
    CarScript->throttleInput = isReversing ? 1 : inputs.GasInput;
    CarScript->brakeInput = isReversing ? 0 : inputs.BrakeInput;
    // In reverse 0.1 becomes 0.5, and 0.2 already gives 1.
    CarScript->steerInput = inputs.SteerInput * (isReversing ? kReverseSteeringGain : 1);
    CarScript->handbrakeInput = 0;
}

}  // namespace Ovyn::CarAI
