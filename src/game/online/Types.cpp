#include "game/online/Types.h"

#include "engine/scene/Component.h"

namespace Ovyn {

void RegisterOnlineTypes() {
    RegisterTypes<>();
}

}  // namespace Ovyn
