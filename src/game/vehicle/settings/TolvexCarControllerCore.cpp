/*
 * Gives cars what they share: sound sources, driving presets and wheel colliders. SetBehavior
 * copies a preset's switches onto the car and clamps the car's own tuning to the preset's ranges.
 * CreateWheelColliders measures the wheel models and builds a collider for each. NewAudioSource
 * hangs each sound on its own child object, under one container per owner.
 */
#include "game/vehicle/settings/TolvexCarControllerCore.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/vehicle/settings/TolvexCarGetBounds.h"
#include "game/vehicle/settings/TolvexCarSettings.h"
#include "game/vehicle/wheels/TolvexCarControllerWheelCollider.h"

namespace Ovyn {
namespace {

constexpr float kDopplerLevel = 0.5f;

// Changes the value in place and leaves one already within the range as it is. With 0.5 to 1, a
// value of 0.3 becomes 0.5 and 0.8 stays.
void Limit(float& value, float low, float high) {
    value = Clamp(value, low, high);
}

void TakeSteering(TolvexCarControllerV& car, const BehaviorType& preset) {
    car.useSteeringLimiter = preset.limitSteering;
    car.useSteeringSensitivity = preset.steeringSensitivity;
    car.useCounterSteering = preset.counterSteering;
    // Cleared so that no counter-steering from before the change carries over into the new preset.
    car.counterSteerInput = 0;
    car.steeringType = preset.steeringType;
    // The car keeps its own curve under the other steering types.
    if (preset.steeringType == TolvexCarControllerV::SteeringType::Curve) car.steerAngleCurve = preset.steeringCurve;

    Limit(car.steeringSensitivityFactor, preset.steeringSensitivityMinimum, preset.steeringSensitivityMaximum);
    Limit(car.highspeedsteerAngle, preset.highSpeedSteerAngleMinimum, preset.highSpeedSteerAngleMaximum);
    Limit(car.highspeedsteerAngleAtspeed, preset.highSpeedSteerAngleAtspeedMinimum,
          preset.highSpeedSteerAngleAtspeedMaximum);
    Limit(car.counterSteeringFactor, preset.counterSteeringMinimum, preset.counterSteeringMaximum);
}

void TakeAssists(TolvexCarControllerV& car, const BehaviorType& preset) {
    car.steeringHelper = preset.steeringHelper;
    car.tractionHelper = preset.tractionHelper;
    car.angularDragHelper = preset.angularDragHelper;
    car.ABS = preset.ABS;
    car.ESP = preset.ESP;
    car.TCS = preset.TCS;

    Limit(car.steerHelperAngularVelStrength, preset.steerHelperAngularVelStrengthMinimum,
          preset.steerHelperAngularVelStrengthMaximum);
    Limit(car.steerHelperLinearVelStrength, preset.steerHelperLinearVelStrengthMinimum,
          preset.steerHelperLinearVelStrengthMaximum);
    Limit(car.tractionHelperStrength, preset.tractionHelperStrengthMinimum, preset.tractionHelperStrengthMaximum);
    Limit(car.angularDragHelperStrength, preset.angularDragHelperMinimum, preset.angularDragHelperMaximum);
    // The preset sets only a floor for the anti-roll: with a minimum of 1000, 500 is raised to
    // 1000 and 5000 is kept.
    Limit(car.antiRollFrontHorizontal, preset.antiRollFrontHorizontalMinimum, kInfinity);
    Limit(car.antiRollRearHorizontal, preset.antiRollRearHorizontalMinimum, kInfinity);
}

/// Half the height of the model's longest piece.
float WheelRadius(const SceneObject& model) {
    Vec3 extents;
    for (const MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>()) {
        const Vec3 candidate = renderer->WorldBounds().Extents();
        // The longest piece along z is taken for the tyre, so smaller parts such as a brake disc
        // don't count. A model without renderers gives 0.
        if (candidate.z > extents.z) extents = candidate;
    }
    return extents.y;
}

TolvexCarControllerWheelCollider& BuildWheel(const SceneObject& model, SceneObject& parent, float carScale) {
    SceneObject& object = SceneObject::Create(model.Name, &parent);
    // The centre of the bounds is used rather than the model's own origin, which need not lie on
    // the axle.
    object.SetPosition(TolvexCarGetBounds::GetBoundsCenter(model));

    auto& collider = object.Add<WheelCollider>();
    // The bounds are in world units, while the collider is under the scaled car. A wheel measured
    // at 0.4 on a car of scale 2 gets 0.2.
    collider.Radius = RatioOrZero(WheelRadius(model), carScale);
    collider.Spring = 40000;
    collider.Damper = 1500;
    collider.TargetPosition = 0.5f;
    collider.SuspensionDistance = 0.2f;
    collider.ForceHeight = 0;
    collider.Mass = 40;
    collider.DampingRate = 1;
    collider.ForwardFriction = {0.4f, 1, 0.8f, 0.6f, 1};
    collider.SidewaysFriction = {0.25f, 1, 0.5f, 0.8f, 1};
    return object.Add<TolvexCarControllerWheelCollider>();
}

}  // namespace

SoundSource& TolvexCarControllerCore::NewAudioSource(SceneObject& go, const SoundSetup& setup) {
    return NewAudioSource("", go, setup);
}

SoundSource& TolvexCarControllerCore::NewAudioSource(const std::string& audioMixer, SceneObject& go,
                                                     const SoundSetup& setup) {
    using enum SoundSetup::Life;
    SceneObject* sounds = go.Find(kSoundsName);
    // The container is made with the first sound and reused by later ones, so an object has one
    // however many sounds it gets.
    SceneObject& object =
        SceneObject::Create(setup.audioName, sounds ? sounds : &SceneObject::Create(kSoundsName, &go));
    object.SetLocalPosition(setup.localPosition);

    auto& source = object.Add<SoundSource>();
    source.Group = audioMixer;
    source.Clip = setup.audioClip;
    source.Volume = setup.volume;
    source.MinDistance = setup.minDistance;
    source.MaxDistance = setup.maxDistance;
    // Leaving both distances at 0 asks for a flat sound, heard alike from everywhere; otherwise it
    // is placed in the world.
    source.SpatialBlend = setup.minDistance == 0 && setup.maxDistance == 0 ? 0 : 1;
    source.DopplerLevel = kDopplerLevel;
    source.Loop = setup.life == Loop || setup.life == LoopNow;
    // Loop alone only prepares the source and leaves it to the caller to start, for example
    // through KeepPlaying.
    source.PlayOnEnable = setup.life == LoopNow || setup.life == OnceAndGone;
    if (source.PlayOnEnable) KeepPlaying(&source);
    // The object lives as long as its clip, so one-off sounds don't pile up under the container.
    // Without a clip the delay is 0.
    if (setup.life == OnceAndGone) object.DestroyAfter(setup.audioClip ? setup.audioClip->Length() : 0);
    return source;
}

void TolvexCarControllerCore::NewHighPassFilter(SoundSource* source, float freq, int level) {
    if (!source) return;
    source->HighPassCutoff = freq;
    source->HighPassResonance = static_cast<float>(level);
}

void TolvexCarControllerCore::NewLowPassFilter(SoundSource* source, float freq) {
    if (source) source->LowPassCutoff = freq;
}

void TolvexCarControllerCore::SetBehavior(TolvexCarControllerV& carController) {
    SetBehavior(carController, TolvexCarSettings::Instance().selectedBehaviorType());
}

void TolvexCarControllerCore::SetBehavior(TolvexCarControllerV& carController,
                                          const BehaviorType* currentBehaviorType) {
    // With no preset the car keeps its own tuning.
    if (!currentBehaviorType) return;
    TakeSteering(carController, *currentBehaviorType);
    TakeAssists(carController, *currentBehaviorType);
    // Only the upper end comes from the preset: with a maximum of 0.15 s, a delay of 0.3 s is cut
    // to 0.15 s and one of 0.1 s is kept.
    Limit(carController.gearShiftingDelay, 0, currentBehaviorType->gearShiftingDelayMaximum);
    if (RigidBody* body = carController.rigid()) body->AngularDrag = currentBehaviorType->angularDrag;
}

void TolvexCarControllerCore::CreateWheelColliders(TolvexCarControllerV& carController) {
    TolvexCarControllerV& car = carController;
    // Checked before anything is touched, so a car lacking one of the four models is left as it
    // was.
    if (!car.FrontLeftWheelTransform || !car.FrontRightWheelTransform || !car.RearLeftWheelTransform ||
        !car.RearRightWheelTransform) {
        Log::Error(
            "You haven't choosen your Wheel Models. Please select all of your Wheel Models before creating Wheel "
            "Colliders. Script needs to know their sizes and positions, aye?");
        return;
    }

    // Bounds are aligned with the world, so the wheels are measured with the car unturned.
    const Quat rotation = car.Node().Rotation();
    // Turned back at the end of the method. A return added in between would leave the car facing
    // the wrong way.
    car.Node().SetRotation(Quat());
    SceneObject& parent = SceneObject::Create("Wheel Colliders", &car.Node());
    const auto build = [&](const SceneObject& model) { return &BuildWheel(model, parent, car.Node().LocalScale().y); };
    car.FrontLeftWheelCollider = build(*car.FrontLeftWheelTransform);
    car.FrontRightWheelCollider = build(*car.FrontRightWheelTransform);
    car.RearLeftWheelCollider = build(*car.RearLeftWheelTransform);
    car.RearRightWheelCollider = build(*car.RearRightWheelTransform);
    // Emptied first, so that building again doesn't append to the old entries.
    car.ExtraRearWheelsCollider.clear();
    for (const SceneObject* model : car.ExtraRearWheelsTransform) {
        // Stops at the first empty slot instead of skipping it, which keeps collider i paired with
        // model i. A list of A, empty, B yields a collider for A alone.
        if (!model) break;
        car.ExtraRearWheelsCollider.emplace_back(build(*model));
    }
    car.Node().SetRotation(rotation);
}

void KeepPlaying(SoundSource* source) {
    // May be called on every frame: a sound already playing is not started over.
    if (source && !source->IsPlaying()) source->Play();
}

void KeepStopped(SoundSource* source) {
    if (source && source->IsPlaying()) source->Stop();
}

std::shared_ptr<SoundClip> RandomClip(const std::vector<std::shared_ptr<SoundClip>>& clips) {
    // An empty list gives a null clip, which NewAudioSource accepts.
    return clips.empty() ? nullptr : Random::Pick(clips);
}

}  // namespace Ovyn
