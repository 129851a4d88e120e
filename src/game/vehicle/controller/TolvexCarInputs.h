#pragma once

#include "engine/core/Describe.h"

namespace Ovyn {

/// What the driver asks of a car in one frame. Steering lies in -1..1, everything else in 0..1.
struct TolvexCarInputs {
    float throttleInput = 0;
    float brakeInput = 0;
    float steerInput = 0;
    float clutchInput = 0;
    float handbrakeInput = 0;
    float boostInput = 0;

    static void Describe(Description<TolvexCarInputs>& type) {
        OVYN_FIELDS(type, throttleInput, brakeInput, steerInput, clutchInput, handbrakeInput, boostInput);
    }
};

}  // namespace Ovyn
