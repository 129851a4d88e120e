/*
 * Copies the light's intensity, scaled by Glow, into the lens material's emission, and only when
 * the intensity differs from the last one shown.
 */
#include "game/play/traffic/LensGlow.h"

namespace Ovyn {

void LensGlow::Describe(Description<LensGlow>& type) {
    OVYN_FIELDS(type, Lens, Glow);
}

void LensGlow::OnCreate() {
    lamp = Node().Get<Light>();
}

void LensGlow::OnLateFrame() {
    if (!lamp || !Lens || lamp->Intensity == shownIntensity) return;
    shownIntensity = lamp->Intensity;
    Lens->OwnMaterial(0)->Emission = kWhite * (Glow * shownIntensity);
}

}  // namespace Ovyn
