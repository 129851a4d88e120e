// The car's own sounds. A setup reads: name, clip, life, volume, least and greatest distance, place.
#include "engine/audio/SoundSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Contact.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "game/vehicle/settings/TolvexCarSettings.h"
#include "game/vehicle/wheels/TolvexCarControllerWheelCollider.h"

namespace Ovyn {
namespace {

using enum SoundSetup::Life;

// Used when an off-throttle layer borrows its on-throttle clip: cutting the high notes makes the
// same recording sound muffled.
constexpr float kOffThrottleCutoff = 3000;  // Hz
constexpr float kTurboCutoff = 10000;       // Hz
constexpr int kTurboResonance = 10;
constexpr float kLoudestWindSpeed = 300;  // km/h
constexpr float kLoudestBrakeRpm = 50;
constexpr float kLoudestCrashImpulse = 10000;  // N·s

// Accepts null because some sources are made only for certain settings, such as the medium engine
// layer.
void Tune(SoundSource* source, float volume, float pitch) {
    if (!source) return;
    source->Volume = volume;
    source->Pitch = pitch;
}

}  // namespace

SoundSource& TolvexCarControllerV::MakeSound(const SoundSetup& setup) {
    return NewAudioSource(TolvexCarSettings::Instance().audioMixer, Node(), setup);
}

// The loops begin at volume 0 and are raised by the Play methods. Wind and brakes are only tuned
// later, so they are made with LoopNow, while the beeper is started and stopped by
// PlayReversingBeeper. The idle source is made even when audioType is Off, and then stays at
// volume 0 because PlayEngineSounds returns early.
void TolvexCarControllerV::CreateAudios() {
    const TolvexCarSettings& settings = TolvexCarSettings::Instance();
    CreateEngineLayers();
    engineSoundIdle =
        MakeSound({"Engine Sound Idle AudioSource", engineClipIdle, LoopNow, 0, 5, 25, engineSoundPosition});
    reversingSound =
        MakeSound({"Reverse Sound AudioSource", settings.reversingClip, Loop, 0, 10, 50, gearSoundPosition});
    windSound = MakeSound({"Wind Sound AudioSource", settings.windClip, LoopNow, 0, 1, 10, windSoundPosition});
    brakeSound = MakeSound({"Brake Sound AudioSource", settings.brakeClip, LoopNow, 0, 1, 10});
    CreateBoostSounds();
}

void TolvexCarControllerV::CreateEngineLayers() {
    using Clip = std::shared_ptr<SoundClip>;
    // The least distance is 5 for all layers and reach is the greatest, so the low layers, at 25,
    // carry less far than the others, at 50.
    const auto makeLayer = [this](std::string_view layer, const Clip& clip, float reach) -> SoundSource& {
        const std::string name = fmt::format("Engine Sound {} AudioSource", layer);
        return MakeSound({name, clip, LoopNow, 0, 5, reach, engineSoundPosition});
    };
    const auto makeOffLayer = [&](std::string_view layer, const Clip& on, const Clip& off, float reach) {
        // With autoCreateEngineOffSounds the off clips are not used: the on clip plays again
        // through a low-pass filter.
        SoundSource* source = &makeLayer(layer, autoCreateEngineOffSounds ? on : off, reach);
        if (autoCreateEngineOffSounds) NewLowPassFilter(source, kOffThrottleCutoff);
        return source;
    };

    // The on layers from the top, then the off ones in the same order.
    if (audioType == AudioType::Off) return;
    // Off has already returned, so OneSource gets the high layer alone, ThreeSource all three, and
    // what remains gets high and low.
    const bool hasLow = audioType != AudioType::OneSource;
    const bool hasMedium = audioType == AudioType::ThreeSource;
    engineSoundHigh = makeLayer("High", engineClipHigh, 50);
    if (hasMedium) engineSoundMed = makeLayer("Medium", engineClipMed, 50);
    if (hasLow) engineSoundLow = makeLayer("Low", engineClipLow, 25);
    engineSoundHighOff = makeOffLayer("High Off", engineClipHigh, engineClipHighOff, 50);
    if (hasMedium) engineSoundMedOff = makeOffLayer("Medium Off", engineClipMed, engineClipMedOff, 50);
    if (hasLow) engineSoundLowOff = makeOffLayer("Low Off", engineClipLow, engineClipLowOff, 25);
}

// Makes whichever is missing: nitrous and turbo may be fitted while the car runs.
void TolvexCarControllerV::CreateBoostSounds() {
    const TolvexCarSettings& settings = TolvexCarSettings::Instance();
    if (useNOS && !NOSSound) {
        NOSSound = MakeSound({"NOS Sound AudioSource", settings.NOSClip, Loop, 0.5f, 5, 10, exhaustSoundPosition});
    }
    // Nitrous and turbo share this one source. It starts without a clip because PlayBlowOff picks
    // a new one each time.
    if ((useNOS || useTurbo) && !blowSound) {
        blowSound = MakeSound({"NOS Blow", nullptr, Once, 0.5f, 1, 10, exhaustSoundPosition});
    }
    if (useTurbo && !turboSound) {
        turboSound =
            MakeSound({"Turbo Sound AudioSource", settings.turboClip, LoopNow, 0, 0.1f, 0.5f, turboSoundPosition});
        // Added only when the source has just been made, so repeated calls do not stack filters on
        // it.
        NewHighPassFilter(turboSound, kTurboCutoff, kTurboResonance);
    }
}

// Blends the layers in two ways: revs share the volume out among low, medium and high, and the
// throttle divides each share between its on and off source.
void TolvexCarControllerV::PlayEngineSounds() {
    if (audioType == AudioType::Off) return;

    const float revs = RatioOrZero(engineRPM, maxEngineRPM);
    const float throttle = Clamp01(throttleInput);
    // A stopped engine gets pitch 0 while its sources stay in place. Otherwise 3500 of 7000 rpm
    // gives the pitch halfway between least and greatest.
    const float pitch = engineRunning ? Lerp(minEngineSoundPitch, maxEngineSoundPitch, revs) : 0;
    // The two volumes add up to the layer's full share: at throttle 0.75 and a full volume of 1,
    // the on source gets 0.75 and the off source 0.25. Clamping the throttle keeps both from going
    // negative.
    const auto playLayer = [&](SoundSource* on, SoundSource* off, float share) {
        Tune(on, maxEngineSoundVolume * share * throttle, pitch);
        Tune(off, maxEngineSoundVolume * share * (1 - throttle), pitch);
        KeepPlaying(on);
    };

    const Drivetrain::SoundLayers shares = Drivetrain::EngineSoundLayers(revs);
    playLayer(engineSoundLow, engineSoundLowOff, shares.Low);
    playLayer(engineSoundMed, engineSoundMedOff, shares.Medium);
    // A single source has no other layers to hand over to, so it takes the full share at all revs.
    playLayer(engineSoundHigh, engineSoundHighOff, audioType == AudioType::OneSource ? 1 : shares.High);
    // Idling fades as the revs rise: a volume of 0.5 is down to 0.25 at half revs and silent at
    // the top.
    Tune(engineSoundIdle, engineRunning ? Lerp(idleEngineSoundVolume, 0, revs) : 0, pitch);
    KeepPlaying(engineSoundIdle);
}

void TolvexCarControllerV::PlayWindAndBrakes() {
    const TolvexCarSettings& settings = TolvexCarSettings::Instance();
    // Wind grows in step with speed, reaching half its greatest volume at 150 km/h. The pitch is
    // drawn anew on each call, so the loop does not sound even. This comes before the wheel check,
    // as wind needs no wheels.
    Tune(windSound, Clamp01(speed / kLoudestWindSpeed) * settings.maxWindSoundVolume, Random::Range(0.9f, 1.0f));
    if (!HasFourWheels()) return;

    const WheelCollider& left = FrontLeftWheelCollider->wheelCollider();
    const WheelCollider& right = FrontRightWheelCollider->wheelCollider();
    // Compares the torque on both front wheels with full braking on both. With brakeTorque 2000
    // and 1500 on each wheel, pressure is 3000 / 4000 = 0.75.
    const float pressure = Clamp01(RatioOrZero(left.BrakeTorque + right.BrakeTorque, 2 * brakeTorque));
    // The squeal dies away as the left front wheel slows: at 25 rpm that pressure of 0.75 gives
    // 0.375. It is heard only when direction is 1.
    const float squeal = direction == 1 ? pressure * Clamp01(left.Rpm() / kLoudestBrakeRpm) : 0;
    Tune(brakeSound, squeal * settings.maxBrakeSoundVolume, 1);
}

// Also for a car that is parked or driven from afar: it beeps in reverse with its engine running, and only then.
void TolvexCarControllerV::PlayReversingBeeper() {
    const bool isReversing = direction == -1 && engineRunning;
    // A car without gears gets 0 here, which makes the level 0 instead of reading past an empty
    // list.
    const float firstGearTop = gears.empty() ? 0 : static_cast<float>(gears[0].maxSpeed);
    // The level serves as both volume and pitch: reversing at 20 with a first gear top of 40 gives
    // 0.5 for each.
    const float level = isReversing ? Clamp01(RatioOrZero(speed, firstGearTop)) : 0;
    isReversing ? KeepPlaying(reversingSound) : KeepStopped(reversingSound);
    Tune(reversingSound, level, level);
}

// Makes a new source for each start, at full volume from the beginning, so no later tuning is
// needed.
void TolvexCarControllerV::PlayStarter() {
    engineStartSound =
        MakeSound({"Engine Start AudioSource", engineStartClip, OnceAndGone, 1, 1, 10, engineSoundPosition});
}

void TolvexCarControllerV::PlayGearShift() {
    const TolvexCarSettings& settings = TolvexCarSettings::Instance();
    // Tested before a clip is drawn, since an empty list has nothing to pick from.
    if (settings.gearShiftingClips.empty()) return;
    gearShiftingSound = MakeSound({"Gear Shifting AudioSource", RandomClip(settings.gearShiftingClips), OnceAndGone,
                                   settings.maxGearShiftingSoundVolume, 1, 5, gearSoundPosition});
}

// Needs blowSound to exist, so CreateBoostSounds must have run with nitrous or turbo fitted.
void TolvexCarControllerV::PlayBlowOff() {
    blowSound->Clip = RandomClip(TolvexCarSettings::Instance().blowoutClip);
    blowSound->Play();
}

void TolvexCarControllerV::PlayCrash(const Contact& contact) {
    const TolvexCarSettings& settings = TolvexCarSettings::Instance();
    // A contact taken by a collider on the car's parent node is not the car's own body being hit,
    // and stays silent.
    const bool isOnParent = contact.Own && &contact.Own->Node() == Node().Parent();
    if (settings.crashClips.empty() || isOnParent) return;

    // With a greatest volume of 1, an impulse of 5000 N·s gives 0.5, and 10000 or more gives 1.
    const float volume = Clamp01(settings.maxCrashSoundVolume * Length(contact.Impulse) / kLoudestCrashImpulse);
    crashSound = MakeSound({"Crash Sound AudioSource", RandomClip(settings.crashClips), OnceAndGone, volume, 5, 20});
}

}  // namespace Ovyn
