#include "game/vehicle/Types.h"

#include "engine/scene/Component.h"

namespace Ovyn {

void RegisterVehicleTypes() {
    RegisterTypes<>();
}

}  // namespace Ovyn
