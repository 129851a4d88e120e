/*
 * Finds the nearest triangle along a ray and uses that to darken vertices in corners and crevices.
 * The constructor takes over a shape and sorts its triangles into a tree of boxes, each split in
 * half until few triangles are left. Cast walks that tree and skips boxes that the ray misses or
 * that lie beyond the best hit so far. Occlude sends a fan of such rays from each vertex and turns
 * near hits into shade.
 */
#include "bake/kit/RayCaster.h"

#include <algorithm>

namespace Ovyn::Bake {
namespace {

constexpr unsigned kLeafTriangles = 4;
constexpr float kGoldenAngle = 2.39996323f;
constexpr float kRayLift = 0.012f;  // m, clear of the vertex's own faces and of trim lying on them

// The ray is inside the box once it has entered on all three axes and not yet left on any.
// Entering at 1, 2 and 0.5 and leaving at 4, 3 and 5 crosses, since 2 is below 3. The 0 rules out
// boxes behind the origin.
bool Crosses(const Extent& extent, Vec3 origin, Vec3 inverseDirection, float reach) {
    const Vec3 toLow = (extent.low - origin) * inverseDirection;
    const Vec3 toHigh = (extent.high - origin) * inverseDirection;
    const Vec3 enter = glm::min(toLow, toHigh);
    const Vec3 leave = glm::max(toLow, toHigh);
    return std::max({enter.x, enter.y, enter.z, 0.0f}) <= std::min({leave.x, leave.y, leave.z, reach});
}

/// Directions round z, denser toward it as a matte surface weighs them.
std::vector<Vec3> Hemisphere(int count) {
    std::vector<Vec3> directions;
    for (int i = 0; i < count; ++i) {
        // Each direction stands for an equal share of a disc's area, lifted onto the sphere. For
        // two rays the shares are 1/4 and 3/4, which gives radii of 0.5 and 0.87 and heights of
        // 0.87 and 0.5, so each has length one.
        const float spread = Fraction(2 * i + 1, 2 * count);
        const float angle = kGoldenAngle * static_cast<float>(i);
        directions.emplace_back(Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(spread), std::sqrt(1 - spread));
    }
    return directions;
}

}  // namespace

RayCaster::RayCaster(Shape source) : shape(std::move(source)) {
    if (shape.triangles.empty()) return;
    branches.push_back({.count = static_cast<unsigned>(shape.triangles.size())});
    // Split appends branches while this loop runs, so it counts by index and goes on until no new
    // ones come.
    for (size_t branch = 0; branch < branches.size(); ++branch) Split(branch);
}

// Takes an index rather than a reference, as adding the children may move all branches in memory.
void RayCaster::Split(size_t branch) {
    const unsigned first = branches[branch].first;
    const unsigned count = branches[branch].count;
    const auto begin = shape.triangles.begin() + first;
    Extent centres;
    for (auto triangle = begin; triangle != begin + count; ++triangle) {
        centres.Include(shape.Centre(*triangle));
        for (int i = 0; i < 3; ++i) branches[branch].extent.Include(shape.vertices[(*triangle)[i]].position);
    }
    if (count <= kLeafTriangles) return;

    const Vec3 size = centres.Size();
    const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
    // Halves by count, not by place: 5 triangles become 2 and 3 even if their centres coincide. So
    // each split makes progress and the tree stays shallow enough for Cast's fixed stack.
    std::nth_element(begin, begin + count / 2, begin + count,
                     [&](Triangle a, Triangle b) { return shape.Centre(a)[axis] < shape.Centre(b)[axis]; });
    // The two children lie side by side, so one index is enough for both. It has to be read before
    // they are added.
    branches[branch].first = static_cast<unsigned>(branches.size());
    branches[branch].count = 0;
    branches.push_back({.first = first, .count = count / 2});
    branches.push_back({.first = first + count / 2, .count = count - count / 2});
}

std::optional<RayHit> RayCaster::Hit(Triangle triangle, Vec3 origin, Vec3 direction, float reach) const {
    constexpr float kSlack = 1e-5f;  // so that no ray slips between two triangles
    const Vertex& a = shape.vertices[triangle.x];
    const Vertex& b = shape.vertices[triangle.y];
    const Vertex& c = shape.vertices[triangle.z];
    const Vec3 across = glm::cross(direction, c.position - a.position);
    const float determinant = glm::dot(b.position - a.position, across);
    // The ray runs along the triangle's plane, or the triangle has no area. Either sign is
    // accepted otherwise, which is why both sides can be hit.
    if (std::abs(determinant) < 1e-12f) return {};

    const Vec3 lever = glm::cross(origin - a.position, b.position - a.position);
    // u and v are the weights of b and c at the hit, and a has the rest.
    const float u = glm::dot(origin - a.position, across) / determinant;
    const float v = glm::dot(direction, lever) / determinant;
    const float distance = glm::dot(c.position - a.position, lever) / determinant;
    if (u < -kSlack || v < -kSlack || u + v > 1 + kSlack || distance < 0 || distance > reach) return {};
    return RayHit{distance, origin + direction * distance, Unit(a.normal * (1 - u - v) + b.normal * u + c.normal * v)};
}

std::optional<RayHit> RayCaster::Cast(Vec3 origin, Vec3 direction, float reach) const {
    const Vec3 inverseDirection = 1.0f / glm::mix(direction, Vec3(1e-20f), glm::equal(direction, Vec3(0)));
    std::optional<RayHit> nearest;
    unsigned pending[64] = {0};  // the tree is balanced, so far shallower than this
    for (int waiting = branches.empty() ? 0 : 1; waiting > 0;) {
        const Branch& branch = branches[pending[--waiting]];
        if (!Crosses(branch.extent, origin, inverseDirection, reach)) continue;
        if (branch.count == 0) {
            pending[waiting++] = branch.first;
            pending[waiting++] = branch.first + 1;
        }
        // Inner branches have a count of zero and pass over this loop.
        for (unsigned i = branch.first; i < branch.first + branch.count; ++i) {
            if (const auto hit = Hit(shape.triangles[i], origin, direction, reach)) {
                nearest = hit;
                // Later hits must be at least as near, so the last one found is the nearest, and
                // farther boxes drop out.
                reach = hit->distance;
            }
        }
    }
    return nearest;
}

// Multiplies into the existing colours, so a second call darkens further. `options.rays` must be
// above zero, as it divides the sum.
void Occlude(Shape& shape, const RayCaster& surroundings, const OcclusionOptions& options, const Mat4& matrix) {
    const std::vector<Vec3> directions = Hemisphere(options.rays);
    for (Vertex& vertex : shape.vertices) {
        const Vec3 normal = Unit(glm::mat3(matrix) * vertex.normal);
        const Vec3 origin = Vec3(matrix * Vec4(vertex.position, 1)) + normal * kRayLift;
        // Turns the hemisphere's z axis onto the normal.
        const Quat toSurface = Euler(EulerToward(normal));
        float hidden = 0;
        for (const Vec3& direction : directions) {
            const auto hit = surroundings.Cast(origin, toSurface * direction, options.reach);
            // A hit at no distance counts 1, at half the reach 0.75 and at the full reach 0, so
            // shade fades out without an edge.
            if (hit) hidden += 1 - std::pow(hit->distance / options.reach, 2.0f);
        }
        // With a strength of 0.8 a wholly hidden vertex keeps 0.2 of its colour. Alpha is left
        // alone.
        vertex.colour *= Vec4(Vec3(1 - options.strength * hidden / static_cast<float>(options.rays)), 1);
    }
}

}  // namespace Ovyn::Bake
