#include "engine/navigation/Types.h"

#include "engine/scene/Component.h"

namespace Ovyn {

void RegisterNavigationTypes() {
    RegisterTypes<>();
}

}  // namespace Ovyn
