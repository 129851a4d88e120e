/*
 * Drives an exhaust pipe's smoke, flame, flame light, pops and lens flare from the car's state on
 * each frame. Smoke depends on speed and throttle; the flame burns for a backfire, a boost or a
 * preview. `Flame` runs before `LensFlare` because the flare scales with the light intensity just
 * set. The flame and its companions are optional, but without a car or a smoke emitter nothing is
 * updated.
 */
#include "game/vehicle/lights/TolvexCarControllerExhaust.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEmitter.h"
#include "game/vehicle/camera/TolvexCarCamera.h"
#include "game/vehicle/settings/TolvexCarSettings.h"

namespace Ovyn {
namespace {

using Exhaust = TolvexCarControllerExhaust;

constexpr float kFastestSmoke = 20;  // km/h
constexpr float kSmokyThrottle = 0.35f;
constexpr float kLiftedThrottle = 0.25f;
constexpr float kLowestBackfireRpm = 5000;
constexpr float kHighestBackfireRpm = 5500;
constexpr float kLongestBackfire = 0.5f;  // s
constexpr float kFlamingBoost = 0.75f;

}  // namespace

void Exhaust::Describe(Description<Exhaust>& type) {
    OVYN_FIELDS(type, flame, flameColor, boostFlameColor, flareBrightness, previewFlames, minEmission, maxEmission,
                minSize, maxSize, minSpeed, maxSpeed);
    OVYN_STATE(type, flameTime);
}

void Exhaust::OnStart() {
    const TolvexCarSettings& settings = TolvexCarSettings::Instance();
    if (settings.dontUseAnyParticleEffects) return Node().Destroy();

    carController = Node().GetInParents<TolvexCarControllerV>();
    particle = Node().Get<ParticleEmitter>();
    lensFlare = Node().GetInChildren<Ovyn::LensFlare>();
    // Without a flame the light stays unset, which also keeps `OnFrame` from updating the flare.
    if (!flame) return;

    flameLight = flame->Node().GetInChildren<Light>();
    if (flameLight) flameLight->Mode = settings.useLightsAsVertexLights ? LightMode::PerVertex : LightMode::PerPixel;
    const SoundSetup pops{"Exhaust Flame AudioSource", nullptr, SoundSetup::Life::Once, 0.5f, 10, 25};
    flameSource = NewAudioSource(settings.audioMixer, Node(), pops);
}

void Exhaust::OnFrame() {
    if (!carController || !particle) return;
    Smoke(*carController);
    if (flame) Flame(*carController);
    if (lensFlare && flameLight) LensFlare();
}

void Exhaust::Smoke(const TolvexCarControllerV& car) {
    const bool isRevving = car.throttleInput > kSmokyThrottle;
    particle->Emitting = car.engineRunning && car.speed < kFastestSmoke;
    // Throttle switches between two fixed sets of values at 0.35; nothing is blended.
    particle->Rate = isRevving ? maxEmission : minEmission;
    particle->StartSpeed = isRevving ? maxSpeed : minSpeed;
    particle->StartSize = isRevving ? maxSize : minSize;
}

bool Exhaust::Backfires(const TolvexCarControllerV& car) const {
    const bool isInRange = car.engineRPM >= kLowestBackfireRpm && car.engineRPM <= kHighestBackfireRpm;
    // `flameTime` ends a backfire after about half a second, even if the engine stays within the
    // rev range.
    return car.useExhaustFlame && car.throttleInput <= kLiftedThrottle && isInRange && flameTime <= kLongestBackfire;
}

void Exhaust::Flame(const TolvexCarControllerV& car) {
    // Pressing the throttle renews the allowance for the next backfire.
    if (car.throttleInput >= kLiftedThrottle) flameTime = 0;

    const bool isBoosting = car.boostInput >= kFlamingBoost;
    flame->Emitting = car.engineRunning && (Backfires(car) || isBoosting || previewFlames);
    if (flame->Emitting) return Burn(isBoosting ? boostFlameColor : flameColor);

    // Zero intensity also puts out the flare, which is multiplied by it.
    if (flameLight) flameLight->Intensity = 0;
    KeepStopped(flameSource);
}

void Exhaust::Burn(const Color& color) {
    // Boost and preview flames count too, so a long boost off the throttle leaves no time for a
    // backfire.
    flameTime += Time::Delta();
    flame->StartColor = color;
    if (flameLight) {
        // A new random factor on each frame makes the light flicker, between 0.75 and 3 at a pitch
        // of 1.
        flameLight->Intensity = (flameSource ? flameSource->Pitch : 1) * 3 * Random::Range(0.25f, 1.0f);
        flameLight->Color = color;
    }
    // A new clip waits for the last to end, so a lasting flame gives a string of pops.
    if (flameSource && !flameSource->IsPlaying()) {
        flameSource->Clip = RandomClip(TolvexCarSettings::Instance().exhaustFlameClips);
        flameSource->Play();
    }
}

void Exhaust::LensFlare() {
    const TolvexCarCamera* rig = TolvexCarCamera::Instance;
    if (!rig || !rig->actualCamera) return;

    // Brightest down the pipe, and gone at right angles to it.
    const Vec3 toCamera = rig->actualCamera->Node().Position() - Node().Position();
    // Straight down the pipe this is 1, at 45° about 0.5 and at 90° about 0.001.
    const float facing = (100 - 1.11f * Angle(Node().Forward(), toCamera)) / 100;
    const float finalFlareBrightness = facing * RatioOrZero(4, Length(toCamera)) * flareBrightness / 2;
    lensFlare->Brightness = finalFlareBrightness * flameLight->Intensity;
    lensFlare->Color = flameLight->Color;
}

}  // namespace Ovyn
