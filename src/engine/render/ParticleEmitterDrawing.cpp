#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/View.h"

namespace Ovyn {
namespace {

constexpr int kOverGlass = 2;
constexpr float kMostScreensCovered = 0.8f;  // by one emitter: blending costs by the pixel, however faint
constexpr float kFaintest = 0.015f;
constexpr float kNearestPull = 0.65f;

// An octagon holds a round picture, and has a sixth fewer pixels than a square.
constexpr float kCut = 0.414f;
constexpr std::array<Vec2, 8> kOutline{
    {{-kCut, 1}, {kCut, 1}, {1, kCut}, {1, -kCut}, {kCut, -1}, {-kCut, -1}, {-1, -kCut}, {-1, kCut}}};
constexpr std::array kOutlineTriangles{0, 1, 2, 2, 3, 4, 4, 5, 6, 6, 7, 0, 0, 2, 4, 0, 4, 6};

/// A particle that would fill the view fades away, or it would blind the player.
float FadeNearEye(float size, float distanceAhead) {
    return InverseLerp(0.9f * size, 1.8f * size, distanceAhead);
}

/// The ground would cut a low sprite off in a hard line. Shrunk towards the eye by this factor, it looks the same and
/// stays clear of it. It comes no nearer than `nearest`, one width of the sprite: further, it would be drawn over what
/// stands between the smoke and the eye, such as the body of its own car. Heights are relative to the eye.
float PullClearOfFloor(float lowest, float floor, float nearest) {
    return lowest < floor && floor < 0 ? std::max({floor / lowest, kNearestPull, nearest}) : 1;
}

}  // namespace

ParticleEmitter::Billboard ParticleEmitter::BillboardOf(const Particle& particle, const View& view,
                                                        const Mat4& toWorld) const {
    const Vec3 center = MultiplyPoint(toWorld, particle.Position) - view.Eye;
    const float radius = SizeOf(particle) / 2;
    Color tint = particle.Tint * ColorOverLife.Evaluate(RatioOrZero(particle.Age, particle.Lifetime));
    tint.a *= FadeNearEye(2 * radius, Dot(center, view.Forward()));

    const Vec3 streak = MultiplyVector(toWorld, particle.Velocity) * Stretch;
    const float angle = particle.Angle * kDegToRad;
    const Vec3 up = Stretch > 0 ? Normalized(streak) : view.Rotation * Vec3(std::sin(angle), std::cos(angle), 0);
    const Vec3 right = Normalized(Cross(up, view.Forward()));
    const bool canPull = WorldSpace && !view.IsOrthographic();
    const float nearest = 1 - RatioOrZero(2 * radius, Length(center));
    const float pull = canPull ? PullClearOfFloor(center.y - radius * 0.85f, particle.Floor - view.Eye.y, nearest) : 1;
    return {center * pull, right * radius * pull, (up * radius + streak / 2.0f) * pull, tint, particle.Rank};
}

void ParticleEmitter::ThinOut(std::vector<Billboard>& billboards, const View& view) {
    float screens = 0;
    for (const Billboard& billboard : billboards) {
        const float depth = view.IsOrthographic() ? 1 : Dot(billboard.Center, view.Forward());
        screens += Length(billboard.Right) * Length(billboard.Up) / (depth * depth);
    }
    screens *= std::abs(view.Projection[0][0]) * view.Projection[1][1];
    if (screens <= kMostScreensCovered) return;

    // Fewer and denser: they fade by rank, so none pops as the share changes.
    const float share = kMostScreensCovered / screens;
    for (Billboard& billboard : billboards) {
        const float kept = InverseLerp(1.25f * share, share, billboard.Rank);
        billboard.Tint.a = (1 - std::pow(1 - Clamp01(billboard.Tint.a), 1 / std::sqrt(share))) * kept;
    }
}

void ParticleEmitter::Submit(const View& view, DrawList& list) {
    const std::shared_ptr<Material> material = SharedMaterial();
    if (!material) return;
    const Mat4 toWorld = ToWorld();
    std::vector<Billboard> billboards;
    for (const Particle& particle : particles) {
        const Billboard billboard = BillboardOf(particle, view, toWorld);
        if (billboard.Tint.a >= kFaintest) billboards.push_back(billboard);
    }
    ThinOut(billboards, view);

    const FlatStyle style{.Texture = material->Texture, .Additive = material->Blend == BlendMode::Additive};
    batch.Clear();
    for (const Billboard& billboard : billboards) {
        if (billboard.Tint.a < kFaintest) continue;
        std::array<FlatVertex, kOutline.size()> corners;
        std::ranges::transform(kOutline, corners.begin(), [&](const Vec2& at) {
            return FlatVertex{billboard.Center + billboard.Right * at.x + billboard.Up * at.y, at / 2.0f + 0.5f,
                              billboard.Tint};
        });
        batch.Add(style, corners, kOutlineTriangles);
    }
    const bool takesDaylight = material->Lit && !style.Additive;
    const Color tint = takesDaylight ? material->Color * DaylightOn(kUp) : material->Color;
    list.Flats.push_back({&batch, Compose(view.Eye, Quat()), WorldBounds(), tint, kOverGlass + material->Order});
}

}  // namespace Ovyn
