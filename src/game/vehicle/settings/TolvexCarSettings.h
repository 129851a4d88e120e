#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "game/vehicle/settings/BehaviorType.h"

namespace Ovyn {

/// What all cars share: presets, switches, effects and sounds. The catalogue "TolvexCar_Settings".
class TolvexCarSettings : public Asset {
public:
    using BehaviorType = Ovyn::BehaviorType;
    using Clip = std::shared_ptr<SoundClip>;

    enum class Units { KMH, MPH };
    enum class UIType { UI, Legacy, None };
    enum class MobileController { TouchScreen, Gyro, SteeringWheel, Joystick };

    std::vector<BehaviorType> behaviorTypes;
    int behaviorSelectedIndex = 0;
    /// Presets apply only while this is set.
    bool overrideBehavior = true;

    float maxAngularVelocity = 6;  ///< rad/s
    /// A wheel weighs a fifteenth of its car.
    bool useFixedWheelColliders = true;
    bool useAutomaticClutch = true;
    bool runEngineAtAwake = true;
    bool autoReverse = true;
    bool autoReset = true;
    bool useTelemetry = false;

    MobileController mobileController = MobileController::TouchScreen;
    bool mobileControllerEnabled = false;
    float UIButtonSensitivity = 10;  ///< a second
    float UIButtonGravity = 10;      ///< a second

    bool useLightsAsVertexLights = true;
    bool useLightProjectorForLightingEffect = false;
    std::shared_ptr<Template> projector;
    LayerMask projectorIgnoreLayer;
    bool dontUseAnyParticleEffects = false;
    bool dontUseSkidmarks = false;
    std::shared_ptr<Template> contactParticles, scratchParticles, wheelDeflateParticles;

    /// The mixer group of the cars' sounds.
    std::string audioMixer;
    std::vector<Clip> gearShiftingClips, crashClips, blowoutClip, exhaustFlameClips;
    Clip reversingClip, windClip, brakeClip, indicatorClip, bumpClip, NOSClip, turboClip;
    Clip wheelDeflateClip, wheelInflateClip, wheelFlatClip;
    float maxGearShiftingSoundVolume = 0.25f;
    float maxCrashSoundVolume = 1;
    float maxWindSoundVolume = 0.1f;
    float maxBrakeSoundVolume = 0.1f;

    // Carried for authoring tools; the game reads none of these.
    bool overrideFPS = true, overrideFixedTimeStep = true, lockAndUnlockCursor = true, useAutomaticGear = true;
    float fixedTimeStep = 0.02f;
    int maxFPS = 60;
    Units units = Units::KMH;
    UIType uiType = UIType::UI;
    float gyroSensitivity = 2;
    bool setTagsAndLayers = false, tagAllChildrenGameobjects = false;
    std::string RUZTag = "Player";
    std::string RUZLayer = "RUZ";
    std::string WheelColliderLayer = "TolvexCarControllerWheelCollider";
    std::string DetachablePartLayer = "TolvexCarDetachablePart";
    std::shared_ptr<Template> chassisJoint, exhaustGas, skidmarksManager;
    std::shared_ptr<Template> headLights, brakeLights, reverseLights, indicatorLights, lightTrailers, mirrors;
    std::shared_ptr<Template> TolvexCarMainCamera, hoodCamera, cinematicCamera, RUZCanvas, RUZTelemetry;
    bool foldGeneralSettings = false, foldBehaviorSettings = false, foldControllerSettings = false;
    bool foldUISettings = false, foldWheelPhysics = false, foldSFX = false;
    bool foldOptimization = false, foldTagsAndLayers = false;

    static void Describe(Description<TolvexCarSettings>& type);
    /// Without the catalogue: one error, and the defaults.
    static TolvexCarSettings& Instance();

    /// None for an index out of range.
    const BehaviorType* BehaviorAt(int index) const;
    const BehaviorType* selectedBehaviorType() const;
};

}  // namespace Ovyn
