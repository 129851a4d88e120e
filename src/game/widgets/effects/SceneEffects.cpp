/*
 * Copies state from one scene object to another in every frame: a light's colour to a material,
 * and a rotation to its own object. Missing references leave the target as it is.
 */
#include "game/widgets/effects/SceneEffects.h"

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace Ovyn {

void LightBox::OnCreate() {
    _light = Node().Get<Light>();
    boxRenderer = Node().GetInChildren<MeshRenderer>();
}

void LightBox::OnFrame() {
    const std::shared_ptr<Material> material = _light && boxRenderer ? boxRenderer->OwnMaterial() : nullptr;
    if (!material) return;
    // Intensity scales the colour, so a light dimmed to 0 also turns the box's glow black.
    const Color glow = _light->Color * _light->Intensity;
    material->SetColor("_BaseColor", glow);
    material->SetColor("_EmissionColor", glow);
}

void WheelRotation::Describe(Description<WheelRotation>& type) {
    OVYN_FIELDS(type, RefTransform);
}

void WheelRotation::OnLateFrame() {
    if (RefTransform) Node().SetRotation(RefTransform->Rotation());
}

}  // namespace Ovyn
