#include "game/screens/Types.h"

#include "engine/scene/Component.h"

namespace Ovyn {

void RegisterScreensTypes() {
    RegisterTypes<>();
}

}  // namespace Ovyn
