#pragma once

#include "engine/scene/Component.h"

namespace Ovyn::TrafficSystem {

struct LanePoint {
    Vec3 Position;
    Quat Rotation;
};

/// The middle of a road, with lanes to either side.
class TrafficCarPath : public Component {
public:
    std::vector<Ref<SceneObject>> Points;  ///< each one's x axis spans the road
    bool IsClosedPath = false;
    bool IsTwoWay = false;
    float CenterPadding = 0;  ///< m between the path and the first lane
    int RightLanes = 1;
    int LeftLanes = 1;
    float LaneWidth = 4;

    static void Describe(Description<TrafficCarPath>& type);

    int Count() const { return static_cast<int>(Points.size()); }
    /// Lane 1 is next to the path. Side 1 is the right, which runs in the path's order; -1 is the left.
    LanePoint GetPoint(int index, int lane, int side) const;
};

}  // namespace Ovyn::TrafficSystem
