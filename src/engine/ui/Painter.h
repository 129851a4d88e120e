#pragma once

#include <initializer_list>

#include "engine/render/FlatBatch.h"
#include "engine/text/Font.h"

namespace Ovyn {

class GlyphAtlas;

/// What a shape is filled with. The gradient and the texture's region are spread over `Area`.
struct Brush {
    Brush(const Color& color) : Start(color), End(color) {}

    Color Start;  ///< At the top, or the left.
    Color End;
    bool Horizontal = false;
    std::shared_ptr<const Ovyn::Texture> Texture;
    Rect Region{0, 0, 1, 1};
    Rect Area{0, 0, 1, 1};
};

/// What a widget inherits from the objects above it for drawing.
struct PaintState {
    Mat4 Transform{1};  ///< From the widget's space to the batch's.
    float Alpha = 1;
    float Lift = 0;  ///< How far colours are mixed toward white, or toward black when negative.
    std::optional<Rect> Clip;
};

/// Turns shapes and letters into triangles. Curved edges fade out over one pixel, so they need no multisampling.
class Painter {
public:
    Painter(FlatBatch& batch, GlyphAtlas& atlas) : batch(batch), atlas(atlas) {}

    /// `pixel` is the size of one pixel in the widget's units.
    void Begin(const PaintState& widgetState, float pixel);

    void Quad(const Rect& rect, const Rect& region, const Brush& brush);
    void Box(const Rect& rect, float radius, const Brush& brush);
    /// A box that fades out over `softness` on both sides of its edge.
    void SoftBox(const Rect& rect, float radius, float softness, const Color& color);
    /// A line inside the edge.
    void Border(const Rect& rect, float radius, float width, const Color& color);
    /// A part of the ellipse in `rect`, in degrees clockwise from the top: a ring of that width, or with 0 a sector.
    void Arc(const Rect& rect, float start, float sweep, float width, const Brush& brush);
    void Letter(const Glyph& glyph, Vec2 pen, Vec2 em, const Color& color);

private:
    /// A line that runs parallel to a shape's edge.
    struct Contour {
        float inset;
        float alpha;
    };

    void RoundedBands(const Rect& rect, float radius, std::initializer_list<Contour> contours, bool solid,
                      const Brush& brush);
    void JoinContours(int contours, int points);
    FlatVertex Vertex(Vec2 point, float alpha, const Brush& brush) const;
    bool IsInvisible(const Brush& brush) const;
    void Flush(const Brush& brush);

    FlatBatch& batch;
    GlyphAtlas& atlas;
    PaintState state;
    float halfPixel = 0.5f;
    std::vector<FlatVertex> vertices;
    std::vector<int> indices;
};

}  // namespace Ovyn
