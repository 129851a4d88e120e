#include "engine/physics/Types.h"

#include "engine/scene/Component.h"

namespace Ovyn {

void RegisterPhysicsTypes() {
    RegisterTypes<>();
}

}  // namespace Ovyn
