#pragma once

#include "engine/physics/bullet/Conversions.h"

namespace Ovyn {

/// Where two shapes overlap.
struct Overlap {
    Vec3 Point;   ///< on the obstacle
    Vec3 Normal;  ///< out of the obstacle
    float Depth = 0;
};

/// A convex shape where it stands.
struct PlacedShape {
    const btConvexShape& Shape;
    btTransform Pose;
};

/// Bullet's search for the deepest overlap of two convex shapes, margins included: none while the distance between
/// them is not below 0.
std::optional<Overlap> OverlapOf(const PlacedShape& visitor, const PlacedShape& obstacle);

/// Whether a trigger and another shape overlap, for a pair whose boxes or points settle it plainly enough to be the
/// search's answer: the other lies wholly beyond a face of a box trigger, wholly inside it, or has a point deep inside
/// it. None for any other pair, which is left to the search.
std::optional<bool> PlainOverlap(const PlacedShape& trigger, const PlacedShape& other);

}  // namespace Ovyn
