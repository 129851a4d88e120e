#pragma once

#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "game/vehicle/lights/TolvexCarEmission.h"
#include "game/vehicle/settings/TolvexCarControllerCore.h"

namespace Ovyn {

class Camera;
class LensFlare;
class Trail;

/// One lamp of a car. It sets the light on its object by the car's state, and with it the lamp's flare, projector,
/// trail and glowing lens.
class TolvexCarControllerLight : public TolvexCarControllerCore {
public:
    enum class LightType { HeadLight, BrakeLight, ReverseLight, Indicator, ParkLight, HighBeamHeadLight, External };

    Ref<TolvexCarControllerV> carController;
    LightType lightType = LightType::HeadLight;
    /// When lit; 0 takes the light's own.
    float defaultIntensity = 0;
    /// How fast the lamp comes up.
    float inertia = 1;

    std::shared_ptr<Texture> flare;
    float flareBrightness = 1.5f;
    int refreshRate = 30;  ///< of the flare, a second
    /// Where the flare is seen from; the scene's main camera unless it is set.
    Ref<Camera> mainCamera;

    bool useEmissionTexture = false;
    std::vector<TolvexCarEmission> emission;

    float strength = 100;
    bool isBreakable = true;
    int breakPoint = 35;
    bool broken = false;
    /// The car's, as the lamp last saw it.
    TolvexCarControllerV::IndicatorsOn indicatorsOn = TolvexCarControllerV::IndicatorsOn::Off;

    static void Describe(Description<TolvexCarControllerLight>& type);

    /// Sets the lamp up for `carController`.
    void Init();
    /// Lets go of the car, and goes dark.
    void Unbind();
    void OnCollision(float impulse);
    void OnRepair();
    /// Turns the lamp to face out of the car.
    void CheckRotation();
    /// For authoring.
    void Reset();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void SetUpProjector();
    void FindIndicatorSound();
    void FollowCar(TolvexCarControllerV& car);
    void HeadLights(const TolvexCarControllerV& car);
    void Indicators(TolvexCarControllerV& car);
    void Lighting(float input);
    void Lighting(float input, float range, float spotAngle);
    void ShowCompanions();
    void Projectors();
    void LensFlare();
    void Trail();

    Ref<Light> _light;
    Ref<Projector> projector;
    Ref<Ovyn::LensFlare> lensFlare;
    Ref<Ovyn::Trail> trail;
    Ref<SoundSource> indicatorSound;
    float orgStrength = 100;
    float refreshTimer = 0;
    float finalFlareBrightness = 0;  // before the light's intensity
    bool parkLightFound = false;
    bool highBeamLightFound = false;
};

}  // namespace Ovyn
