#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace Ovyn {

/// The space that a camera sees, between six planes that face inwards.
struct Frustum {
    std::array<Plane, 6> Planes;  ///< Left, right, bottom, top, near, far.

    static Frustum Of(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        Frustum frustum;
        for (int side = 0; side < 6; ++side) {
            const Vec4 plane = rows[3] + (side % 2 == 0 ? rows[side / 2] : -rows[side / 2]);
            const float scale = RatioOrZero(1, Length(Vec3(plane)));
            frustum.Planes[side] = {Vec3(plane) * scale, plane.w * scale};
        }
        return frustum;
    }

    /// May say yes to a box just outside a corner, never no to one inside.
    bool Touches(const Bounds& box) const {
        const Vec3 center = box.Center();
        const Vec3 extents = box.Extents();
        return !box.IsEmpty() && std::ranges::all_of(Planes, [&](const Plane& plane) {
            return plane.SignedDistance(center) + Dot(glm::abs(plane.Normal), extents) >= 0;
        });
    }
};

}  // namespace Ovyn
