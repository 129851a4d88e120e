#pragma once

#include <functional>
#include <memory>

#include "engine/render/Mesh.h"

namespace Ovyn {

/// Cells through `place(uv)`, seen from the front with u to the right and v up.
inline std::shared_ptr<Mesh> SheetMesh(int columns, int rows, const std::function<Vec3(Vec2)>& place) {
    MeshData data;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            data.UVs.push_back(Vec2(column, row) / Vec2(columns, rows));
            data.Vertices.push_back(place(data.UVs.back()));
            if (column == columns || row == rows) continue;
            const int low = row * (columns + 1) + column;
            const int high = low + columns + 1;
            data.Triangles.insert(data.Triangles.end(), {low, high, high + 1, low, high + 1, low + 1});
        }
    }
    data.Normals = SmoothNormals(data.Vertices, data.Triangles);
    return std::make_shared<Mesh>(std::move(data));
}

/// Level, around the origin, facing up.
inline std::shared_ptr<Mesh> FloorMesh(float size, int cells = 1) {
    return SheetMesh(cells, cells, [=](Vec2 uv) { return Vec3(uv.x - 0.5f, 0, uv.y - 0.5f) * size; });
}

/// Around the origin, with `4 * rows * rows` triangles.
inline std::shared_ptr<Mesh> BallMesh(float radius, int rows = 16) {
    auto ball =
        SheetMesh(2 * rows, rows, [=](Vec2 uv) { return Euler(90 - uv.y * 180, -uv.x * 360, 0) * kForward * radius; });
    MeshData& data = ball->Edit();
    for (std::size_t i = 0; i < data.Vertices.size(); ++i) data.Normals[i] = Normalized(data.Vertices[i]);
    return ball;
}

}  // namespace Ovyn
