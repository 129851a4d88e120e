#pragma once

#include "engine/core/Color.h"
#include "game/vehicle/settings/TolvexCarControllerCore.h"

namespace Ovyn {

class LensFlare;
class Light;
class ParticleEmitter;

/// An exhaust pipe, beside its smoke emitter: smoke at a crawl, a backfire on lifting off, a flame under nitrous.
class TolvexCarControllerExhaust : public TolvexCarControllerCore {
public:
    Ref<ParticleEmitter> flame;
    Color flameColor{1, 0, 0};
    Color boostFlameColor{0, 0, 1};
    float flareBrightness = 1;
    /// Flame all the time.
    bool previewFlames = false;

    // The smoke off and on the throttle.
    float minEmission = 5, maxEmission = 20;
    float minSize = 1, maxSize = 4;
    float minSpeed = 0.1f, maxSpeed = 1;

    static void Describe(Description<TolvexCarControllerExhaust>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    void Smoke(const TolvexCarControllerV& car);
    void Flame(const TolvexCarControllerV& car);
    bool Backfires(const TolvexCarControllerV& car) const;
    void Burn(const Color& color);
    void LensFlare();

    Ref<TolvexCarControllerV> carController;
    Ref<ParticleEmitter> particle;
    Ref<Light> flameLight;
    Ref<Ovyn::LensFlare> lensFlare;
    Ref<SoundSource> flameSource;
    float flameTime = 0;  // s of flame since the throttle was last down
};

}  // namespace Ovyn
