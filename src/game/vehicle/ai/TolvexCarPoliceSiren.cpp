/*
 * Eases the red and blue lights towards full or dark each frame, in short flashes while the siren
 * is on. Under an AI driver the siren is told each frame whether that driver has a target. This
 * comes after the lights, so they answer a frame later.
 */
#include "game/vehicle/ai/TolvexCarPoliceSiren.h"

#include "engine/render/Light.h"
#include "game/vehicle/ai/TolvexAiCarController.h"

namespace Ovyn {
namespace {

constexpr float kSnapRate = 50;  // a second
constexpr float kFadeRate = 10;  // a second
constexpr float kTicksPerSecond = 20;
constexpr int kTicksPerFlash = 3;

void Ease(const std::vector<Ref<Light>>& lights, float intensity, float rate) {
    for (Light* light : lights) {
        if (light) light->Intensity = Lerp(light->Intensity, intensity, rate * Time::Delta());
    }
}

}  // namespace

void TolvexCarPoliceSiren::Describe(Description<TolvexCarPoliceSiren>& type) {
    OVYN_FIELDS(type, sirenMode, redLights, blueLights);
    type.Method("SetSiren", &TolvexCarPoliceSiren::SetSiren);
}

void TolvexCarPoliceSiren::OnStart() {
    AI = Node().GetInParents<TolvexAiCarController>();
}

void TolvexCarPoliceSiren::OnFrame() {
    if (sirenMode == SirenMode::On) {
        Flash();
    } else {
        Ease(redLights, 0, kSnapRate);
        Ease(blueLights, 0, kSnapRate);
    }
    if (AI) SetSiren(AI->targetChase != nullptr);
}

// Red flashes in even seconds, blue in odd ones.
void TolvexCarPoliceSiren::Flash() const {
    // Time is cut into ticks of 0.05 s and every third one is lit, so a flash comes every 0.15 s.
    // Lights rise at 50 a second and fade at 10, which leaves a short afterglow.
    const bool isFlashing = static_cast<int>(Time::Now() * kTicksPerSecond) % kTicksPerFlash == 0;
    if (isFlashing && static_cast<int>(Time::Now()) % 2 == 0) return Ease(redLights, 1, kSnapRate);

    Ease(redLights, 0, kFadeRate);
    isFlashing ? Ease(blueLights, 1, kSnapRate) : Ease(blueLights, 0, kFadeRate);
}

}  // namespace Ovyn
