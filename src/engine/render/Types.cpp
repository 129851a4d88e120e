#include "engine/render/Types.h"

#include "engine/scene/Component.h"

namespace Ovyn {

void RegisterRenderTypes() {
    RegisterTypes<>();
}

}  // namespace Ovyn
