/*
 * Describes the shared settings and presets field by field, and gives out the one settings object
 * and the preset in force. A caller gets a settings object even without a catalogue, but a preset
 * may be null. The selected preset is worked out at each call from the switch, the index and the
 * list, so a change to these shows at the next call.
 */
#include "game/vehicle/settings/TolvexCarSettings.h"

#include "engine/audio/SoundClip.h"
#include "game/vehicle/settings/WorldCatalogue.h"

namespace Ovyn {

void BehaviorType::Describe(Description<BehaviorType>& type) {
    OVYN_FIELDS(type, behaviorName, steeringHelper, tractionHelper, angularDragHelper, counterSteering, limitSteering,
                steeringSensitivity, steeringType, steeringCurve, ABS, ESP, TCS, applyExternalWheelFrictions,
                applyRelativeTorque);
    // Not every limit here is a pair: the anti-roll values have only a minimum, and the gear
    // shifting delay only a maximum.
    OVYN_FIELDS(type, highSpeedSteerAngleMinimum, highSpeedSteerAngleMaximum, highSpeedSteerAngleAtspeedMinimum,
                highSpeedSteerAngleAtspeedMaximum, counterSteeringMinimum, counterSteeringMaximum,
                steeringSensitivityMinimum, steeringSensitivityMaximum, steerHelperAngularVelStrengthMinimum,
                steerHelperAngularVelStrengthMaximum, steerHelperLinearVelStrengthMinimum,
                steerHelperLinearVelStrengthMaximum, tractionHelperStrengthMinimum, tractionHelperStrengthMaximum,
                antiRollFrontHorizontalMinimum, antiRollRearHorizontalMinimum, gearShiftingDelayMaximum, angularDrag,
                angularDragHelperMinimum, angularDragHelperMaximum);
    OVYN_FIELDS(type, forwardExtremumSlip, forwardExtremumValue, forwardAsymptoteSlip, forwardAsymptoteValue,
                sidewaysExtremumSlip, sidewaysExtremumValue, sidewaysAsymptoteSlip, sidewaysAsymptoteValue);
}

void TolvexCarSettings::Describe(Description<TolvexCarSettings>& type) {
    OVYN_FIELDS(type, behaviorTypes, behaviorSelectedIndex, overrideBehavior, maxAngularVelocity,
                useFixedWheelColliders, useAutomaticClutch, runEngineAtAwake, autoReverse, autoReset, useTelemetry,
                mobileController, mobileControllerEnabled, UIButtonSensitivity, UIButtonGravity);
    OVYN_FIELDS(type, useLightsAsVertexLights, useLightProjectorForLightingEffect, projector, projectorIgnoreLayer,
                dontUseAnyParticleEffects, dontUseSkidmarks, contactParticles, scratchParticles, wheelDeflateParticles);
    OVYN_FIELDS(type, audioMixer, gearShiftingClips, crashClips, blowoutClip, exhaustFlameClips, reversingClip,
                windClip, brakeClip, indicatorClip, bumpClip, NOSClip, turboClip, wheelDeflateClip, wheelInflateClip,
                wheelFlatClip, maxGearShiftingSoundVolume, maxCrashSoundVolume, maxWindSoundVolume,
                maxBrakeSoundVolume);
    // This call and the two after it cover the fields that the game does not read.
    OVYN_FIELDS(type, overrideFPS, overrideFixedTimeStep, lockAndUnlockCursor, useAutomaticGear, fixedTimeStep, maxFPS,
                units, uiType, gyroSensitivity, setTagsAndLayers, tagAllChildrenGameobjects, RUZTag, RUZLayer,
                WheelColliderLayer, DetachablePartLayer);
    OVYN_FIELDS(type, chassisJoint, exhaustGas, skidmarksManager, headLights, brakeLights, reverseLights,
                indicatorLights, lightTrailers, mirrors, TolvexCarMainCamera, hoodCamera, cinematicCamera, RUZCanvas,
                RUZTelemetry);
    OVYN_FIELDS(type, foldGeneralSettings, foldBehaviorSettings, foldControllerSettings, foldUISettings,
                foldWheelPhysics, foldSFX, foldOptimization, foldTagsAndLayers);
}

TolvexCarSettings& TolvexCarSettings::Instance() {
    // The static holder is built once, but it holds the settings weakly and loads them again when
    // they are gone. Ask for them anew instead of storing the reference.
    static WorldCatalogue<TolvexCarSettings> instance("TolvexCar_Settings");
    return instance.OrDefaults();
}

const BehaviorType* TolvexCarSettings::BehaviorAt(int index) const {
    // The signed size keeps a negative index negative in the comparison. With 3 presets, 0 to 2
    // are found, while -1 and 3 give null. The pointer leads into the vector, so it must not be
    // kept across a change to the list.
    return index >= 0 && index < std::ssize(behaviorTypes) ? &behaviorTypes[index] : nullptr;
}

// Null means either that presets are switched off or that the index fits none; BehaviorAt alone
// ignores the switch.
const BehaviorType* TolvexCarSettings::selectedBehaviorType() const {
    return overrideBehavior ? BehaviorAt(behaviorSelectedIndex) : nullptr;
}

}  // namespace Ovyn
