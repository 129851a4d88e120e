#pragma once

#include "game/vehicle/controller/TolvexCarInputs.h"

namespace Ovyn {

class TolvexCarControllerV;

namespace VehicleController {

/// What the player's touch controls, keys, tilt and on-screen wheel ask of the car in this frame. Shifting and the
/// fuel feed act on the car at once.
TolvexCarInputs ReadPlayerControls(TolvexCarControllerV& car);

}  // namespace VehicleController
}  // namespace Ovyn
