#pragma once

#include "engine/scene/Component.h"

namespace Ovyn {

class TolvexCarWaypoint : public Component {
public:
    /// km/h that a driver aims for as it comes close.
    float targetSpeed = 100;

    static void Describe(Description<TolvexCarWaypoint>& type) { OVYN_FIELDS(type, targetSpeed); }
};

/// A closed loop: the waypoints on and below its object, in hierarchy order.
class TolvexAiWaypointsContainer : public Component {
public:
    std::vector<Ref<TolvexCarWaypoint>> waypoints;

    static void Describe(Description<TolvexAiWaypointsContainer>& type) { OVYN_FIELDS(type, waypoints); }

private:
    void OnStart() override {
        const std::vector<TolvexCarWaypoint*> found = Node().GetAllInChildren<TolvexCarWaypoint>();
        waypoints.assign(found.begin(), found.end());
    }
};

}  // namespace Ovyn
