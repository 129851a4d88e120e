#include "game/customization/Types.h"

#include "engine/scene/Component.h"

namespace Ovyn {

void RegisterCustomizationTypes() {
    RegisterTypes<>();
}

}  // namespace Ovyn
