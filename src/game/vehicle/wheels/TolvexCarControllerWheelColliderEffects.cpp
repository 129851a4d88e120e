// What is seen and heard of a wheel: marks, smoke and dust, squeal, bumps and a flat tyre.
#include "engine/audio/SoundSource.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleEmitter.h"
#include "game/vehicle/settings/Effects.h"
#include "game/vehicle/settings/TolvexCarGroundMaterials.h"
#include "game/vehicle/settings/TolvexCarSettings.h"
#include "game/vehicle/wheels/TolvexCarControllerWheelCollider.h"
#include "game/vehicle/wheels/TolvexSkidmarksManager.h"

namespace Ovyn {
namespace {

using Wheel = TolvexCarControllerWheelCollider;
using enum SoundSetup::Life;

constexpr float kSlowestSkid = 1;        // m/s
constexpr float kUnmarkedStrip = 1;      // m to either side of the world's x and z axes
constexpr float kParticleLift = 0.05f;   // m
constexpr float kFaintestBump = 5000;    // N more load than in the step before
constexpr float kBumpVolumeSpan = 3000;  // N from there to full volume
constexpr float kFlatSparksRpm = 100;
constexpr float kLoudestFlatRpm = 1000;

}  // namespace

// The source hangs on the car's node but is moved to the wheel, so each squeal is heard from its
// own corner. It loops from the start at volume 0 and stays silent until `Audio` raises the
// volume.
void Wheel::CreateSkidSound(TolvexCarControllerV& car) {
    const std::string& mixer = TolvexCarSettings::Instance().audioMixer;
    audioSource = NewAudioSource(mixer, car.Node(), {"Skid Sound AudioSource", nullptr, LoopNow, 0, 5, 50});
    audioSource->Node().SetPosition(Node().Position());
}

// Adds one entry for each ground, in the order of `frictions`, because `Particles` picks the
// emitter by ground index. Leaving a ground out would shift all the later ones.
void Wheel::CreateParticles() {
    if (TolvexCarSettings::Instance().dontUseAnyParticleEffects) return;
    for (const Ground& ground : TolvexCarGroundMaterials::Instance().frictions) {
        allWheelParticles.emplace_back(NewIdleEmitter(ground.groundParticles.get(), Node()));
    }
}

// Reaches the first ground's emitter only, and the setting lasts until the next `Particles` call
// decides anew.
void Wheel::EnableParticles(bool enable) {
    if (!allWheelParticles.empty()) SetEmitting(allWheelParticles[0], enable);
}

void Wheel::SkidMarks(bool isSkidding, int index) {
    if (!drawSkid || TolvexCarSettings::Instance().dontUseSkidmarks) return;

    // Cleared before the checks below, so that each early return also ends the strip and the next
    // skid starts a new one instead of being joined to this one across the gap.
    const int previous = std::exchange(lastSkidmark, -1);
    if (!isSkidding || !isGrounded()) return;

    // One step ahead, where the wheel will be drawn.
    const Vec3 velocity = rigid()->Velocity();
    const Vec3 point = wheelHit().Point + velocity * Time::kPhysicsStep;
    const bool isOffTheAxes = std::abs(point.x) > kUnmarkedStrip && std::abs(point.z) > kUnmarkedStrip;
    if (Length(velocity) <= kSlowestSkid || !isOffTheAxes) return;
    // On another ground the strip goes on in that ground's mesh, and so starts afresh.
    const int continued = std::exchange(skidGround, index) == index ? previous : TolvexCarSkidmarks::kNoSection;
    // The answer is an index into the mesh of `skidGround` and means nothing in another ground's
    // mesh, so the two fields must change together.
    lastSkidmark = TolvexSkidmarksManager::Instance()->AddSkidMark(point, wheelHit().Normal, totalSlip, wheelWidth,
                                                                   continued, index);
}

void Wheel::Particles(bool isSkidding, int index) {
    for (int i = 0; i < std::ssize(allWheelParticles); ++i) {
        ParticleEmitter* emitter = allWheelParticles[i];
        if (!emitter) continue;
        // At most one emitter is left on. An index that matches no entry turns all of them off.
        emitter->Emitting = isSkidding && i == index;
        // The first one is also switched on from outside, so it is kept in place while idle.
        const bool needsPlace = emitter->Emitting || i == 0;
        if (needsPlace && isGrounded()) emitter->Node().SetPosition(wheelHit().Point + Node().Up() * kParticleLift);
    }
}

// Expects to be called again and again while the wheel runs: each call sets the clip, volume and
// pitch afresh from the present slip and ground.
void Wheel::Audio(bool isSkidding, const Ground& ground) {
    if (!audioSource) return;
    SoundSource& skid = *audioSource;
    if (!isSkidding) {
        skid.Volume = 0;
        KeepStopped(&skid);
        return;
    }

    // Set before playing starts, so that a stopped source begins with the clip of the ground under
    // the wheel.
    skid.Clip = ground.groundSound;
    KeepPlaying(&skid);
    // A slip of 0.5 on a ground of volume 0.8 gives a volume of 0.4, and so a pitch of 0.92:
    // louder squeals are deeper. At 1 m/s or less the source goes on playing, but silently.
    skid.Volume = Length(rigid()->Velocity()) > kSlowestSkid ? Clamp01(totalSlip) * ground.volume : 0;
    skid.Pitch = Lerp(1, 0.8f, skid.Volume);
}

void Wheel::PlayBump(TolvexCarControllerV& car) {
    // The old load is replaced before the check below, so the comparison is with the call just
    // before even when no bump was heard. A falling load gives a negative value and makes no
    // sound.
    const float bumpForce = wheelHit().Force - std::exchange(oldForce, wheelHit().Force);
    if (bumpForce < kFaintestBump) return;

    const TolvexCarSettings& settings = TolvexCarSettings::Instance();
    // A load that rises from 3000 N to 9500 N is 6500 N more, so the volume is (6500 - 5000) /
    // 3000 = 0.5. From 8000 N more it is full.
    const float volume = Clamp01((bumpForce - kFaintestBump) / kBumpVolumeSpan);
    const SoundSetup bump{"Bump Sound AudioSource", settings.bumpClip, OnceAndGone, volume, 5, 50};
    // Each bump gets a source of its own, so quick bumps can overlap, and the random pitch keeps
    // them from sounding alike.
    NewAudioSource(settings.audioMixer, car.Node(), bump).Pitch = Random::Range(0.9f, 1.1f);
}

void Wheel::ShowFlatTyre() {
    const float rpm = wheelCollider().Rpm();
    SetEmitting(_wheelDeflateParticles, deflated && rpm > kFlatSparksRpm && isGrounded());
    if (!deflated) return KeepStopped(flatSource);

    const std::shared_ptr<SoundClip>& flatAudio = TolvexCarSettings::Instance().wheelFlatClip;
    if (!flatAudio) return;
    // Made at the first flat and kept in `flatSource`. A repaired tyre only stops it, and the next
    // flat plays it again.
    if (!flatSource) flatSource = NewAudioSource(Node(), {flatAudio->Name(), flatAudio, Loop, 0.5f, 1, 15});
    // Overrides the 0.5 the source was made with: 250 rpm gives 0.25, rolling either way. In the
    // air the loop runs on at volume 0.
    flatSource->Volume = isGrounded() ? Clamp01(std::abs(rpm) / kLoudestFlatRpm) : 0;
    KeepPlaying(flatSource);
}

void Wheel::CreateDeflateParticles() {
    // A repeated call keeps the emitter it has, instead of stacking a second one on the wheel.
    if (_wheelDeflateParticles) return;
    _wheelDeflateParticles = NewIdleEmitter(TolvexCarSettings::Instance().wheelDeflateParticles.get(), Node());
    if (_wheelDeflateParticles) _wheelDeflateParticles->Node().SetLocalPosition({0, -0.2f, 0});
}

// Uses a new source for each clip, so the squeal and the flat tyre's loop are not cut off. Without
// a clip nothing is made.
void Wheel::PlayTyreClip(const std::shared_ptr<SoundClip>& clip) {
    if (clip) NewAudioSource(Node(), {clip->Name(), clip, OnceAndGone, 1, 5, 50});
}

}  // namespace Ovyn
