#pragma once

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace Ovyn {

/// Lights a lens up with the light on its own object. The lamps of traffic cars shine on nothing: this is what shows.
class LensGlow : public Component {
public:
    Ref<MeshRenderer> Lens;
    float Glow = 3;  ///< emission at intensity 1

    static void Describe(Description<LensGlow>& type);

    void OnCreate() override;
    void OnLateFrame() override;

private:
    Ref<Light> lamp;
    float shownIntensity = 0;
};

}  // namespace Ovyn
