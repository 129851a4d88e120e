#pragma once

#include "engine/scene/Component.h"

namespace Ovyn::CarAI {

/// A gate of a lap, on a trigger.
class Waypoint : public Component {
public:
    int Index = 0;  ///< Its object's place among its siblings.

    static void Describe(Description<Waypoint>& type) { OVYN_STATE(type, Index); }

private:
    void OnCreate() override { Index = Node().SiblingIndex(); }
};

/// The gates of a lap, in their order.
class WaypointsContainer : public Component {
public:
    std::vector<Ref<SceneObject>> Waypoints;

    static void Describe(Description<WaypointsContainer>& type) { OVYN_FIELDS(type, Waypoints); }

    int Count() const { return static_cast<int>(Waypoints.size()); }
    Vec3 PositionOf(int index) const { return Waypoints.at(index)->Position(); }
    /// The first one follows the last.
    int Following(int index) const { return index + 1 < Count() ? index + 1 : 0; }
    /// A lap takes one gate more than there are: the first is passed at its start and again at its end.
    int LapsAfter(int gatesPassed) const { return gatesPassed / (Count() + 1); }
};

}  // namespace Ovyn::CarAI
