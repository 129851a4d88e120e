#pragma once

#include <functional>
#include <vector>

#include "bake/kit/Geometry.h"

namespace Ovyn::Bake {

struct Vertex {
    Vec3 position{0};
    Vec3 normal = kUp;
    Vec2 uv{0};      ///< from the bottom left
    Vec4 colour{1};  ///< linear
    glm::u8vec4 joints{0};
    Vec4 weights{1, 0, 0, 0};
};

/// A vertex on the way from `a` to `b`; it follows the joints of `a`.
Vertex Between(const Vertex& a, const Vertex& b, float share);

using Triangle = glm::uvec3;

/// Triangles of one material. The operations chain: `Box({1, 2, 1}).Turn({0, 45, 0}).Move(kUp).Tint(kSand)`.
struct Shape {
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;

    unsigned AddVertex(const Vertex& vertex);
    /// Corners go clockwise as seen from the front.
    void AddQuad(unsigned a, unsigned b, unsigned c, unsigned d);
    /// A flat convex face with vertices of its own.
    void AddFace(const std::vector<Vec3>& corners);

    Shape& Add(const Shape& other);
    /// A mirroring matrix keeps the faces pointing out.
    Shape& Transform(const Mat4& matrix);
    Shape& Move(Vec3 offset);
    Shape& Turn(Vec3 eulerDegrees);
    Shape& Scale(Vec3 factors);
    /// Adds the mirror image across x = 0.
    Shape& AddMirrorImage();
    /// Turns the inside out.
    Shape& Flip();
    /// Multiplies the vertex colours.
    Shape& Tint(Vec4 colour);
    Shape& Edit(const std::function<void(Vertex&)>& edit);
    /// New normals, blended between faces that meet at less than `creaseDegrees`. Renumbers the vertices.
    Shape& Smooth(float creaseDegrees = 40);
    /// Merges equal vertices and drops unused ones, and triangles without area. Renumbers the vertices.
    Shape& Weld();

    Extent Bounds() const;
    /// The face's normal, as long as twice its area.
    Vec3 AreaNormal(Triangle triangle) const;
    Vec3 Centre(Triangle triangle) const;
};

}  // namespace Ovyn::Bake
