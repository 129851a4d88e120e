#pragma once

#include "engine/scene/Component.h"

namespace Ovyn {

class Light;
class TolvexAiCarController;

/// Red and blue lights that flash while the AI on or above their object has someone to chase.
class TolvexCarPoliceSiren : public Component {
public:
    enum class SirenMode { Off, On };

    SirenMode sirenMode = SirenMode::Off;
    std::vector<Ref<Light>> redLights;
    std::vector<Ref<Light>> blueLights;

    static void Describe(Description<TolvexCarPoliceSiren>& type);

    /// With an AI it lasts only until the next frame.
    void SetSiren(bool state) { sirenMode = state ? SirenMode::On : SirenMode::Off; }

private:
    void OnStart() override;
    void OnFrame() override;
    void Flash() const;

    Ref<TolvexAiCarController> AI;
};

}  // namespace Ovyn
