/*
 * Drives one car of the lane traffic. Trigger events write the distance to what is ahead, each
 * physics step turns that distance into a desired speed and eases the body's velocity towards it,
 * and each frame shows the result on the lights and wheels. A distance stays in force until a new
 * sighting, a placement or the SpeedUp timer replaces it. A crash overrides it and lasts until
 * OnReAligned, which the pool calls once it has posed the car. OnCreate has to come first, as it
 * makes the body and the trigger that the rest uses.
 */
#include "game/play/traffic/TrafficCar.h"

#include "engine/core/Random.h"
#include "engine/physics/Contact.h"
#include "game/play/traffic/CreateAudioSource.h"
#include "game/play/traffic/OnTrafficCollision.h"
#include "game/play/traffic/TrafficPooling.h"

namespace Ovyn {
namespace {

constexpr std::string_view kTrafficTag = "Traffic Car";
constexpr const char* kTriggerName = "TriggerVolume";

constexpr float kStoppingDistance = 10;  // m
constexpr float kSpeedUpInterval = 4;    // s
constexpr float kSpawnProtection = 1.5f;
constexpr float kSpeedResponse = 3;  // 1/s
constexpr float kSpinResponse = 10;
constexpr int kLastLine = 3;
constexpr float kLineTolerance = 0.5f;
constexpr float kBlinkPeriod = 1;
constexpr float kWheelDegreesPerMetre = 20;

bool IsPartOfPlayer(const SceneObject& object) {
    return object.Parent() && object.Parent()->Tag == "Player";
}

/// The object whose distance counts when `seen` is in the way; none for scenery.
const SceneObject* ObstacleOf(const SceneObject& seen) {
    // A trigger volume hangs below its car, and a part of the player below the tagged object, so
    // the parent gives the position to measure to. Traffic cars and road ends stand for
    // themselves.
    if (seen.Name == kTriggerName || IsPartOfPlayer(seen)) return seen.Parent();
    return seen.Tag == kTrafficTag || IsRoadEnd(seen) ? &seen : nullptr;
}

/// Turns the direction and changes the length evenly.
Vec3 SlerpVector(const Vec3& from, const Vec3& to, float t) {
    // A zero vector has no direction to turn from or to, so starting from rest and coming to a
    // stop are plain Lerps. Otherwise (2, 0, 0) to (0, 0, 4) at t = 0.5 gives a vector of length 3
    // halfway round, where a Lerp would cut the corner at about 2.24.
    if (Normalized(from) == Vec3(0) || Normalized(to) == Vec3(0)) return Lerp(from, to, t);
    return Slerp(Quat(), FromToRotation(from, to), t) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

void SetIntensity(const std::vector<Ref<Light>>& lights, float intensity) {
    for (Light* light : lights) {
        if (light) light->Intensity = intensity;
    }
}

}  // namespace

void TrafficCar::Describe(Description<TrafficCar>& type) {
    OVYN_FIELDS(type, bodyCollider, maximumSpeed, wheelModels, headLights, brakeLights, signalLights, engineSound,
                networked);
    OVYN_STATE(type, rigid, crashed, changingLines, currentLine, desiredSpeed, distance, brakingOn, signalsOn);
    type.Method("SpeedUp", &TrafficCar::SpeedUp);
    type.Method("ChangeLines", &TrafficCar::ChangeLines);
}

TrafficPooling* TrafficCar::TrafficPoolingInstance() {
    // The scene is searched again on each call until a pool is found; after that the kept
    // reference answers.
    if (!pool) pool = TrafficPooling::Instance();
    return pool;
}

void TrafficCar::OnCreate() {
    // Must precede CreateTriggerVolume, which measures bodyCollider. The trigger is itself a
    // BoxCollider below the car, so a later search could pick it as the body.
    SetUpBody();
    for (Light* light : Node().GetAllInChildren<Light>()) {
        light->Mode = LightMode::PerVertex;
        light->CullingMask = {};
    }
    CreateTriggerVolume();
    engineSoundSource = CreateAudioSource::NewAudioSource("SFX", Node(), "Engine Sound", 2, 5, 1, engineSound,
                                                          /*loop=*/true, /*playNow=*/true, false);
    engineSoundSource->Pitch = 1.5f;
    for (const Ref<SceneObject>& wheel : wheelModels) wheelRestRotations.push_back(wheel->LocalRotation());
    // Kept as the base for OnReAligned, which overwrites maximumSpeed at each placement.
    _maximumSpeed = maximumSpeed;
}

void TrafficCar::SetUpBody() {
    rigid = Node().GetOrAdd<RigidBody>();
    rigid->Drag = 1;
    rigid->AngularDrag = 4;
    rigid->MaxAngularVelocity = 2.5f;
    // Only x is left free, so a car keeps the height and the z that its placement gave it, and no
    // contact can turn it.
    rigid->FrozenPosition = {.Y = true, .Z = true};
    rigid->FrozenRotation = Axes::All();
    if (!bodyCollider) bodyCollider = Node().GetInChildren<BoxCollider>();
}

void TrafficCar::CreateTriggerVolume() {
    SceneObject& volume = SceneObject::Create(kTriggerName, &Node());
    volume.Layer = LayerIndex("TrafficCarVolume");
    volume.SetPose(bodyCollider->Bounds().Center(), bodyCollider->Node().Rotation());
    volume.SetLocalScale(bodyCollider->Node().LocalScale());

    // Half as wide again as the body, and three lengths ahead of it.
    triggerCollider = volume.Add<BoxCollider>();
    triggerCollider->IsTrigger = true;
    triggerCollider->Size = bodyCollider->Size * Vec3(1.5f, 1, 4);
    // For a body 4 m long centred on 0, the trigger is 16 m long and centred on 6. It spans -2 to
    // 14, from the car's own tail to 12 m past its nose.
    triggerCollider->Center = {bodyCollider->Center.x, 0, bodyCollider->Center.z + 1.5f * bodyCollider->Size.z};
}

void TrafficCar::OnStart() {
    // Nothing resets the distance when an obstacle leaves the trigger, so without this timer a car
    // that had stopped for one would go on standing after the road had cleared.
    if (!networked) Every(*this, kSpeedUpInterval, kSpeedUpInterval, [this] { SpeedUp(); });
}

void TrafficCar::OnReAligned() {
    crashed = false;
    spawnProtection = 0;
    rigid->SetVelocity({});
    rigid->SetAngularVelocity({});
    signalsOn = SignalsOn::Off;
    changingLines = ChangingLines::Straight;
    // Drawn from the template's value and not from the last draw, so speeds don't creep up with
    // each reuse: a template of 10 gives 10 to 15 every time.
    maximumSpeed = Random::Range(_maximumSpeed, 1.5f * _maximumSpeed);
    distance = kFreeRoad;
}

void TrafficCar::SpeedUp() {
    distance = kFreeRoad;
}

void TrafficCar::ChangeLines() {
    if (changingLines != ChangingLines::Straight) return;
    changingLines = Random::Range(0, 2) == 0 ? ChangingLines::Right : ChangingLines::Left;
}

void TrafficCar::OnTriggerStay(Collider& other) {
    const SceneObject* obstacle = ObstacleOf(other.Node());
    if (!obstacle) return;
    // The car is also told of its follower's trigger. Braking for that would bring both to a stand for good.
    const Vec3 offset = obstacle->Position() - Node().Position();
    if (Dot(offset, Node().Forward()) > 0) distance = Length(offset);
}

void TrafficCar::OnContactEnter(const Contact& contact) {
    // Contacts in the first 1.5 s after a placement are ignored, and a car that has crashed takes
    // no further ones until it is placed again.
    if (crashed || spawnProtection < kSpawnProtection || !contact.Other) return;
    const SceneObject& other = contact.Other->Node();
    if (other.Tag != kTrafficTag && !IsPartOfPlayer(other)) return;
    crashed = true;
    signalsOn = SignalsOn::All;
    // After hitting another traffic car this one vanishes at once. After hitting the player it
    // stays in view, slowing down with all signals blinking.
    if (other.Tag == kTrafficTag) Node().SetActive(false);
}

void TrafficCar::OnPhysicsStep() {
    Drive();
    if (!crashed) FollowLineChange();
}

void TrafficCar::Drive() {
    // With a maximum of 10 m/s, an obstacle at 30 m gives 10 * (30 - 10) / 50 = 4 m/s, and one at
    // 10 m or nearer gives 0. The clamp keeps nearer ones from driving the car backwards. A
    // crashed car ignores the distance and loses a share of its speed each step, so it rolls out
    // smoothly.
    desiredSpeed = crashed ? Lerp(desiredSpeed, 0, Time::Delta())
                           : maximumSpeed * Clamp01((distance - kStoppingDistance) / kFreeRoad);
    brakingOn = distance < kFreeRoad;
    // The velocity closes only part of the gap in a step: with a step of 0.02 s that is 0.02 * 3,
    // or 6%.
    rigid->SetVelocity(SlerpVector(rigid->Velocity(), Node().Forward() * desiredSpeed, Time::Delta() * kSpeedResponse));
    rigid->SetAngularVelocity(SlerpVector(rigid->AngularVelocity(), {}, Time::Delta() * kSpinResponse));
}

void TrafficCar::FollowLineChange() {
    // The field is public, so it is brought back into range before a neighbour is worked out from
    // it.
    currentLine = Clamp(currentLine, 0, kLastLine);
    if (changingLines == ChangingLines::Straight) return;

    const bool toRight = changingLines == ChangingLines::Right;
    const int step = toRight ? 1 : -1;
    const int target = currentLine + step;
    const TrafficPooling* lanes = TrafficPoolingInstance();
    if (!lanes || target < 0 || target > kLastLine || target >= std::ssize(lanes->lines)) {
        changingLines = ChangingLines::Straight;
    } else if ((lanes->lines[target]->Position().x - Node().Position().x) * static_cast<float>(step) <=
               kLineTolerance) {
        signalsOn = SignalsOn::Off;
        currentLine = target;
        changingLines = ChangingLines::Straight;
    } else {
        signalsOn = toRight ? SignalsOn::Right : SignalsOn::Left;
    }
}

void TrafficCar::OnFrame() {
    spawnProtection += Time::Delta();
    ShowLights();
    TurnWheels();
}

void TrafficCar::ShowLights() {
    signalTimer += Time::Delta();
    for (Light* light : signalLights) {
        if (!light) continue;
        // The side comes from the light's place in its parent, so signalLights may be listed in
        // any order. A light at exactly x = 0 counts as right.
        const SignalsOn side = light->Node().LocalPosition().x < 0 ? SignalsOn::Left : SignalsOn::Right;
        const bool blinks = signalsOn == side || signalsOn == SignalsOn::All;
        // Lit for the first half second of each one-second period.
        light->Intensity = blinks && signalTimer < kBlinkPeriod / 2 ? 1 : 0;
    }
    if (signalTimer >= kBlinkPeriod) signalTimer = 0;
    SetIntensity(headLights, 0);
    SetIntensity(brakeLights, brakingOn ? 1 : 0);
}

void TrafficCar::TurnWheels() {
    for (std::size_t i = 0; i < wheelRestRotations.size(); ++i) {
        wheelRotation = Repeat(wheelRotation + desiredSpeed * kWheelDegreesPerMetre * Time::Delta(), 360);
        // The spin is applied to the rest rotation and not to the current one, so errors don't
        // build up and mirrored wheel models keep their orientation. The two lists share their
        // indices, so wheelModels must not shrink or be reordered after OnCreate.
        wheelModels[i]->SetLocalRotation(Euler(wheelRotation, 0, 0) * wheelRestRotations[i]);
    }
}

}  // namespace Ovyn
