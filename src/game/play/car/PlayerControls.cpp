/*
 * Gathers one frame's driving input from keys, touch buttons, tilt and on-screen wheel into a
 * TolvexCarInputs. Steering sums its sources and Held turns a button into 0 or 1 for such sums,
 * while gear shifts and the fuel feed change the car directly.
 */
#include "game/play/car/PlayerControls.h"

#include "engine/platform/Input.h"
#include "engine/ui/TouchControls.h"
#include "game/common/settings/GameSettings.h"
#include "game/play/hud/CarDashboard.h"
#include "game/play/hud/UISteeringWheelController.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"

namespace Ovyn::VehicleController {
namespace {

constexpr float kSteerPerTilt = 2;

float Held(std::string_view button) {
    return TouchControls::IsHeld(button) ? 1 : 0;
}

/// Every way of steering adds to the others.
float Steering() {
    // Opposite buttons cancel out: right and left held together give 0.
    float steer = Input::Axis("Horizontal") + Held("Steer-Right") - Held("Steer-Left");
    // Tilt counts only in gyro mode: a tilt of 0.25 at sensitivity 1 adds 0.5.
    if (GameSettings::CarInput() == CarInputType::Gyro)
        steer += Input::Tilt().x * GameSettings::GyroSensitivity() * kSteerPerTilt;
    const auto dashboard = CarDashboard::Instance();
    return dashboard && dashboard->SteeringWheel ? steer + dashboard->SteeringWheel->Input : steer;
}

void Shift(TolvexCarControllerV& car) {
    if (Input::WasPressed(Key::LeftShift) || TouchControls::WasPressed("Gear-Up")) car.ShiftGearUp();
    if (Input::WasPressed(Key::LeftControl) || TouchControls::WasPressed("Gear-Down")) car.ShiftGearDown();
}

}  // namespace

TolvexCarInputs ReadPlayerControls(TolvexCarControllerV& car) {
    // Without a driver the handbrake holds the car and no key is read.
    if (!car.canControl) return {.handbrakeInput = 1};

    // Pulled fully back, -1 gives throttle -1 and brake 1.
    const float vertical = Input::Axis("Vertical");
    TolvexCarInputs inputs{
        .throttleInput = vertical + Held("Gas"),
        .brakeInput = Clamp01(-vertical) + Held("Brake") + Held("Gyro-Brake"),
        .steerInput = Steering(),
        .handbrakeInput = Input::IsHeld(Key::Space) ? 1 : std::max(Held("Handbrake"), Held("Handbrake-2")),
    };
    if (!car.automaticGear) Shift(car);
    // Boost is refused while direction is -1; otherwise it forces full throttle, even with the gas
    // released.
    if (car.direction != -1 && (Input::IsHeld(Key::F) || TouchControls::IsHeld("Nitrous"))) {
        inputs.boostInput = inputs.throttleInput = 1;
        car.fuelInput = Clamp01(car.fuelInput + 1);
    }
    return inputs;
}

}  // namespace Ovyn::VehicleController
