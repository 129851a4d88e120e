#include "game/decals/Types.h"

#include "engine/scene/Component.h"

namespace Ovyn {

void RegisterDecalsTypes() {
    RegisterTypes<>();
}

}  // namespace Ovyn
