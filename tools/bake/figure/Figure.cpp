#include "bake/figure/Figure.h"

#include "bake/figure/Clips.h"
#include "bake/kit/RayCaster.h"
#include "bake/kit/Solids.h"

namespace Ovyn::Bake {
namespace {

constexpr float kSideBlend = 0.08f;  // m to either side of the middle, over which cloth passes from leg to leg

/// Level ellipses [y, x, z, radius along x, radius along z], from the bottom. A ring may go on with the angles between
/// which it is drawn, in degrees from the front toward the left.
Shape LoftRings(const Recipe& piece) {
    const int segments = piece["segments"].Or(12).Whole(2, 64);
    std::vector<Path> sections;
    for (const Recipe& item : piece["rings"].Items(2)) {
        std::vector<float> ring = item.Numbers(5, 7);
        if (ring.size() < 7) ring.insert(ring.begin() + 5, {0, 360});
        Path& section = sections.emplace_back();
        for (int i = 0; i <= segments; ++i) {
            const float angle = glm::radians(glm::mix(ring[5], ring[6], Fraction(i, segments)));
            section.emplace_back(ring[1] - ring[3] * std::sin(angle), ring[0], ring[2] + ring[4] * std::cos(angle));
        }
    }
    return Loft(sections, {.closed = false, .creaseDegrees = 70}).Tint(piece["colour"].Colour());
}

/// "follows" gives joints with the heights at which they hold the piece alone, from the bottom. Between two heights
/// they share it, and a piece that spans both sides follows the twin on its left half.
void Bind(Shape& shape, const Recipe& follows, const Skeleton& skeleton, bool spansBothSides) {
    std::vector<std::pair<float, int>> holds;
    for (const auto& [name, height] : follows.Members())
        holds.emplace_back(height.Number(), skeleton.Find(name, height));
    if (holds.empty()) follows.Fail("is missing");

    shape.Edit([&](Vertex& vertex) {
        size_t upper = 0;
        while (upper + 1 < holds.size() && holds[upper].first < vertex.position.y) ++upper;
        const auto [lowHeight, low] = holds[upper == 0 ? 0 : upper - 1];
        const auto [highHeight, high] = holds[upper];
        const float up = upper == 0 ? 1 : glm::smoothstep(lowHeight, highHeight, vertex.position.y);
        const float right = spansBothSides ? glm::smoothstep(-kSideBlend, kSideBlend, vertex.position.x) : 1;
        vertex.joints = {low, high, skeleton.Twin(low), skeleton.Twin(high)};
        vertex.weights = Vec4(1 - up, up, 1 - up, up) * Vec4(right, right, 1 - right, 1 - right);
    });
}

Shape OnTheLeft(Shape shape, const Skeleton& skeleton) {
    return shape.Scale({-1, 1, 1}).Edit([&](Vertex& vertex) {
        for (int i = 0; i < 4; ++i) vertex.joints[i] = skeleton.Twin(vertex.joints[i]);
    });
}

/// A pattern is laid on by the angle round the figure and by height, `scale` times to the metre.
void WrapPattern(Shape& shape, float scale) {
    shape.Edit([scale](Vertex& vertex) {
        const float radius = glm::length(Vec2(vertex.position.x, vertex.position.z));
        vertex.uv = Vec2(vertex.uv.x * 0.8f, vertex.position.y - radius / 2) * scale;
    });
}

Surfaces BuildSurfaces(const Recipe& pieces, const Skeleton& skeleton) {
    Surfaces surfaces;
    for (const auto& [name, piece] : pieces.Members()) {
        const bool isPaired = piece["paired"].Or(false).Flag();
        Shape shape = LoftRings(piece);
        Bind(shape, piece["follows"], skeleton, !isPaired);
        if (piece["patternScale"]) WrapPattern(shape, piece["patternScale"].Positive());
        Shape& surface = surfaces[piece["material"].Or("Cloth").Text()].Add(shape);
        if (isPaired) surface.Add(OnTheLeft(shape, skeleton));
    }
    const RayCaster whole(Merged(surfaces));
    for (auto& [material, shape] : surfaces) Occlude(shape, whole, {.reach = 0.15f, .strength = 0.35f, .rays = 48});
    return surfaces;
}

}  // namespace

Model BuildFigure(const Recipe& recipe, Job& job) {
    const Skeleton skeleton(recipe["joints"]);
    Model model;
    skeleton.AddTo(model);
    model.root.children.push_back(
        {.name = "Skin", .surfaces = BuildSurfaces(recipe["pieces"], skeleton), .skinned = true});
    for (const auto& [name, material] : recipe["materials"].Members()) model.finishes[name].extras = material.Raw();
    for (const auto& [name, clip] : job.LoadRecipe(recipe["clips"].Text()).Members()) {
        model.clips.push_back(ReadClip(name, clip, skeleton));
    }
    return model;
}

void BakeFigure(const Recipe& recipe, Job& job) {
    job.WriteModel(job.Name(), BuildFigure(recipe, job));
}

}  // namespace Ovyn::Bake
