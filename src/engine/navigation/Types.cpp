/*
 * Registers the navigation surface and agent types with the engine in one call.
 */
#include "engine/navigation/Types.h"

#include "engine/navigation/NavAgent.h"

namespace Ovyn {

void RegisterNavigationTypes() {
    RegisterTypes<NavSurface, NavAgent>();
}

}  // namespace Ovyn
