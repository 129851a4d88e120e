/*
 * Registers the traffic components with the type system in one call.
 */
#include "game/play/traffic/Types.h"

#include "game/play/traffic/LensGlow.h"
#include "game/play/traffic/OnTrafficCollision.h"
#include "game/play/traffic/TrafficController.h"
#include "game/play/traffic/TrafficPooling.h"

namespace Ovyn {

void RegisterTrafficTypes() {
    RegisterTypes<TrafficPooling, TrafficCar, OnTrafficCollision, LensGlow, SimpleCarController>();
    // This TrafficCar is the one that follows a path; the namespace tells it from the pooled car
    // above.
    RegisterTypes<TrafficSystem::TrafficController, TrafficSystem::TrafficCarPath, TrafficSystem::TrafficCar>();
}

}  // namespace Ovyn
