/*
 * Turns a part of a recipe into a mesh. ReadFigure goes through a table of keys and calls the
 * reader of the first one present; the readers share no state and take what they need from the
 * part. Box, prism and lathe get a solid from the kit and then rewrite its texture coordinates in
 * metres, while tube and fronds lay out their own points. A part without a figure yields an empty
 * shape.
 */
#include "bake/places/Figures.h"

#include "bake/kit/Dice.h"
#include "bake/kit/Solids.h"

namespace Ovyn::Bake {
namespace {

constexpr float kCrease = 50;  // degrees

Outline ReadOutline(const Recipe& points, size_t least) {
    Outline outline;
    for (const Recipe& point : points.Items(least)) outline.push_back(point.Vector2());
    return outline;
}

/// Walls are measured to the right from `leftEnd` and upward; what lies flat is measured on the plan.
Vec2 WallCoordinates(const Vertex& vertex, Vec3 leftEnd) {
    // Within about 26 degrees of the vertical a normal counts as flat. Beyond that, its cross
    // product with kUp is long enough to normalise.
    if (std::abs(vertex.normal.y) > 0.9f) return {vertex.position.x, vertex.position.z};
    // A normal of -z gives a right of +x, so on a box 4 wide u runs from -2 + 2 = 0 to 2 + 2 = 4.
    const Vec3 right = Unit(glm::cross(vertex.normal, kUp));
    return {glm::dot(vertex.position, right) + glm::dot(glm::abs(right), leftEnd), vertex.position.y};
}

Shape BoxFigure(const Recipe& part) {
    const Vec3 size = part["box"].Vector3();
    Shape box = Box(size).Move(kUp * size.y / 2.0f);
    box.Edit([size](Vertex& vertex) { vertex.uv = WallCoordinates(vertex, size / 2.0f); });
    return box;
}

Shape PanelFigure(const Recipe& part) {
    const Vec2 size = part["panel"].Vector2();
    return Polygon({{0, 0}, {0, size.y}, size, {size.x, 0}}).Move({-size.x / 2, 0, 0});
}

Shape PrismFigure(const Recipe& part) {
    Shape prism = Prism(ReadOutline(part["prism"], 3), part["depth"].Positive(), 30);
    // An outline need not be centred, so u is measured from the origin and can be negative.
    return prism.Edit([](Vertex& vertex) { vertex.uv = WallCoordinates(vertex, Vec3(0)); });
}

Shape LatheFigure(const Recipe& part) {
    const Outline profile = ReadOutline(part["lathe"], 2);
    const int sides = part["sides"].Whole(3, 96);
    const float twist = glm::radians(part["twist"].Or(0).Number());  // a metre of height
    const float widest = std::ranges::max(profile, {}, &Vec2::x).x;
    // The perimeter of a regular polygon with its corners at the widest radius: radius 1 and 6
    // sides give 2 * 1 * 0.5 * 6 = 6 metres.
    const float girth = 2 * widest * std::sin(kPi / static_cast<float>(sides)) * static_cast<float>(sides);

    // Half a facet round, a flat side faces each axis.
    Shape lathe = Lathe(profile, sides, kCrease).Turn({0, 180.0f / static_cast<float>(sides), 0});
    return lathe.Edit([&](Vertex& vertex) {
        // The angle comes from the height, which a turn about the vertical leaves as it was.
        const Quat turn = glm::angleAxis(twist * vertex.position.y, kUp);
        vertex.uv = {vertex.uv.x * girth, vertex.position.y};
        vertex.position = turn * vertex.position;
        vertex.normal = turn * vertex.normal;
    });
}

/// An open pipe with a radius at each point; the last radius holds for the rest.
Shape TubeFigure(const Recipe& part) {
    Path path;
    for (const Recipe& point : part["tube"].Items(2)) path.push_back(point.Vector3());
    const std::vector<float> radii = part["radii"].Numbers(1, path.size());
    const int sides = part["sides"].Or(6).Whole(3, 32);

    std::vector<Path> rings(path.size());
    // The first spoke must not be parallel to the first segment, so a tube that starts out nearly
    // along x begins from kUp instead.
    Vec3 across = std::abs(Unit(path[1] - path[0]).x) < 0.9f ? kRight : kUp;
    for (size_t i = 0; i < path.size(); ++i) {
        // The direction at a point runs from its previous neighbour to its next; the ends use the
        // one they have. The maximum is taken before subtracting 1, since an unsigned 0 - 1 would
        // wrap round.
        const Vec3 along = Unit(path[std::min(i + 1, path.size() - 1)] - path[std::max<size_t>(i, 1) - 1]);
        // Carries the last ring's spoke over and drops its part along the path, so that successive
        // rings do not twist against each other.
        across = Unit(across - along * glm::dot(across, along));
        for (int side = 0; side < sides; ++side) {
            const Vec3 spoke = glm::angleAxis(-kTurn * Fraction(side, sides), along) * across;
            rings[i].push_back(path[i] + spoke * radii[std::min(i, radii.size() - 1)]);
        }
    }
    return Loft(rings, {.creaseDegrees = 125}).Edit([](Vertex& vertex) { vertex.uv.y = vertex.position.y; });
}

/// A strip along z that starts `rise` degrees above the level and sags toward its tip.
Shape Frond(float length, float width, float rise) {
    constexpr int kSegments = 3;
    constexpr float kSag = 27;  // degrees a segment
    Shape frond;
    Vec3 spine{0};
    for (int i = 0; i <= kSegments; ++i) {
        const float along = Fraction(i, kSegments);
        const Vec4 shade(Vec3(glm::mix(0.45f, 1.0f, along)), 1);
        for (const float side : {0.0f, 1.0f}) {
            // The normals lean outward at both edges, which shades the flat strip as if it were
            // arched.
            const Vec3 normal = Unit({side - 0.5f, 1, along});
            frond.AddVertex({spine + kRight * (side - 0.5f) * width, normal, {side, along}, shade});
        }
        // The previous rung is vertices 2i - 2 and 2i - 1, and this one 2i and 2i + 1. The first
        // rung has none to join.
        if (i > 0) frond.AddQuad(2 * i - 2, 2 * i, 2 * i + 1, 2 * i - 1);
        // A rise of 85 pitches the three segments by -85, -58 and -31 degrees, where negative is
        // upward.
        spine += Euler({kSag * static_cast<float>(i) - rise, 0, 0}) * kForward * (length / kSegments);
    }
    return frond;
}

/// A palm's crown: leaves spiral from the old, dry ones at the bottom to the young, upright ones.
Shape FrondsFigure(const Recipe& part) {
    constexpr float kGoldenAngle = 137.5f;
    constexpr float kSteepest = 85;
    constexpr Vec4 kDry{1, 0.75f, 0.5f, 1};
    const Recipe fronds = part["fronds"];
    const int count = fronds["count"].Whole(1, 64);
    Dice dice;
    Shape crown;
    for (int i = 0; i < count; ++i) {
        const float youth = Fraction(i, count);
        // With 4 leaves and a lowest of -15, the rises are -15, 10, 35 and 60 degrees; kSteepest
        // is approached but not reached.
        const float rise = glm::mix(fronds["lowest"].Number(), kSteepest, youth);
        Shape frond = Frond(fronds["length"].Positive() * dice.Between(0.85f, 1.1f), fronds["width"].Positive(), rise);
        frond.Turn({0, kGoldenAngle * static_cast<float>(i), dice.Between(-22, 22)});
        // The dry tint has faded out a third of the way through the leaves.
        crown.Add(frond.Tint(glm::mix(kDry, Vec4(1), std::min(3 * youth, 1.0f))));
    }
    return crown;
}

}  // namespace

Shape ReadFigure(const Recipe& part) {
    // The order decides for a part that has several of these keys: the first match wins and the
    // rest are ignored.
    static constexpr std::pair<std::string_view, Shape (*)(const Recipe&)> kFigures[] = {
        {"box", BoxFigure},     {"panel", PanelFigure}, {"prism", PrismFigure},
        {"lathe", LatheFigure}, {"tube", TubeFigure},   {"fronds", FrondsFigure},
    };
    for (const auto& [key, read] : kFigures) {
        if (part[key]) return read(part);
    }
    return {};
}

}  // namespace Ovyn::Bake
