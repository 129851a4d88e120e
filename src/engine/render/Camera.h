#pragma once

#include <optional>

#include "engine/render/Enlisted.h"
#include "engine/render/View.h"
#include "engine/scene/Layers.h"

namespace Ovyn {

/// Draws the scene along its object's z axis into a part of the screen.
class Camera : public Enlisted<Camera> {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    float FieldOfView = 60;  ///< From bottom to top.
    float MinAspect = 0;     ///< In a narrower viewport the view opens up, to show as much from side to side.
    bool Orthographic = false;
    float OrthographicSize = 5;  ///< Half the height seen, in metres.
    float NearClip = 0.2f;
    float FarClip = 2500;
    Rect Viewport{0, 0, 1, 1};  ///< In shares of the screen.
    float Depth = 0;            ///< A camera with a greater one is drawn over this one.
    bool Mirrored = false;      ///< Swaps left and right, and with them which way round a front face goes.
    LayerMask CullingMask = LayerMask::All();
    std::optional<Color> Background;  ///< None for the sky.

    static void Describe(Description<Camera>& type);
    /// The first enabled camera tagged "MainCamera", else the first enabled one; none without any.
    static Camera* Main();

    Rect PixelRect() const;
    float Aspect() const;
    View CurrentView() const { return ViewFor(Aspect()); }
    View ViewFor(float aspect) const;
    Frustum ViewFrustum() const { return Frustum::Of(CurrentView().WorldToClip()); }
    bool Sees(const Bounds& box) const { return ViewFrustum().Touches(box); }

    /// x and y in pixels from the bottom left of the screen; z is the distance ahead, negative behind the camera.
    Vec3 WorldToScreen(const Vec3& point) const;
    /// The same with x and y in 0..1 across the viewport.
    Vec3 WorldToViewport(const Vec3& point) const;
    /// From the near plane.
    Ray ScreenPointToRay(const Vec2& pixel) const;
};

}  // namespace Ovyn
