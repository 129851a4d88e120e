/*
 * Gathers shapes into merged meshes, sorted by range, grid cell and material, and keeps colliders
 * apart by solid. Draw and Collide may be called in any order, and the export methods read what
 * has gathered so far without changing it. Both maps are keyed by the address of a Range or Solid,
 * so these must outlive the Scenery, and an equal copy would count as a different one.
 */
#include "bake/places/Scenery.h"

#include <fmt/format.h>

#include <unordered_map>

namespace Ovyn::Bake {
namespace {

constexpr std::string_view kMaterialFolder = "Places/";

/// Adds some of `from`'s triangles to `to`, with the vertices they use.
void AddTriangles(Shape& to, const Shape& from, const std::vector<Triangle>& triangles) {
    // Maps old vertex numbers to new ones for this call only, so corners shared within the shape
    // stay shared. If `to` holds 10 vertices, the first corner met becomes 10, and later uses of
    // it find that number.
    std::unordered_map<unsigned, unsigned> renumbered;
    for (Triangle triangle : triangles) {
        for (int corner = 0; corner < 3; ++corner) {
            const auto [entry, isNew] = renumbered.try_emplace(triangle[corner], to.vertices.size());
            if (isNew) to.AddVertex(from.vertices[triangle[corner]]);
            triangle[corner] = entry->second;
        }
        to.triangles.push_back(triangle);
    }
}

}  // namespace

Scenery::Cell Scenery::CellAt(Vec3 point, const Range& range) {
    // Rounding centres cells on multiples of their size: with 90, an x of 50 falls in column 1,
    // which spans 45 to 135. Height plays no part.
    const glm::ivec3 cell = glm::round(point / range.cellSize);
    return {&range, cell.x, cell.z};
}

void Scenery::Draw(const Shape& shape, const std::string& material, const Range& range) {
    // What is small against a cell stays in one piece, and so appears and vanishes as a whole.
    const Extent extent = shape.Bounds();
    const bool isSmall = std::max(extent.Size().x, extent.Size().z) < range.cellSize / 2;
    std::map<Cell, std::vector<Triangle>> trianglesIn;
    for (const Triangle& triangle : shape.triangles) {
        // Triangles are sorted whole by their centre, never cut, so a cell's mesh can reach over
        // its border.
        trianglesIn[CellAt(isSmall ? extent.Centre() : shape.Centre(triangle), range)].push_back(triangle);
    }
    for (const auto& [cell, triangles] : trianglesIn) {
        AddTriangles(cells[cell][std::string(kMaterialFolder) + material], shape, triangles);
    }
}

void Scenery::Collide(const Shape& shape, const Solid& solid) {
    Shape bare = shape;
    // With only positions left, vertices that differed in normal, texture or colour become equal
    // and can be welded.
    colliders[&solid].Add(bare.Edit([](Vertex& vertex) { vertex = {.position = vertex.position}; }).Weld());
}

Shape Scenery::Collider(const Solid& solid) const {
    return colliders.contains(&solid) ? colliders.at(&solid) : Shape();
}

Model Scenery::ToModel() const {
    Model model;
    ModelNode& drawn = model.root.AddChild("Scenery");
    for (const auto& [cell, surfaces] : cells) {
        ModelNode& node = drawn.AddChild(fmt::format("{} {} {}", cell.range->name, cell.column, cell.row));
        node.surfaces = surfaces;
        // A limit of 0 means none, so the setting is left out.
        if (cell.range->drawDistance > 0) node.extras["MeshRenderer"]["DrawDistance"] = cell.range->drawDistance;
    }
    for (const auto& [solid, shape] : colliders) {
        ModelNode& node = model.root.AddChild(std::string(solid->name));
        node.surfaces["Collider"] = shape;
        node.extras["MeshRenderer"]["Enabled"] = false;
        node.extras["MeshCollider"]["Material"] = solid->name;
        node.extras["layer"] = "Ground";
    }
    return model;
}

Surfaces Scenery::AsOneMesh() const {
    Surfaces mesh;
    for (const auto& [cell, surfaces] : cells) {
        for (const auto& [material, shape] : surfaces) mesh[material].Add(shape);
    }
    return mesh;
}

}  // namespace Ovyn::Bake
