#pragma once

#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

namespace Ovyn {

/// Makes one material of a lamp's lens glow with the lamp.
class TolvexCarEmission {
public:
    Ref<Renderer> lightRenderer;
    int materialIndex = 0;
    /// Glow in the light's colour rather than in grey.
    bool noTexture = false;
    /// The material's alpha follows the glow too.
    bool applyAlpha = false;
    float multiplier = 1;

    static void Describe(Description<TolvexCarEmission>& type);

    void Init();
    /// Once a frame; the first only sets up.
    void Emission(const Light& light);

private:
    std::shared_ptr<Material> material;
    bool initialized = false;
};

}  // namespace Ovyn
