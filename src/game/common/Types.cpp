#include "game/common/Types.h"

#include "engine/scene/Component.h"

namespace Ovyn {

void RegisterCommonTypes() {
    RegisterTypes<>();
}

}  // namespace Ovyn
