#pragma once

#include <vector>

#include "bake/frame/Recipe.h"

namespace Ovyn::Bake {

/// A point of the ground plan, (x, z), in space.
inline Vec3 AtHeight(Vec2 plan, float height) {
    return {plan.x, height, plan.y};
}
inline Vec2 PlanOf(Vec3 point) {
    return {point.x, point.z};
}

struct Station {
    Vec2 position;
    Vec2 heading;
    float distance = 0;       ///< from the route's start
    bool bendsAhead = false;  ///< between here and the next station

    Vec3 Right() const { return {heading.y, 0, -heading.x}; }
    /// z along the route, x to its right.
    Mat4 Frame() const;
};

/// A line on the ground plan: straights joined by arcs.
class Route {
public:
    /// {"points": [[x, z, radius?], ...], "closed"?, "radius"?} or {"rectangle": [width, depth], "radius"?}.
    /// A rectangle is centred and runs clockwise, so that its inside is on the right.
    explicit Route(const Recipe& recipe);

    bool IsClosed() const { return closed; }
    float Length() const { return stations.back().distance; }
    Station At(float distance) const;
    /// The stations from one distance to another, at most `step` apart.
    std::vector<Station> Stretch(float from, float to, float step) const;
    /// The corners of the outline, without a repeated first one.
    std::vector<Vec2> Outline() const;

private:
    void AddCorner(Vec2 before, Vec2 corner, Vec2 after, float radius);
    void AddStation(Vec2 position, Vec2 heading, bool bendsAhead);

    std::vector<Station> stations;
    bool closed;
};

}  // namespace Ovyn::Bake
