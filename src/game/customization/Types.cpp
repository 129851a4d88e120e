#include "game/customization/Types.h"

#include "game/customization/decals/DecalsRuntime.h"
#include "game/customization/wheels/CustomWheelGenerator.h"

namespace Ovyn {

void RegisterCustomizationTypes() {
    RegisterTypes<CarCustomization::DecalsRuntime, CarCustomization::CustomWheelGenerator>();
}

}  // namespace Ovyn
