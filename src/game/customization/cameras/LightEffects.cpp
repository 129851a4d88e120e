/*
 * Flashes lens flares through a looping timeline of fades, and separately tints part of a lamp
 * mesh through its vertex colors. Starting and killing the lights both stop the two timelines
 * before building a new one, so that an old fade does not work against it. The flares are enabled
 * on start and disabled once their closing fade is complete.
 */
#include "game/customization/cameras/LightEffects.h"

#include "engine/render/LensFlare.h"
#include "engine/render/MeshRenderer.h"

namespace Ovyn {
namespace {

constexpr float kFadeSeconds = 0.1f;

Tween FadeTo(LensFlare& flare, float brightness, float seconds) {
    return Tween::To(flare, flare.Brightness, brightness, seconds);
}

}  // namespace

void LightsController::LightComponent::Describe(Description<LightComponent>& type) {
    OVYN_FIELDS(type, Flare, ShowDelay, ShowTime, MaxBrightness);
}

void LightsController::Describe(Description<LightsController>& type) {
    OVYN_FIELDS(type, PlayOnAwake, TimeScale, BrightnessScale, Lights);
    OVYN_STATE(type, IsActive);
    type.Method("StartLights", &LightsController::StartLights);
    type.Method("KillLights", &LightsController::KillLights);
}

void LightsController::StartLights() {
    // A second start while the pattern runs returns here, so the loop is not thrown back to its
    // beginning.
    if (std::exchange(IsActive, true)) return;
    lightsSequence.Stop();
    fadeOut.Stop();
    lightsSequence = Tween::Timeline(*this).Looped(Tween::kForever);
    const float stretch = RatioOrZero(1, TimeScale);
    for (const auto& [flare, delay, time, brightness] : Lights) {
        if (!flare || stretch <= 0) continue;
        flare->SetEnabled(true);
        lightsSequence.Insert(delay * stretch, FadeTo(*flare, brightness * BrightnessScale, kFadeSeconds * stretch));
        // The time shown counts from the start of the rise: a delay of 1, a time of 0.5 and a
        // stretch of 0.5 start the rise at 0.5 s and the fall at 0.75 s.
        lightsSequence.Insert((delay + time) * stretch, FadeTo(*flare, 0, kFadeSeconds * stretch));
    }
}

void LightsController::KillLights() {
    IsActive = false;
    lightsSequence.Stop();
    fadeOut.Stop();
    fadeOut = Tween::Timeline(*this);
    for (const LightComponent& light : Lights) {
        if (!light.Flare) continue;
        const auto switchOff = [flare = light.Flare] { flare->SetEnabled(false); };
        // Switching off waits for the fade, or the flare would vanish at once. This fade ignores
        // TimeScale.
        fadeOut.Insert(0, FadeTo(*light.Flare, 0, kFadeSeconds).OnComplete(switchOff));
    }
}

void LightsController::OnCreate() {
    for (const LightComponent& light : Lights) {
        if (!light.Flare) continue;
        light.Flare->SetEnabled(false);
        light.Flare->Brightness = 0;
    }
}

void HeadlightsVertexColor::Describe(Description<HeadlightsVertexColor>& type) {
    type.Method("SetColor", &HeadlightsVertexColor::SetColor);
}

void HeadlightsVertexColor::SetColor(const Color& color) {
    MeshRenderer* renderer = Node().Get<MeshRenderer>();
    if (!renderer) return;
    MeshData& mesh = renderer->OwnMesh().Edit();
    // Starting from white wipes the previous tint. Vertices without a texture coordinate, and
    // those at exactly 0.5, stay white.
    mesh.Colors.assign(mesh.Vertices.size(), kWhite);
    for (size_t i = 0; i < std::min(mesh.UVs.size(), mesh.Colors.size()); ++i) {
        if (mesh.UVs[i].y < 0.5f) mesh.Colors[i] = color;
    }
}

}  // namespace Ovyn
