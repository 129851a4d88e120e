/*
 * Sets one lamp's intensity from its car's switches, brake, direction and indicator timer, and
 * makes a projector, flare, trail and emission textures follow it. `Init` finds these companions
 * and notes which lamp types the car has, as head and brake lamps stand in for missing ones. On
 * each frame the companions are updated first and the intensity after them, so most show the value
 * of the frame before. A broken lamp is held at 0 until it is repaired.
 */
#include "game/vehicle/lights/TolvexCarControllerLight.h"

#include "engine/audio/SoundSource.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Trail.h"
#include "game/vehicle/settings/TolvexCarSettings.h"

namespace Ovyn {
namespace {

using CarLight = TolvexCarControllerLight;
using IndicatorsOn = TolvexCarControllerV::IndicatorsOn;

// A target below this counts as off, so a lamp with a fainter default never lights.
constexpr float kFaintestLight = 0.05f;
constexpr float kWarmUpRate = 20;  // a second
constexpr float kLightingBrake = 0.1f;
constexpr float kTailGlow = 0.25f;
constexpr float kBlinkPeriod = 1;     // s, lit for the first half
constexpr float kTickWindow = 0.05f;  // s into the period
constexpr float kLossPerImpulse = 10;
constexpr float kTrailIntensity = 0.1f;
constexpr const char* kIndicatorSoundName = "Indicator Sound AudioSource";

}  // namespace

void CarLight::Describe(Description<CarLight>& type) {
    OVYN_FIELDS(type, lightType, defaultIntensity, inertia, flare, flareBrightness, refreshRate, mainCamera,
                useEmissionTexture, emission, strength, isBreakable, breakPoint);
    OVYN_STATE(type, carController, broken, indicatorsOn);
    type.Method("Reset", &CarLight::Reset);
}

void CarLight::OnCreate() {
    carController = Node().GetInParents<TolvexCarControllerV>();
    orgStrength = strength;
    Init();
}

void CarLight::OnEnable() {
    if (!_light) _light = Node().Get<Light>();
    if (!_light) return;
    // Read before the light is zeroed below. Once set, it is kept, so enabling the lamp again does
    // not take the zeroed intensity for its default.
    if (defaultIntensity == 0) defaultIntensity = _light->Intensity;
    _light->Intensity = 0;
}

void CarLight::Init() {
    _light = Node().Get<Light>();
    if (!carController || !_light) return;

    const TolvexCarSettings& settings = TolvexCarSettings::Instance();
    _light->SetEnabled(true);
    _light->Mode = settings.useLightsAsVertexLights ? LightMode::PerVertex : LightMode::PerPixel;
    // With an empty mask the light itself falls on nothing; the lamp shows through its companions.
    if (settings.useLightsAsVertexLights) _light->CullingMask = {};

    trail = Node().GetInChildren<Ovyn::Trail>();
    lensFlare = Node().Get<Ovyn::LensFlare>();
    if (lensFlare) {
        lensFlare->Brightness = 0;
        lensFlare->Color = kWhite;
        lensFlare->FadeSpeed = 20;
        lensFlare->Flare = flare;
    }
    if (settings.useLightProjectorForLightingEffect) SetUpProjector();
    if (lightType == LightType::Indicator) FindIndicatorSound();

    for (const CarLight* lamp : carController->Node().GetAllInChildren<CarLight>()) {
        // The flags are only ever raised, so running `Init` again does not forget a lamp type
        // found earlier.
        highBeamLightFound |= lamp->lightType == LightType::HighBeamHeadLight;
        parkLightFound |= lamp->lightType == LightType::ParkLight;
    }
    CheckRotation();
}

void CarLight::SetUpProjector() {
    const TolvexCarSettings& settings = TolvexCarSettings::Instance();
    if (!projector) projector = Node().Get<Projector>();
    if (!projector && settings.projector) {
        const Placement here{.Parent = &Node(), .Position = Node().Position(), .Rotation = Node().Rotation()};
        projector = Instantiate(*settings.projector, here).Get<Projector>();
    }
    if (!projector) return;

    projector->IgnoreLayers = settings.projectorIgnoreLayer;
    if (lightType != LightType::HeadLight) projector->Node().SetLocalEulerAngles({20, 0, 0});
    // `Projectors` writes this lamp's colour into the material, so a shared one would tint other
    // lamps as well.
    projector->Material = std::make_shared<Material>(projector->Material ? *projector->Material : Material());
}

// All indicators of a car share one relay.
void CarLight::FindIndicatorSound() {
    const TolvexCarSettings& settings = TolvexCarSettings::Instance();
    const SceneObject* shared = carController->Node().Find(fmt::format("{}/{}", kSoundsName, kIndicatorSoundName));
    const SoundSetup tick{kIndicatorSoundName, settings.indicatorClip, SoundSetup::Life::Once, 1, 1, 3};
    indicatorSound =
        shared ? shared->Get<SoundSource>() : &NewAudioSource(settings.audioMixer, carController->Node(), tick);
}

void CarLight::CheckRotation() {
    if (!carController) return;
    const bool isInFront = carController->Node().PointToLocal(Node().Position()).z > 0;
    // This is a quaternion component, not an angle: for a plain turn about y it is the sine of
    // half the turn, so 0.5 means 60° and a lamp facing backwards has 1. The sign is dropped
    // because a rotation and its negated quaternion are the same.
    const float turn = std::abs(Node().LocalRotation().y);
    if (isInFront && turn > 0.5f) Node().SetLocalRotation(Quat());
    if (!isInFront && turn < 0.5f) Node().SetLocalEulerAngles({0, 180, 0});
}

void CarLight::Reset() {
    CheckRotation();
    for (TolvexCarEmission& record : emission) record.multiplier = 1;
}

void CarLight::Unbind() {
    carController = nullptr;
    indicatorSound = nullptr;
    if (!_light) return;
    // Zeroed before the companions are updated, so that they go dark too. With the car unset,
    // `OnFrame` will not update them again.
    _light->Intensity = 0;
    ShowCompanions();
    // Set directly, since `LensFlare` may skip this call while it waits for its next refresh.
    if (lensFlare) lensFlare->Brightness = 0;
}

void CarLight::OnFrame() {
    if (!carController || !_light) return;
    ShowCompanions();
    broken ? Lighting(0) : FollowCar(*carController);
}

void CarLight::FollowCar(TolvexCarControllerV& car) {
    const auto litIf = [this](bool isOn) { return isOn ? defaultIntensity : 0; };
    // Brake lamps double as tail lamps on a car without park lamps.
    const float tailGlow = car.lowBeamHeadLightsOn && !parkLightFound ? kTailGlow : 0;
    switch (lightType) {
        case LightType::HeadLight: return HeadLights(car);
        case LightType::BrakeLight: return Lighting(car.brakeInput >= kLightingBrake ? defaultIntensity : tailGlow);
        case LightType::ReverseLight: return Lighting(litIf(car.direction == -1));
        case LightType::Indicator: indicatorsOn = car.indicatorsOn; return Indicators(car);
        case LightType::ParkLight: return Lighting(litIf(car.lowBeamHeadLightsOn));
        case LightType::HighBeamHeadLight: return Lighting(litIf(car.highBeamHeadLightsOn), 200, 45);
        case LightType::External: return;
    }
}

// On a car without high-beam lamps the head lamps do both. The high beam needs the low one to come up fully.
void CarLight::HeadLights(const TolvexCarControllerV& car) {
    // With the low beam off this resets the intensity to 0 on each frame, so the high beam below
    // gets just one easing step: at 0.02 s and an inertia of 1 it stays at 0.4 of the default.
    Lighting(car.lowBeamHeadLightsOn ? defaultIntensity : 0, 50, 90);
    if (highBeamLightFound) return;

    if (car.highBeamHeadLightsOn) {
        Lighting(defaultIntensity, 100, 45);
        Node().SetLocalRotation(Quat());
    } else if (car.lowBeamHeadLightsOn) {
        static const Quat kDipped = Euler({10, 0, 0});  // made once: it is set on every frame
        Lighting(defaultIntensity, 50, 90);
        Node().SetLocalRotation(kDipped);
    }
}

void CarLight::Indicators(TolvexCarControllerV& car) {
    if (indicatorsOn == IndicatorsOn::Off) {
        // The next blink then starts at the beginning of its lit half.
        car.indicatorTimer = 0;
        return Lighting(0);
    }
    const float side = car.Node().PointToLocal(Node().Position()).x;
    // Lamps on the other side leave before they touch the sound or the timer. Any other setting
    // that isn't off lights both sides.
    if ((indicatorsOn == IndicatorsOn::Right && side < 0) || (indicatorsOn == IndicatorsOn::Left && side > 0)) {
        return Lighting(0);
    }

    // At 0.3 s the lamp is lit, at 0.7 s dark.
    const bool isLit = car.indicatorTimer < kBlinkPeriod / 2;
    Lighting(isLit ? defaultIntensity : 0);
    // Stopped in the dark half, so that the tick can start afresh with the next period.
    if (!isLit) KeepStopped(indicatorSound);
    if (car.indicatorTimer <= kTickWindow) KeepPlaying(indicatorSound);
    // The timer belongs to the car: the first lamp to see the full period restarts it for all.
    if (car.indicatorTimer >= kBlinkPeriod) car.indicatorTimer = 0;
}

// It eases on, and goes off at once.
void CarLight::Lighting(float input) {
    // At 0.02 s and an inertia of 0.5 each frame covers a fifth of the gap: 0, 0.2, 0.36 on the
    // way to 1.
    const float eased = Lerp(_light->Intensity, input, Time::Delta() * inertia * kWarmUpRate);
    _light->Intensity = input >= kFaintestLight ? eased : 0;
}

void CarLight::Lighting(float input, float range, float spotAngle) {
    Lighting(input);
    _light->Range = range;
    _light->SpotAngle = spotAngle;
}

void CarLight::ShowCompanions() {
    if (projector) Projectors();
    if (lensFlare) LensFlare();
    if (trail) Trail();
    if (!useEmissionTexture) return;
    for (TolvexCarEmission& record : emission) record.Emission(*_light);
}

void CarLight::Projectors() {
    projector->SetEnabled(_light->IsEnabled());
    // A range of 125 lies halfway, which gives a far clip of 25 and a field of view of 35.
    const float reach = InverseLerp(50, 200, _light->Range);
    projector->Material->Color = _light->Color * (_light->Intensity / 5);
    projector->FarClip = Lerp(10, 40, reach);
    projector->FieldOfView = Lerp(40, 30, reach);
}

void CarLight::LensFlare() {
    refreshTimer += Time::Delta();
    // `refreshRate` is in updates a second: at 10 the flare waits until more than 0.1 s has
    // passed. At 0 it never updates.
    if (refreshTimer * static_cast<float>(refreshRate) <= 1) return;
    refreshTimer = 0;
    const Camera* camera = mainCamera ? mainCamera.Get() : Camera::Main();
    if (!camera) return;

    // Brightest head-on, and gone from 100° off the lamp's axis. Seen straight down the axis, it keeps the last.
    const Vec3 toCamera = camera->Node().Position() - Node().Position();
    // An external lamp's flare ignores the viewing angle and fades with distance alone.
    const float angle = lightType == LightType::External ? 1 : Angle(Node().Forward(), toCamera);
    // At 4 m and 50° off the axis, a flare brightness of 1 gives 0.5 / 3, about 0.17.
    if (angle != 0) finalFlareBrightness = RatioOrZero(4, Length(toCamera)) * flareBrightness * (1 - angle / 100) / 3;
    lensFlare->Brightness = finalFlareBrightness * _light->Intensity;
    lensFlare->Color = _light->Color;
}

void CarLight::Trail() {
    trail->Emitting = _light->Intensity > kTrailIntensity;
    trail->StartColor = _light->Color;
}

void CarLight::OnCollision(float impulse) {
    if (broken) return;
    strength = std::max(strength - impulse * kLossPerImpulse, 0.0f);
    // An unbreakable lamp keeps working at a strength of 0. A broken one goes dark on its next
    // frame.
    broken = isBreakable && strength <= static_cast<float>(breakPoint);
}

// Intensity is left alone: the next frame eases the lamp back on if its switch is on.
void CarLight::OnRepair() {
    broken = false;
    strength = orgStrength;
}

}  // namespace Ovyn
