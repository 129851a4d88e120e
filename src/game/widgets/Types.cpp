#include "game/widgets/Types.h"

#include "engine/scene/Component.h"

namespace Ovyn {

void RegisterWidgetsTypes() {
    RegisterTypes<>();
}

}  // namespace Ovyn
