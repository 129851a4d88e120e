/*
 * Builds triangle meshes and changes them in place; most edits return the shape itself so that
 * calls can be chained. Transform carries the turning, scaling and mirroring, and keeps normals
 * and winding in step with the positions. Weld and Smooth rebuild the shape: they compare vertices
 * by rounded keys, and vertex numbers taken before either call no longer hold afterwards.
 */
#include "bake/kit/Shape.h"

#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

namespace Ovyn::Bake {
namespace {

constexpr float kWeldsPerMetre = 20000;
constexpr float kLeastArea = 1e-10f;  // m²

using PlaceKey = std::array<long, 3>;

PlaceKey KeyOf(Vec3 vector, float steps) {
    return {std::lround(vector.x * steps), std::lround(vector.y * steps), std::lround(vector.z * steps)};
}

// Vertices at one place stay apart where normal, uv or colour differ, which keeps creases and
// seams. Alpha shares a key with the uv only because a key has three places.
std::array<PlaceKey, 5> KeyOf(const Vertex& vertex) {
    return {KeyOf(vertex.position, kWeldsPerMetre), KeyOf(vertex.normal, 100),
            KeyOf(Vec3(vertex.uv, vertex.colour.a), 4096), KeyOf(Vec3(vertex.colour), 4096),
            KeyOf(Vec3(vertex.joints), 1)};
}

float CornerAngle(const Shape& shape, Triangle triangle, int corner) {
    const auto at = [&](int step) { return shape.vertices[triangle[(corner + step) % 3]].position; };
    // Rounding can push the product of two unit vectors just past 1, where acos gives no number.
    return std::acos(glm::clamp(glm::dot(Unit(at(1) - at(0)), Unit(at(2) - at(0))), -1.0f, 1.0f));
}

}  // namespace

Vertex Between(const Vertex& a, const Vertex& b, float share) {
    // What is not blended below, such as the joints, comes from `a` whatever the share.
    Vertex vertex = a;
    vertex.position = glm::mix(a.position, b.position, share);
    vertex.normal = Unit(glm::mix(a.normal, b.normal, share));
    vertex.uv = glm::mix(a.uv, b.uv, share);
    vertex.colour = glm::mix(a.colour, b.colour, share);
    return vertex;
}

unsigned Shape::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<unsigned>(vertices.size() - 1);
}

// The corners follow each other round the edge, clockwise from the front; the cut runs from a to
// c.
void Shape::AddQuad(unsigned a, unsigned b, unsigned c, unsigned d) {
    triangles.emplace_back(a, b, c);
    triangles.emplace_back(a, c, d);
}

// The triangles fan out from the first corner, so the face should be convex. Summing their cross
// products weighs each by its area, and a fan triangle without area adds nothing. The face gets
// vertices of its own, so its edges stay sharp.
void Shape::AddFace(const std::vector<Vec3>& corners) {
    Vec3 normal{0};
    for (size_t i = 2; i < corners.size(); ++i) {
        normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    const size_t first = vertices.size();
    for (const Vec3& corner : corners) AddVertex({.position = corner, .normal = Unit(normal)});
    for (size_t i = 2; i < corners.size(); ++i) triangles.emplace_back(first, first + i - 1, first + i);
}

// `other` must not be this shape, since both lists grow while it is read.
Shape& Shape::Add(const Shape& other) {
    const auto first = static_cast<unsigned>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const Triangle& triangle : other.triangles) triangles.push_back(triangle + first);
    return *this;
}

Shape& Shape::Transform(const Mat4& matrix) {
    // The inverse transpose keeps normals upright on their surface under uneven scaling. It needs
    // a matrix that can be inverted, so no scale factor may be zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex& vertex : vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Unit(normalMatrix * vertex.normal);
    }
    // A negative determinant means a mirror, which would turn the front faces away.
    if (glm::determinant(glm::mat3(matrix)) < 0) {
        for (Triangle& triangle : triangles) std::swap(triangle.y, triangle.z);
    }
    return *this;
}

Shape& Shape::Move(Vec3 offset) {
    for (Vertex& vertex : vertices) vertex.position += offset;
    return *this;
}

Shape& Shape::Turn(Vec3 eulerDegrees) {
    return Transform(glm::mat4_cast(Euler(eulerDegrees)));
}

Shape& Shape::Scale(Vec3 factors) {
    return Transform(glm::scale(Mat4(1), factors));
}

Shape& Shape::AddMirrorImage() {
    // Works on a copy, as Add cannot read from the shape it extends.
    return Add(Shape(*this).Scale({-1, 1, 1}));
}

Shape& Shape::Flip() {
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
    for (Triangle& triangle : triangles) std::swap(triangle.y, triangle.z);
    return *this;
}

Shape& Shape::Tint(Vec4 colour) {
    for (Vertex& vertex : vertices) vertex.colour *= colour;
    return *this;
}

Shape& Shape::Edit(const std::function<void(Vertex&)>& edit) {
    for (Vertex& vertex : vertices) edit(vertex);
    return *this;
}

Shape& Shape::Smooth(float creaseDegrees) {
    struct Face {
        Vec3 normal;
        float weight;
    };
    // Removes triangles without area first, since they have no usable normal.
    Weld();
    std::map<PlaceKey, std::vector<Face>> facesAt;
    for (const Triangle& triangle : triangles) {
        for (int corner = 0; corner < 3; ++corner) {
            // Found by position alone, so that shading runs smoothly across uv seams. Weighting by
            // the corner's angle makes the result independent of how a flat face is cut: two
            // corners of 45 degrees count as much as one of 90.
            facesAt[KeyOf(vertices[triangle[corner]].position, kWeldsPerMetre)].push_back(
                {Unit(AreaNormal(triangle)), CornerAngle(*this, triangle, corner)});
        }
    }

    // The small allowance lets in faces that meet at exactly the crease angle: for 60 degrees the
    // limit is 0.4999.
    const float leastCosine = std::cos(glm::radians(creaseDegrees)) - 1e-4f;
    Shape smooth;
    for (const Triangle& triangle : triangles) {
        const Vec3 own = Unit(AreaNormal(triangle));
        Triangle& copy = smooth.triangles.emplace_back();
        for (int corner = 0; corner < 3; ++corner) {
            Vertex vertex = vertices[triangle[corner]];
            Vec3 sum{0};
            for (const Face& face : facesAt[KeyOf(vertex.position, kWeldsPerMetre)]) {
                // Compares with this triangle's own face, so one place can get several normals,
                // one for each side of a crease.
                if (glm::dot(face.normal, own) >= leastCosine) sum += face.normal * face.weight;
            }
            vertex.normal = Unit(sum, own);
            copy[corner] = smooth.AddVertex(vertex);
        }
    }
    // Each corner was given a vertex of its own above; those that came out alike are joined again.
    return *this = smooth.Weld();
}

Shape& Shape::Weld() {
    Shape welded;
    std::map<std::array<PlaceKey, 5>, unsigned> known;
    std::vector<int> renumbered(vertices.size(), -1);
    const auto keep = [&](unsigned index) {
        if (renumbered[index] < 0) {
            // The size before adding is the number the new vertex will get. The first vertex of a
            // group stands for all the others.
            const auto [entry, isNew] = known.try_emplace(KeyOf(vertices[index]), welded.vertices.size());
            if (isNew) welded.AddVertex(vertices[index]);
            renumbered[index] = static_cast<int>(entry->second);
        }
        return renumbered[index];
    };
    // Vertices are kept only when a triangle uses them, in order of first use.
    for (const Triangle& triangle : triangles) {
        if (glm::length(AreaNormal(triangle)) < kLeastArea) continue;
        const Triangle kept{keep(triangle.x), keep(triangle.y), keep(triangle.z)};
        // Joining vertices can collapse a thin triangle into a line, which is dropped.
        if (kept.x != kept.y && kept.y != kept.z && kept.z != kept.x) welded.triangles.push_back(kept);
    }
    return *this = std::move(welded);
}

Extent Shape::Bounds() const {
    // Without vertices the extent stays inside out, with low above high.
    Extent extent;
    for (const Vertex& vertex : vertices) extent.Include(vertex.position);
    return extent;
}

Vec3 Shape::AreaNormal(Triangle triangle) const {
    const Vec3 first = vertices[triangle.x].position;
    // Points out of the front, and its length is twice the triangle's area.
    return glm::cross(vertices[triangle.y].position - first, vertices[triangle.z].position - first);
}

Vec3 Shape::Centre(Triangle triangle) const {
    return (vertices[triangle.x].position + vertices[triangle.y].position + vertices[triangle.z].position) / 3.0f;
}

}  // namespace Ovyn::Bake
