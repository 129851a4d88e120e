/*
 * Builds wheels in two forms from the same rim code and ring table: BakeRim and BakeTire write
 * models at unit size, and WholeWheel scales both to a car's real measures. Most parts are turned
 * on a lathe about y, with height pointing out of the car, and laid along x by kAxleAlongX at the
 * end. Tire places its vertices about x directly, because their numbering matters.
 */
#include "bake/cars/Wheels.h"

#include "bake/cars/Finishes.h"

namespace Ovyn::Bake {
namespace {

constexpr float kModelWidth = 0.315f;
constexpr float kTireStretch =
    1.36f;  // the game scales the tyre's free vertices by this times radius over rim diameter
constexpr int kTireSegments = 36;
constexpr float kTireCellWidth = 0.2f;  // of its atlas, which is one row of five cells
constexpr float kDiskCellSize = 0.25f;
constexpr float kRimFace = 0.155f;
constexpr Vec3 kAxleAlongX{0, 0, -90};

Vec4 Grey(float value) {
    return {Vec3(value), 1};
}

int SegmentsOf(Detail detail) {
    return detail == Detail::Fine ? kTireSegments : detail == Detail::Light ? 18 : 12;
}

Vec3 Polar(float radius, float degrees, float height) {
    // Degrees run from z towards x, and the height lies along the lathe's axis.
    return {radius * std::sin(glm::radians(degrees)), height, radius * std::cos(glm::radians(degrees))};
}

/// How far out a rim's face lies at each radius.
struct RimFace {
    float dish;
    float concavity;

    float operator()(float radius) const {
        // Dish sets the whole face back; concavity fades in from radius 0.48 to the centre. With
        // dish 0.01 and concavity 0.05 the face lies at 0.145 there, 0.126 at 0.24 and 0.095 in
        // the middle. Without the max, a larger radius would raise a negative number to 1.4, which
        // is not a number.
        return kRimFace - dish - concavity * std::pow(std::max(0.0f, 1 - radius / 0.48f), 1.4f);
    }
};

/// A bar along [radius, degrees, width] points, with a bright face and darker flanks.
Shape Arm(const Recipe& points, const RimFace& face, float flankShade) {
    constexpr float kDepth = 0.06f;
    Path path;
    std::vector<float> widths;
    for (const Recipe& point : points.Items(2)) {
        const Vec3 numbers = point.Vector3();
        path.push_back(Polar(numbers.x, numbers.y, face(numbers.x)));
        widths.push_back(numbers.z);
    }
    std::vector<Path> top, left, right;
    for (size_t i = 0; i < path.size(); ++i) {
        // Taken from the points on both sides, or from the only one there is at the ends, so the
        // arm's width turns evenly through a bend.
        const Vec3 along = path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1];
        const Vec3 half = Unit(glm::cross(kUp, along)) * widths[i] / 2.0f;
        // The flanks stand slightly wider at the foot than at the face.
        const Vec3 foot = half + Unit(half) * 0.008f;
        top.push_back({path[i] - half, path[i] + half});
        left.push_back({path[i] - foot - kUp * kDepth, path[i] - half});
        right.push_back({path[i] + half, path[i] + foot - kUp * kDepth});
    }
    constexpr LoftOptions kOpen{.closed = false};
    // The tint comes before the top is added, so that only the flanks are darkened.
    return Loft(left, kOpen).Add(Loft(right, kOpen)).Tint(Grey(flankShade)).Add(Loft(top, kOpen));
}

Shape Spokes(const Recipe& rim, const RimFace& face) {
    Shape spoke;
    for (const Recipe& arm : rim["arms"].Items(1)) spoke.Add(Arm(arm, face, rim["flankShade"].Number()));
    if (rim["mirrored"].Flag()) spoke.AddMirrorImage();
    const int count = rim["spokes"].Whole(2, 24);
    Shape spokes;
    // Turns a fresh copy each time, so that angles do not add up: five spokes stand at 0, 72, 144,
    // 216 and 288 degrees.
    for (int i = 0; i < count; ++i) spokes.Add(Shape(spoke).Turn({0, 360 * Fraction(i, count), 0}));
    return spokes;
}

Shape Hub(float radius, float height, Detail detail) {
    const int segments = detail == Detail::Fine ? 15 : 8;
    Shape hub =
        Lathe({{radius + 0.01f, height - 0.06f}, {radius, height + 0.003f}, {0.05f, height + 0.003f}}, segments);
    hub.Add(Lathe({{0.05f, height + 0.003f}, {0, height + 0.016f}}, segments).Tint(Grey(0.12f)));
    for (int nut = 0; nut < (detail == Detail::Fine ? 5 : 0); ++nut) {
        const Vec3 at = Polar(0.082f, 360 * Fraction(nut, 5) + 36, height + 0.006f);
        hub.Add(Lathe({{0.015f, 0}, {0, 0.002f}}, 5).Tint(Grey(0.04f)).Move(at));
    }
    return hub;
}

Shape Rim(const Recipe& rim, Detail detail) {
    const int segments = SegmentsOf(detail);
    // Returns before any of the recipe is read: from afar a plain grey disc stands for spokes, hub
    // and lip.
    if (detail == Detail::Coarse) {
        Shape disc = Lathe({{0.52f, kRimFace}, {0, kRimFace}}, segments).Tint(Grey(0.3f));
        return disc.Turn(kAxleAlongX);
    }
    const RimFace face{rim["dish"].Number(), rim["concavity"].Number()};
    const float inner = 0.5f - rim["lipWidth"].Positive();
    // The lip ends 0.012 behind the spokes' face, so the spokes stand proud of it.
    const float step = face(inner) - 0.012f;
    Shape shape = Lathe({{0.512f, 0.15f}, {0.5f, 0.166f}, {inner, step}}, segments, 35);
    shape.Add(Lathe({{inner, step}, {inner - 0.01f, -0.05f}}, segments).Tint(Grey(0.1f)));
    // A thin, nearly black disc behind the spokes. Its profile runs out from the axis and back,
    // which gives it both a front and a back.
    shape.Add(Lathe({{0, -0.06f}, {0.53f, -0.055f}, {0, -0.05f}}, segments / 3).Tint(Grey(0.004f)));
    const float hubRadius = rim["hubRadius"].Positive();
    // The hub sits at the height the spokes have at its radius. Turning comes last, since all
    // parts are made about y.
    return shape.Add(Spokes(rim, face)).Add(Hub(hubRadius, face(hubRadius), detail)).Turn(kAxleAlongX);
}

struct TireRing {
    float x;
    float radius;
    float textureRadius;  ///< a cell of the atlas is the outer side seen flat, with the tread laid round it
};

// Chosen so that the stretch cancels out. For radius 0.33 and rim diameter 0.45 the stretch is
// 0.997, the tread goes from 0.735 to 0.733, and scaling by 0.45 gives 0.33 again.
constexpr float kTreadRadius = 1 / kTireStretch;
constexpr TireRing kTireRings[] = {
    {0.148f, 0.5f, 0.31f},           {0.172f, 0.64f, 0.385f},  {0.16f, 0.713f, 0.43f},   {0.122f, kTreadRadius, 0.445f},
    {-0.122f, kTreadRadius, 0.495f}, {-0.16f, 0.713f, 0.497f}, {-0.172f, 0.64f, 0.497f}, {-0.148f, 0.5f, 0.497f},
};
constexpr int kLastRing = std::size(kTireRings) - 1;

/// The game tells the rim seat by its vertex numbers: 1, 72, 73 and the even ones from 2 to 70 and from 76 to 142.
unsigned TireVertex(int ring, int segment) {
    constexpr int kSide = 2 * kTireSegments;
    // Lets callers ask for the segment after the last one; it has to come before the tests for
    // segment 0.
    segment %= kTireSegments;
    // The two outer rings interleave in 0 to 71: ring 0 takes 1 and then 2, 4 to 70, ring 1 takes
    // 0 and then 3, 5 to 71.
    if (ring <= 1) return segment == 0 ? 1 - ring : 2 * segment + ring;
    // The four middle rings follow both sides, one after another, from 144 to 287.
    if (ring < kLastRing - 1) return 2 * kSide + (ring - 2) * kTireSegments + segment;
    const int offSeat = kLastRing - ring;
    // The two inner rings share 72 to 143: the last takes 72, 73 and then 76, 78 to 142, the one
    // before it 74, 75 and then 77, 79 to 143.
    return kSide + (segment < 2 ? segment + 2 * offSeat : 2 * segment + offSeat);
}

Shape Tire() {
    Shape tire;
    // Sized beforehand, because vertices are stored by number and not in the order they are made.
    // The numbering fills all 288 places once.
    tire.vertices.resize(std::size(kTireRings) * kTireSegments);
    for (int ring = 0; ring <= kLastRing; ++ring) {
        const auto [x, radius, textureRadius] = kTireRings[ring];
        const TireRing& before = kTireRings[std::max(ring - 1, 0)];
        const TireRing& after = kTireRings[std::min(ring + 1, kLastRing)];
        for (int segment = 0; segment < kTireSegments; ++segment) {
            const float angle = kTurn * Fraction(segment, kTireSegments);
            const Vec3 outward(0, std::sin(angle), std::cos(angle));
            // The normal is square to the line between the rings before and after. The texture
            // position is squeezed into the first cell: ring 0 at angle 0 lands at x = (0.31 +
            // 0.5) * 0.2 = 0.162.
            tire.vertices[TireVertex(ring, segment)] = {
                .position = outward * radius + kRight * x,
                .normal = Unit(outward * (before.x - after.x) + kRight * (after.radius - before.radius)),
                .uv = (Vec2(outward.z, outward.y) * textureRadius + 0.5f) * Vec2(kTireCellWidth, 1)};
            if (ring == 0) continue;
            tire.AddQuad(TireVertex(ring - 1, segment), TireVertex(ring - 1, segment + 1),
                         TireVertex(ring, segment + 1), TireVertex(ring, segment));
        }
    }
    return tire;
}

}  // namespace

void BakeRim(const Recipe& recipe, Job& job) {
    const std::string path = "Wheels/" + job.Stem();
    const ModelNode rim{.name = "Wheel",
                        .surfaces = {{"Rim", Rim(recipe, Detail::Fine)}},
                        .coarse = {{"Rim", Rim(recipe, Detail::Coarse)}}};
    job.WriteModel(path, {.root = rim, .finishes = LoadFinishes(job)});
    // The references repeat the node and surface names given to the model above and must change
    // with them.
    job.WriteTemplate(job.Name(),
                      {{"MeshRenderer", {{"Mesh", path + "#Wheel"}, {"Materials", Json::array({path + "#Rim"})}}}});
}

void BakeTire(const Recipe&, Job& job) {
    const std::string path = "Wheels/" + job.Stem();
    job.WriteModel(path, {.root = {.name = "Side", .surfaces = {{"Tire", Tire()}}}, .finishes = LoadFinishes(job)});
    job.WriteTemplate(job.Name(), {{"use", path}});
}

Shape BrakeDisk() {
    constexpr float kRadius = 0.32f;
    Shape disk = Lathe({{kRadius, 0.02f}, {0, 0.02f}}, 20).Turn(kAxleAlongX);
    return disk.Edit([](Vertex& vertex) {
        // Projected along the axle, so it has to follow the turn. The disk's edge reaches 0.98 of
        // the cell, which leaves a margin: at z = 0.32, x is 0.98 * 0.25 = 0.245.
        vertex.uv = (Vec2(vertex.position.z, vertex.position.y) / kRadius * 0.48f + 0.5f) * kDiskCellSize;
    });
}

Surfaces WholeWheel(const Recipe& wheels, Job& job, Detail detail) {
    const WheelSize size = WheelSize::Read(wheels);
    const Vec3 scale(size.width / kModelWidth, size.rimDiameter, size.rimDiameter);
    const float stretch = size.radius * kTireStretch / size.rimDiameter;

    Outline profile;
    // Runs from the inner side to the outer, the reverse of the table.
    for (int ring = kLastRing; ring >= 0; --ring) {
        // The seat keeps its radius so that it still fits the rim; only the other rings are
        // stretched.
        const bool onSeat = ring == 0 || ring == kLastRing;
        // Light keeps rings 6, 4, 3, 2 and 0, and Coarse 5, 3 and 0. Ring 3 stays in each, as the
        // outer edge of the tread.
        const bool isNeeded = detail == Detail::Fine || ring % (detail == Detail::Light ? 2 : 5) == 0 || ring == 3;
        if (isNeeded) profile.emplace_back(kTireRings[ring].radius * (onSeat ? 1 : stretch), kTireRings[ring].x);
    }
    // Starts from the axis at the first kept ring's height, which closes the inner side with a
    // flat disc.
    profile.insert(profile.begin(), {0, profile.front().y});
    // The scale is meant for the finished wheel, with its width along x, so the turn must come
    // first.
    Shape rubber = Lathe(profile, SegmentsOf(detail), 70).Turn(kAxleAlongX).Scale(scale).Tint(Rgb(0x262628));
    if (detail == Detail::Fine) rubber.Add(BrakeDisk().Scale(Vec3(size.rimDiameter * 1.2f)).Tint(Rgb(0x505054)));

    Shape rim = Rim(job.LoadRecipe(wheels["rim"].Text()), detail).Scale(scale).Tint(wheels["rimColour"].Colour());
    return {{"CarMatte", rubber}, {"Rim", rim}};
}

}  // namespace Ovyn::Bake
