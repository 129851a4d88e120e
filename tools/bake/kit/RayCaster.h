#pragma once

#include <optional>

#include "bake/kit/Shape.h"

namespace Ovyn::Bake {

struct RayHit {
    float distance;
    Vec3 point;
    Vec3 normal;  ///< blended from the triangle's vertices
};

/// Casts rays against both sides of a shape's triangles, through a tree of bounding boxes.
class RayCaster {
public:
    explicit RayCaster(Shape shape);

    /// The nearest hit; `direction` has length one.
    std::optional<RayHit> Cast(Vec3 origin, Vec3 direction, float reach) const;

private:
    struct Branch {
        Extent extent{};
        unsigned first = 0;  ///< a leaf's first triangle; else the first of two child branches
        unsigned count = 0;  ///< zero unless it is a leaf
    };

    void Split(size_t branch);
    std::optional<RayHit> Hit(Triangle triangle, Vec3 origin, Vec3 direction, float reach) const;

    Shape shape;
    std::vector<Branch> branches;
};

struct OcclusionOptions {
    float reach = 0.5f;     ///< m within which other surfaces darken a vertex
    float strength = 0.8f;  ///< how dark a wholly enclosed vertex becomes
    int rays = 24;
};

/// Darkens the vertex colours where `surroundings` hide the sky. `matrix` takes the shape into their space.
void Occlude(Shape& shape, const RayCaster& surroundings, const OcclusionOptions& options = {},
             const Mat4& matrix = Mat4(1));

}  // namespace Ovyn::Bake
