/*
 * Records where its object has been and draws a ribbon through those points. OnLateFrame drops old
 * points and adds new ones, marking whether each joins the one before; Submit builds a quad for
 * each joined pair. Age alone drives width, color and texture coordinate, so the ribbon shrinks
 * and fades even while nothing is added.
 */
#include "engine/render/Trail.h"

#include "engine/render/DrawList.h"
#include "engine/render/View.h"

namespace Ovyn {
namespace {

constexpr float kLongestStep = 20;  // metres: an object that came further in one frame was put there
constexpr int kOverGlass = 2;

}  // namespace

void Trail::Describe(Description<Trail>& type) {
    type.Base<Renderer>();
    OVYN_FIELDS(type, Emitting, Lifetime, Width, MinStep, StartColor, EndColor);
}

void Trail::OnDisable() {
    Renderer::OnDisable();
    points.clear();
}

// Points are kept in order of birth, so dropping can stop at the first one still young enough.
void Trail::OnLateFrame() {
    while (!points.empty() && Time::Now() - points.front().Born > Lifetime) points.pop_front();
    // The exchange runs before the return below, so a pause in emitting is noticed and the ribbon
    // does not bridge it.
    const bool continues = std::exchange(wasEmitting, Emitting) && !points.empty();
    if (!Emitting) return;

    const Vec3 position = Node().Position();
    // Infinity passes the MinStep test but fails kLongestStep, so a fresh start adds a point that
    // joins nothing.
    const float step = continues ? Distance(position, points.back().Position) : kInfinity;
    if (step >= MinStep) points.push_back({position, Time::Now(), step < kLongestStep});
}

Bounds Trail::WorldBounds() const {
    Bounds bounds;
    if (points.size() < 2) return bounds;
    for (const Point& point : points) bounds.Include(Bounds::Around(point.Position, Vec3(Width)));
    return bounds;
}

void Trail::Submit(const View& view, DrawList& list) {
    const std::shared_ptr<Material> material = SharedMaterial();
    if (!material) return;
    const FlatStyle style{.Texture = material->Texture, .Additive = material->Blend == BlendMode::Additive};

    // The two edges of the ribbon at a point, turned to face the eye.
    const auto edges = [&](std::size_t index) {
        const Point& point = points[index];
        const bool joinsNext = index + 1 < points.size() && points[index + 1].JoinsPrevious;
        // The last point of a stretch borrows the direction of the segment before it. Index 0
        // never gets here unjoined, because Submit asks only for the ends of joined pairs.
        const std::size_t from = joinsNext ? index : index - 1;
        const Vec3 offset = point.Position - view.Eye;
        // With a Lifetime of 0.3, a point 0.15 seconds old has age 0.5 and half the width.
        const float age = Clamp01(RatioOrZero(Time::Now() - point.Born, Lifetime));
        const Vec3 across = Normalized(Cross(points[from + 1].Position - points[from].Position, offset));
        const Vec3 side = across * (Width / 2 * (1 - age));
        const Color color = Lerp(StartColor, EndColor, age);
        return std::pair(FlatVertex{offset - side, {age, 0}, color}, FlatVertex{offset + side, {age, 1}, color});
    };

    batch.Clear();
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (!points[i].JoinsPrevious) continue;
        const auto [older, newer] = std::pair(edges(i - 1), edges(i));
        batch.AddQuad(style, {older.first, older.second, newer.second, newer.first});
    }
    // The vertices are relative to the eye, so this transform moves them back into the world.
    list.Flats.push_back({&batch, Compose(view.Eye, Quat()), WorldBounds(), material->Color, kOverGlass});
}

}  // namespace Ovyn
