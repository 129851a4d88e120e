#pragma once

#include "engine/render/Shot.h"
#include "engine/render/gl/Device.h"

namespace Ovyn::Gl {

/// How far the sun's light gets, near the camera. It stays bound to `kShadowMapUnit`.
class ShadowMap {
public:
    ShadowMap();
    /// `shot` has shadows.
    void Paint(Device& device, const Shot& shot) const;

private:
    Framebuffer frame;
    TextureObject depth;
};

}  // namespace Ovyn::Gl
