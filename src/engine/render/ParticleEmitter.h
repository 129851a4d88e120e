#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "engine/render/FlatBatch.h"
#include "engine/render/Renderer.h"

namespace Ovyn {

/// Sends out sprites that face the camera, in a cone along its object's z axis: smoke, dust, flames and sparks.
/// Its material gives them their texture, tint and blending; with a lit one they take the colour of the daylight.
class ParticleEmitter : public Renderer {
public:
    bool PlayOnEnable = true;
    bool Loop = true;
    float Duration = 1;    ///< Seconds that one play emits for, unless it loops.
    bool Emitting = true;  ///< A switch of its own: playing goes on without it.
    float Rate = 10;       ///< A second.
    int MaxParticles = 100;

    float Lifetime = 1;
    float StartSpeed = 1;
    float StartSize = 1;
    Color StartColor = kWhite;
    float Variation = 0.3f;  ///< The share by which lifetime, speed and size vary either way.
    float ConeAngle = 25;    ///< From the axis to the edge; 180 for all around.
    float Radius = 0;        ///< Of the ball they start in.

    bool WorldSpace = true;     ///< Off, they move with the object.
    float InheritVelocity = 0;  ///< The share of the object's own velocity that they start with.
    Vec3 Acceleration;          ///< m/s²
    float Drag = 0;             ///< The share of their speed lost a second.
    float Spin = 0;             ///< The most degrees a second, either way.
    float Stretch = 0;          ///< Seconds of travel that a particle is drawn out over, as a spark is.
    Curve SizeOverLife;         ///< A factor along 0..1; 1 without keys.
    ColorRamp ColorOverLife;

    static void Describe(Description<ParticleEmitter>& type);

    void Play();
    /// Ends the emission; what is in the air lives on.
    void Stop() { isRunning = false; }
    /// True while it runs or any of its particles lives.
    bool IsPlaying() const { return isRunning || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    Bounds WorldBounds() const override;
    void Submit(const View& view, DrawList& list) override;

private:
    struct Particle {
        Vec3 Position;
        Vec3 Velocity;
        Color Tint;
        float Size = 0;
        float Angle = 0;
        float Spin = 0;
        float Age = 0;
        float Lifetime = 1;
        float Floor = 0;  ///< The height it set out from, taken for that of the ground.
        float Rank = 0;   ///< In 0..1: when there are too many to draw, those of high rank go first.
    };

    /// A particle as one camera sees it, relative to the eye.
    struct Billboard {
        Vec3 Center;
        Vec3 Right;
        Vec3 Up;
        Color Tint;
        float Rank = 0;
    };

    void Advance(float seconds);
    void Emit(float seconds);
    Particle NewParticle(const Vec3& origin, const Vec3& carriedVelocity);
    float Varied(float value);
    float SizeOf(const Particle& particle) const;
    Mat4 ToWorld() const;
    Billboard BillboardOf(const Particle& particle, const View& view, const Mat4& toWorld) const;
    static void ThinOut(std::vector<Billboard>& billboards, const View& view);

    std::vector<Particle> particles;
    FlatBatch batch;
    RandomStream random;
    std::optional<Vec3> lastPosition;
    float owed = 0;
    float playedFor = 0;
    bool isRunning = false;
};

}  // namespace Ovyn
