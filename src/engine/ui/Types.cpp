#include "engine/ui/Types.h"

#include "engine/scene/Component.h"

namespace Ovyn {

void RegisterUiTypes() {
    RegisterTypes<>();
}

}  // namespace Ovyn
