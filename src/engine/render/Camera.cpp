/*
 * Turns a camera's fields into a `View` and converts points between the world and the screen.
 * `PixelRect` gives the aspect, `ViewFor` builds the projection from it, and the conversions use
 * that same projection, so drawing and picking agree. Each call works from the present screen size
 * and node, with nothing cached.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/Screen.h"

namespace Ovyn {

void Camera::Describe(Description<Camera>& type) {
    OVYN_FIELDS(type, FieldOfView, MinAspect, Orthographic, OrthographicSize, NearClip, FarClip, Viewport, Depth,
                Mirrored, CullingMask, Background);
}

Camera* Camera::Main() {
    for (Camera* camera : AllEnabled()) {
        if (camera->Node().Tag == kMainTag) return camera;
    }
    return AllEnabled().empty() ? nullptr : AllEnabled().front();
}

Rect Camera::PixelRect() const {
    const Vec2 screen(Screen::Width(), Screen::Height());
    return Rect::Between(Viewport.Min() * screen, Viewport.Max() * screen);
}

float Camera::Aspect() const {
    // At least one pixel each way, so an empty viewport does not divide by zero.
    const Vec2 size = glm::max(PixelRect().Size(), Vec2(1));
    return size.x / size.y;
}

View Camera::ViewFor(float aspect) const {
    const float height = std::max(OrthographicSize, 1e-3f);
    Mat4 projection = Orthographic
                          ? glm::orthoLH_NO(-height * aspect, height * aspect, -height, height, NearClip, FarClip)
                          : glm::perspectiveLH_NO(Clamp(FieldOfView, 1, 179) * kDegToRad, aspect, NearClip, FarClip);
    // Shrinks the picture evenly. With a `MinAspect` of 1.6 and an aspect of 0.8 the factor is
    // 0.5: the width seen is that of 1.6, and twice as much shows from bottom to top.
    if (aspect < MinAspect) projection = Compose(Vec3(0), Quat(), Vec3(Vec2(aspect / MinAspect), 1)) * projection;
    if (Mirrored) projection[0][0] = -projection[0][0];
    return {Node().Position(), Node().Rotation(), projection};
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
    const View view = CurrentView();
    const Vec4 clip = view.OffsetToClip() * Vec4(point - view.Eye, 1);
    // Behind a perspective camera w is negative and x and y come out flipped, so check z before
    // using them.
    return {Vec2(clip) * RatioOrZero(0.5f, clip.w) + 0.5f, Dot(point - view.Eye, view.Forward())};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    const Vec3 place = WorldToViewport(point);
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vec2(place) * pixels.Size(), place.z};
}

Ray Camera::ScreenPointToRay(const Vec2& pixel) const {
    const View view = CurrentView();
    const Rect pixels = PixelRect();
    const Vec2 place = (pixel - pixels.Min()) / glm::max(pixels.Size(), Vec2(1)) * 2.0f - 1.0f;
    // Undoes the projection's scales, mirroring and `MinAspect` included. The result is an offset
    // in metres for an orthographic camera, or per metre ahead for a perspective one.
    const Vec2 spread = place / Vec2(view.Projection[0][0], view.Projection[1][1]);
    if (Orthographic) return {view.Eye + view.Rotation * Vec3(spread, NearClip), view.Forward()};
    const Vec3 ahead = view.Rotation * Vec3(spread, 1);
    // `ahead` is 1 long along the view axis, so it must be scaled before it is normalized to reach
    // the near plane.
    return {view.Eye + ahead * NearClip, Normalized(ahead)};
}

}  // namespace Ovyn
