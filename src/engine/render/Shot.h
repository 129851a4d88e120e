#pragma once

#include <optional>

#include "engine/render/AtmosphereSettings.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"

namespace Ovyn {

/// The box that the shadow map covers: around the ground ahead of a camera, seen from the sun.
struct ShadowBox {
    static constexpr int kMapWidth = 2048;
    static constexpr int kMapHeight = 1536;  // under a low sun the ground is a flat strip

    Mat4 OffsetToClip;  ///< For positions relative to the camera's eye.
    float TexelSize = 0;

    static ShadowBox Ahead(const View& view, const Vec3& towardsSun, float distance);
    /// Where things stand that throw a shadow into the box.
    Frustum Casters(const Vec3& eye) const;
};

/// All that one camera's picture needs, culled and gathered from the scene.
struct Shot {
    Ovyn::View View;
    Rect Viewport{0, 0, 1, 1};
    std::optional<Color> Background;  ///< None for the sky.
    AtmosphereSettings Atmosphere;
    Ovyn::Sun Sun;
    std::vector<Lamp> Lamps;  ///< Nearest first.
    DrawList Visible;
    std::optional<ShadowBox> Shadows;
    DrawList ShadowCasters{.IsForShadows = true};
    DrawList Rehearsed;  ///< To be made ready on the device, and not shown.
    float Seconds = 0;
};

}  // namespace Ovyn
