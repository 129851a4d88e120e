/*
 * Simulates particles on the CPU: each late frame moves and ages those alive, removes the expired
 * and then sends out new ones. Positions are in world space or relative to the node, as WorldSpace
 * says, and ToWorld bridges the two for the bounds. Running, emitting and being alive are
 * separate: particles outlive the emission, and only OnDisable clears them at once.
 */
#include "engine/render/ParticleEmitter.h"

namespace Ovyn {
namespace {

// At 60 frames a second this allows 2 m a frame.
constexpr float kFastestCarrier = 120;  // m/s: an object that moved faster was put there

}  // namespace

void ParticleEmitter::Describe(Description<ParticleEmitter>& type) {
    type.Base<Renderer>();
    OVYN_FIELDS(type, PlayOnEnable, Loop, Duration, Emitting, Rate, MaxParticles, Lifetime, StartSpeed, StartSize,
                StartColor, Variation, ConeAngle, Radius, WorldSpace, InheritVelocity, Acceleration, Drag, Spin,
                Stretch, SizeOverLife, ColorOverLife);
    type.Property("ParticleCount", &ParticleEmitter::ParticleCount);
}

void ParticleEmitter::Play() {
    // A call while it runs changes nothing; it does not start the duration over.
    if (!std::exchange(isRunning, true)) playedFor = 0;
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    // A stream of its own, so that how much smoke there is never changes what else is drawn by lot.
    random = RandomStream(Id().Slot);
    if (PlayOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    isRunning = false;
    particles.clear();
    lastPosition.reset();
}

void ParticleEmitter::OnLateFrame() {
    const float seconds = Time::Delta();
    // Emit divides by this time, so a halted clock must not get past here.
    if (seconds <= 0) return;
    // Before Emit, so that the expired make room under MaxParticles and new particles are not aged
    // in the frame of their birth.
    Advance(seconds);
    if (isRunning && Emitting) {
        Emit(seconds);
    } else {
        // Forgotten while nothing is sent out, or the next emission would spread over the whole
        // way travelled since.
        lastPosition.reset();
    }
    playedFor += seconds;
    if (!Loop && playedFor >= Duration) isRunning = false;
}

void ParticleEmitter::Advance(float seconds) {
    // Clamped so that strong drag in a long frame stops a particle and does not throw it back: 3 a
    // second over 0.5 s would give -0.5.
    const float kept = Clamp01(1 - Drag * seconds);
    for (Particle& particle : particles) {
        particle.Age += seconds;
        particle.Velocity = (particle.Velocity + Acceleration * seconds) * kept;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleEmitter::Emit(float seconds) {
    const Vec3 position = WorldSpace ? Node().Position() : Vec3(0);
    // Zero on the first frame, when there is no last position, and for emitters in local space.
    Vec3 moved = position - std::exchange(lastPosition, position).value_or(position);
    if (Length(moved) > kFastestCarrier * seconds) moved = Vec3(0);

    // Carries fractions over: a rate of 10 at 60 frames a second adds about 0.17 a frame, so one
    // particle leaves about every sixth. The cap limits the burst after a long frame.
    owed = std::min(owed + (Rate > 0 ? Rate * seconds : 0), static_cast<float>(MaxParticles));
    for (; owed >= 1; --owed) {
        // Spread along the way it came, or a fast car would leave its smoke in beads.
        const Vec3 origin = position - moved * random.Value();
        // When it is full, the particle is still counted as paid, so it is dropped and not made up
        // for later.
        if (ParticleCount() < MaxParticles) particles.push_back(NewParticle(origin, moved / seconds * InheritVelocity));
    }
}

ParticleEmitter::Particle ParticleEmitter::NewParticle(const Vec3& origin, const Vec3& carriedVelocity) {
    // An even draw of the cosine spreads directions evenly over the cone's cap; drawing the angle
    // itself would crowd the axis. 60 degrees gives 0.5..1, and 180 gives -1..1, the whole sphere.
    const float along = random.Range(std::cos(ConeAngle * kDegToRad), 1.0f);
    const float around = random.Range(0.0f, 2 * kPi);
    const Vec3 local(Vec2(std::cos(around), std::sin(around)) * std::sqrt(1 - along * along), along);
    const Vec3 direction = WorldSpace ? Node().DirectionToWorld(local) : local;
    return {.Position = origin + random.InsideUnitSphere() * Radius,
            .Velocity = direction * Varied(StartSpeed) + carriedVelocity,
            .Tint = StartColor,
            .Size = Varied(StartSize),
            .Angle = random.Range(0.0f, 360.0f),
            .Spin = random.Range(-Spin, Spin),
            .Lifetime = Varied(Lifetime),
            .Floor = origin.y - Radius,
            .Rank = random.Value()};
}

float ParticleEmitter::Varied(float value) {
    // With a Variation of 0.3, a value of 2 ends up between 1.4 and 2.6.
    return value * random.Range(1 - Variation, 1 + Variation);
}

float ParticleEmitter::SizeOf(const Particle& particle) const {
    if (SizeOverLife.Keys.empty()) return particle.Size;
    return particle.Size * SizeOverLife.Evaluate(RatioOrZero(particle.Age, particle.Lifetime));
}

Mat4 ParticleEmitter::ToWorld() const {
    // The node's scale is left out, so it does not change local particles.
    return WorldSpace ? Mat4(1) : Compose(Node().Position(), Node().Rotation());
}

Bounds ParticleEmitter::WorldBounds() const {
    if (particles.empty()) return {};
    Bounds bounds;
    for (const Particle& particle : particles)
        bounds.Include(Bounds::Around(particle.Position, Vec3(SizeOf(particle))));
    return bounds.Transformed(ToWorld());
}

}  // namespace Ovyn
