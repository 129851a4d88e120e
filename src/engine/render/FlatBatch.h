#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

namespace Ovyn {

struct FlatVertex {
    Vec3 Position;
    Vec2 UV;
    PackedColor Color;
};

/// What a run of flat triangles is drawn with. Their colour is the vertex colour times the texture.
struct FlatStyle {
    std::shared_ptr<const Ovyn::Texture> Texture;  ///< None for plain colour.
    std::optional<Rect> Clip;                      ///< In screen pixels; has no effect in the world.
    bool DistanceField = false;                    ///< The texture's alpha is a distance, with the edge at one half.
    bool Additive = false;

    bool operator==(const FlatStyle&) const = default;
};

/// Unlit, blended, two-sided triangles, drawn in the order they were added: the interface, particles and lines.
/// Triangles that follow each other in one style cost one draw call.
class FlatBatch {
public:
    struct Run {
        FlatStyle Style;
        int FirstIndex = 0;
        int IndexCount = 0;
    };

    /// How far the batch had come, to go back to.
    struct Mark {
        std::size_t Vertices = 0;
        std::size_t Runs = 0;
        int Indices = 0;
    };

    /// `triangles` holds three indices into `corners` for each.
    void Add(const FlatStyle& style, std::span<const FlatVertex> corners, std::span<const int> triangles);
    /// The corners go round the quad.
    void AddQuad(const FlatStyle& style, const std::array<FlatVertex, 4>& corners);
    void AddRect(const FlatStyle& style, const Rect& rect, const Color& color, const Rect& uvs = {0, 0, 1, 1});
    void Clear();
    Mark End() const;
    /// Drops what was added after the mark.
    void Rewind(const Mark& mark);

    const std::vector<FlatVertex>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }
    const std::vector<Run>& Runs() const { return runs; }

private:
    std::vector<FlatVertex> vertices;
    std::vector<int> indices;
    std::vector<Run> runs;
};

/// Raised for each frame that is drawn, to collect what lies over the cameras' pictures: in pixels from bottom left.
Event<FlatBatch&>& ScreenOverlay();

}  // namespace Ovyn
