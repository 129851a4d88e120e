/*
 * Turns a point of the road's middle line, a lane number and a side into the pose of a car on that
 * lane.
 */
#include "game/play/traffic/TrafficCarPath.h"

namespace Ovyn::TrafficSystem {

void TrafficCarPath::Describe(Description<TrafficCarPath>& type) {
    OVYN_FIELDS(type, Points, IsClosedPath, IsTwoWay, CenterPadding, RightLanes, LeftLanes, LaneWidth);
}

LanePoint TrafficCarPath::GetPoint(int index, int lane, int side) const {
    const SceneObject& point = *Points.at(index);
    // Lanes count from 1 and the pose is mid-lane: with a width of 4 and no padding, lane 1 lies 2
    // m out and lane 2 lies 6 m out. The left side mirrors the offset and faces the other way.
    const float offset = (static_cast<float>(lane) - 0.5f) * LaneWidth + CenterPadding;
    return {point.Position() + point.Right() * offset * static_cast<float>(side),
            Euler(0, side < 0 ? 180 : 0, 0) * point.Rotation()};
}

}  // namespace Ovyn::TrafficSystem
