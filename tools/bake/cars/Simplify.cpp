/*
 * Thins out a mesh with meshoptimizer, welding before it so that faces share vertices and after it
 * to tidy up what is left.
 */
#include "bake/cars/Simplify.h"

#include <meshoptimizer.h>

namespace Ovyn::Bake {

void Simplify(Shape& shape, float tolerance) {
    if (shape.Weld().triangles.empty()) return;
    const float* positions = &shape.vertices.front().position.x;
    const float size = meshopt_simplifyScale(positions, shape.vertices.size(), sizeof(Vertex));
    std::vector<unsigned> indices;
    for (const Triangle& corners : shape.triangles) indices.insert(indices.end(), {corners.x, corners.y, corners.z});

    // The target of 0 indices leaves the error limit alone to stop it. That limit is relative to
    // the mesh's size: 0.002 m on a scale of 4 m is 0.0005.
    const size_t kept = meshopt_simplify(indices.data(), indices.data(), indices.size(), positions,
                                         shape.vertices.size(), sizeof(Vertex), 0, tolerance / size);
    shape.triangles.clear();
    for (size_t i = 0; i < kept; i += 3) shape.triangles.emplace_back(indices[i], indices[i + 1], indices[i + 2]);
    shape.Weld();
}

}  // namespace Ovyn::Bake
