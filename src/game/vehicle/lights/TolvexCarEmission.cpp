/*
 * Makes a lens material glow by writing the light's intensity into its emission colour. Init takes
 * the material from the renderer and Emission recolours it on later calls, so the first call to
 * Emission goes to Init and changes no colour.
 */
#include "game/vehicle/lights/TolvexCarEmission.h"

namespace Ovyn {
namespace {

constexpr std::string_view kEmissionColor = "_EmissionColor";
constexpr std::string_view kMainColor = "_Color";

}  // namespace

void TolvexCarEmission::Describe(Description<TolvexCarEmission>& type) {
    OVYN_FIELDS(type, lightRenderer, materialIndex, noTexture, applyAlpha, multiplier);
}

void TolvexCarEmission::Init() {
    if (!lightRenderer) {
        Log::Error("No renderer selected for emission! Selected a renderer for this light, or disable emission.");
        return;
    }
    initialized = true;
    // The set-up already counts as done here, so an empty material slot leaves material null and
    // Emission then returns early.
    if (!lightRenderer->SharedMaterial(materialIndex)) return;
    material = lightRenderer->OwnMaterial(materialIndex);
    if (!material->HasProperty(kEmissionColor)) Log::Error("Material has no emission color id!");
}

void TolvexCarEmission::Emission(const Light& light) {
    if (!initialized) return Init();
    if (!material) return;

    // An intensity of 2 with a multiplier of 0.5 gives a glow of 1.
    const float glow = light.Intensity * multiplier;
    const Color targetColor = (noTexture ? light.Color : kWhite) * glow;
    if (applyAlpha) material->SetColor(kMainColor, kWhite.WithAlpha(glow));
    if (material->GetColor(kEmissionColor) != targetColor) material->SetColor(kEmissionColor, targetColor);
}

}  // namespace Ovyn
