#include "game/profile/Types.h"

#include "engine/scene/Component.h"

namespace Ovyn {

void RegisterProfileTypes() {
    RegisterTypes<>();
}

}  // namespace Ovyn
