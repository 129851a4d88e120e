#include "engine/animation/Types.h"

#include "engine/scene/Component.h"

namespace Ovyn {

void RegisterAnimationTypes() {
    RegisterTypes<>();
}

}  // namespace Ovyn
