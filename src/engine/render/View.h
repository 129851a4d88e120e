#pragma once

#include "engine/render/Frustum.h"

namespace Ovyn {

/// A camera at one moment, for a picture of one shape.
struct View {
    Vec3 Eye;
    Quat Rotation;
    Mat4 Projection;  ///< From the eye's own axes.

    Vec3 Right() const { return Rotation * kRight; }
    Vec3 Up() const { return Rotation * kUp; }
    Vec3 Forward() const { return Rotation * kForward; }
    bool IsOrthographic() const { return Projection[3][3] != 0; }
    bool IsMirrored() const { return Projection[0][0] < 0; }

    /// For positions relative to the eye.
    Mat4 OffsetToClip() const { return Projection * glm::mat4_cast(glm::conjugate(Rotation)); }
    Mat4 WorldToClip() const { return OffsetToClip() * Compose(-Eye, Quat()); }

    /// How far away `box` looks: its distance for a 60° lens, less when zoomed in.
    float ApparentDistance(const Bounds& box) const {
        constexpr float kUsualZoom = 1.732f;  // 1 / tan(30°)
        const float distance = IsOrthographic() ? 1 : Distance(Eye, box.ClosestPoint(Eye));
        return distance * kUsualZoom / std::max(Projection[1][1], IsOrthographic() ? 0 : kUsualZoom);
    }
};

}  // namespace Ovyn
