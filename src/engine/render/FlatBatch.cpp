/*
 * Gathers triangles into shared vertex and index lists, cut into runs of one style each. The shape
 * helpers all end in `Add`, which extends the last run or starts a new one. `End` and `Rewind` let
 * a caller take back what it added.
 */
#include "engine/render/FlatBatch.h"

namespace Ovyn {

void FlatBatch::Add(const FlatStyle& style, std::span<const FlatVertex> corners, std::span<const int> triangles) {
    // Leaves no run without indices, and no corners that nothing uses.
    if (triangles.empty()) return;
    if (runs.empty() || runs.back().Style != style) runs.push_back({style, static_cast<int>(indices.size())});
    runs.back().IndexCount += static_cast<int>(triangles.size());

    // Taken before the corners go in. With 4 vertices present, a quad's 0, 1, 2, 0, 2, 3 become 4,
    // 5, 6, 4, 6, 7.
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (int corner : triangles) indices.push_back(first + corner);
}

void FlatBatch::AddQuad(const FlatStyle& style, const std::array<FlatVertex, 4>& corners) {
    static constexpr std::array kTwoTriangles{0, 1, 2, 0, 2, 3};
    Add(style, corners, kTwoTriangles);
}

void FlatBatch::AddRect(const FlatStyle& style, const Rect& rect, const Color& color, const Rect& uvs) {
    const auto corner = [&](float x, float y) {
        return FlatVertex{Vec3(rect.Min() + rect.Size() * Vec2(x, y), 0), uvs.Min() + uvs.Size() * Vec2(x, y), color};
    };
    AddQuad(style, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void FlatBatch::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
}

FlatBatch::Mark FlatBatch::End() const {
    return {vertices.size(), runs.size(), static_cast<int>(indices.size())};
}

// The mark must not be from before a `Clear`, or the resizes could add blank entries. If the last
// run starts at index 6 and the mark is at 12, its count goes back to 6.
void FlatBatch::Rewind(const Mark& mark) {
    vertices.resize(mark.Vertices);
    indices.resize(mark.Indices);
    runs.resize(mark.Runs);
    // The last run may have grown since.
    if (!runs.empty()) runs.back().IndexCount = mark.Indices - runs.back().FirstIndex;
}

Event<FlatBatch&>& ScreenOverlay() {
    static Event<FlatBatch&> event;
    return event;
}

}  // namespace Ovyn
