#include "game/customization/Types.h"

#include "game/customization/decals/DecalsRuntime.h"

namespace Ovyn {

void RegisterCustomizationTypes() {
    RegisterTypes<CarCustomization::DecalsRuntime>();
}

}  // namespace Ovyn
