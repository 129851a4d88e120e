/*
 * Registers the animation component types, which here is `Animator` alone.
 */
#include "engine/animation/Types.h"

#include "engine/animation/Animator.h"

namespace Ovyn {

void RegisterAnimationTypes() {
    RegisterTypes<Animator>();
}

}  // namespace Ovyn
