// What a car does when it hits or scrapes something.
#include "engine/physics/Contact.h"
#include "engine/render/ParticleEmitter.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "game/vehicle/settings/Effects.h"
#include "game/vehicle/settings/TolvexCarSettings.h"

namespace Ovyn {
namespace {

using SparkPool = std::vector<Ref<ParticleEmitter>>;

constexpr float kCrashSpeed = 5;         // m/s
constexpr float kScrapeSpeed = 2;        // m/s
constexpr float kImpulsePerSpark = 500;  // N·s for each spark a second

// Contacts without points are refused whatever their speed; the spark code relies on this when it
// reads Points[0].
bool IsFasterThan(const Contact& contact, float speed) {
    return !contact.Points.empty() && Length(contact.RelativeVelocity) >= speed;
}

// A filled pool is kept, so a later change of size has no effect on it. Without a parent it stays
// empty and the next contact tries again. Emitters that could not be made are left out, so the
// pool may be smaller than size.
void FillOnce(SparkPool& pool, const Template* sparks, int size, SceneObject* parent) {
    if (!pool.empty() || !parent) return;
    for (int i = 0; i < size; ++i) {
        if (ParticleEmitter* emitter = NewIdleEmitter(sparks, *parent)) pool.emplace_back(emitter);
    }
}

bool IsFree(const ParticleEmitter* emitter) {
    return emitter && !emitter->IsPlaying();
}

void Spark(ParticleEmitter& emitter, const Vec3& point, float rate) {
    emitter.Node().SetPosition(point);
    emitter.Rate = rate;
    emitter.Emitting = true;
    emitter.Play();
}

}  // namespace

bool TolvexCarControllerV::IsDamagedBy(const Contact& contact) const {
    return contact.Other && damage.damageFilter.Has(contact.Other->Owner().Layer);
}

// The event goes out before the layer filter, so listeners also hear of hits that do no damage. It
// is raised for the local car only. Damage, sound and sparks follow just for layers in the filter.
void TolvexCarControllerV::OnContactEnter(const Contact& contact) {
    if (!IsFasterThan(contact, kCrashSpeed)) return;
    if (IsLocal) OnZVCPlayerCollision.Raise(*this, contact);
    if (!IsDamagedBy(contact)) return;

    if (useDamage) {
        if (!damage.carController) damage.Initialize(*this);
        damage.OnCollision(contact);
    }
    if (useCollisionAudio) PlayCrash(contact);
    if (useCollisionParticles) ShowContactSparks(contact);
}

// A tyre goes flat on spikes without a knock, so the damage may not know its car yet.
void TolvexCarControllerV::Repair() {
    if (!damage.carController) damage.Initialize(*this);
    // Only leaves a request on the damage; no repair is done in this call.
    damage.repairNow = true;
}

void TolvexCarControllerV::OnContactStay(const Contact& contact) {
    if (!IsFasterThan(contact, kScrapeSpeed)) {
        // Below scraping speed the emitters cease emitting but are not stopped; OnContactExit
        // stops them when the contact ends.
        for (ParticleEmitter* emitter : scratchSparkeList) SetEmitting(emitter, false);
        return;
    }
    if (IsLocal) OnZVCPlayerCollision.Raise(*this, contact);
    if (IsDamagedBy(contact) && useCollisionParticles) ShowScratchSparks(contact);
}

void TolvexCarControllerV::OnContactExit(const Contact&) {
    for (ParticleEmitter* emitter : scratchSparkeList) {
        if (emitter) emitter->Stop();
    }
}

void TolvexCarControllerV::ShowContactSparks(const Contact& contact) {
    const Template* contactSparkle = TolvexCarSettings::Instance().contactParticles.get();
    FillOnce(contactSparkeList, contactSparkle, maximumContactSparkle, allContactParticles);

    const auto free = std::ranges::find_if(contactSparkeList, IsFree);
    // With all emitters busy the hit shows no new sparks, and those already flying are not cut
    // short.
    if (free == contactSparkeList.end()) return;
    // An impulse of 5000 N·s gives a rate of 10 sparks a second.
    Spark(**free, contact.Points[0].Position, Length(contact.Impulse) / kImpulsePerSpark);
}

void TolvexCarControllerV::ShowScratchSparks(const Contact& contact) {
    const Template* scratchSparkle = TolvexCarSettings::Instance().scratchParticles.get();
    FillOnce(scratchSparkeList, scratchSparkle, maximumContactSparkle, allContactParticles);

    // Emitter i serves point i, so points beyond the pool's size get no sparks. A busy emitter is
    // passed over and keeps its place and rate. The rate is the sliding speed itself: 8 m/s gives
    // 8.
    for (size_t i = 0; i < std::min(contact.Points.size(), scratchSparkeList.size()); ++i) {
        if (!IsFree(scratchSparkeList[i])) continue;
        Spark(*scratchSparkeList[i], contact.Points[i].Position, Length(contact.RelativeVelocity));
    }
}

}  // namespace Ovyn
