#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace Ovyn {

class LensFlare;

/// Flashes lens flares in a looping pattern.
class LightsController : public Component {
public:
    struct LightComponent {
        Ref<LensFlare> Flare;
        float ShowDelay = 0;  ///< Seconds from the start of the pattern.
        float ShowTime = 0;
        float MaxBrightness = 0;

        static void Describe(Description<LightComponent>& type);
    };

    bool PlayOnAwake = true;
    bool IsActive = false;
    float TimeScale = 1;
    float BrightnessScale = 0.5f;
    std::vector<LightComponent> Lights;

    static void Describe(Description<LightsController>& type);

    void StartLights();
    void KillLights();

private:
    void OnCreate() override;
    void OnStart() override { PlayOnAwake ? StartLights() : KillLights(); }

    Tween lightsSequence;
    Tween fadeOut;
};

/// Tints the lower half, by texture coordinate, of the lamp mesh on its object.
class HeadlightsVertexColor : public Component {
public:
    static void Describe(Description<HeadlightsVertexColor>& type);

    void SetColor(const Color& color);
};

}  // namespace Ovyn
