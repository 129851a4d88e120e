/*
 * Fits a box in the sun's axes to the ground ahead of a camera, and widens it towards the sun to
 * find casters.
 */
#include "engine/render/Shot.h"

namespace Ovyn {

ShadowBox ShadowBox::Ahead(const View& view, const Vec3& towardsSun, float distance) {
    // For a distance of 100 the radius is 60 and the center 40 ahead, so the box spans from 20
    // behind the eye to 100 ahead.
    const float radius = distance * 0.6f;
    const Vec3 extents(radius, radius * Lerp(0.25f, 1.15f, std::abs(towardsSun.y)), radius * 3);
    const Vec2 texel = Vec2(extents) * 2.0f / Vec2(kMapWidth, kMapHeight);
    const Quat toSunSpace = Inverse(LookRotation(-towardsSun, std::abs(towardsSun.y) > 0.99f ? kForward : kUp));

    // The box moves by whole texels, or the shadows' edges would crawl as the camera moves.
    Vec3 center = toSunSpace * (view.Eye + view.Forward() * (distance - radius));
    center = Vec3(glm::round(Vec2(center) / texel) * texel, center.z);
    const Mat4 fromEye = Compose(toSunSpace * view.Eye - center, toSunSpace);
    return {Compose(Vec3(0), Quat(), 1.0f / extents) * fromEye, std::max(texel.x, texel.y)};
}

Frustum ShadowBox::Casters(const Vec3& eye) const {
    constexpr int kSideOfTheSun = 4;
    Frustum frustum = Frustum::Of(OffsetToClip * Compose(-eye, Quat()));
    // An infinite offset keeps this plane from rejecting anything, however near the sun it stands.
    frustum.Planes[kSideOfTheSun].Offset = kInfinity;
    return frustum;
}

}  // namespace Ovyn
