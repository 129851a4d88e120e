#include "game/play/Types.h"

#include "engine/scene/Component.h"

namespace Ovyn {

void RegisterPlayTypes() {
    RegisterTypes<>();
}

}  // namespace Ovyn
