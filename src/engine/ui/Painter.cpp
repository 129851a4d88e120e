/*
 * Builds boxes, borders and arcs from contours, lines of points at an inset from the edge with an
 * opacity each, and joins neighbours with strips of triangles. `Begin` comes before a widget's
 * shapes, because each vertex takes its transform, lift and opacity from the stored state and the
 * pixel size sets the width of the soft edges. Shapes share `vertices` and `indices` and number
 * their points from 0, so each must end in `Flush`, which hands both lists to the batch and
 * empties them. Letters go to the batch directly.
 */
#include "engine/ui/Painter.h"

#include "engine/ui/GlyphAtlas.h"

namespace Ovyn {
namespace {

constexpr float kArcStep = 5;  // degrees

/// Enough that no chord strays a quarter of a pixel from the curve.
int CornerSegments(float radiusInPixels) {
    // A radius of 16 pixels gives 4 * 1.3 = 5.2, so 5 segments for the corner, whose chords stray
    // about 0.2 pixels.
    return Clamp(RoundToInt(std::sqrt(radiusInPixels) * 1.3f), 1, 24);
}

// 0 points up and 90 to the right, with y growing upward.
Vec2 ClockDirection(float degrees) {
    return {std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)};
}

}  // namespace

void Painter::Begin(const PaintState& widgetState, float pixel) {
    state = widgetState;
    halfPixel = pixel / 2;
}

void Painter::Quad(const Rect& rect, const Rect& region, const Brush& brush) {
    if (IsInvisible(brush)) return;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        vertices.push_back(Vertex(rect.Min() + rect.Size() * corner, 1, brush));
        // Replaces the coordinates that `Vertex` took from the brush; the colour still follows the
        // brush's gradient.
        vertices.back().UV = region.Min() + region.Size() * corner;
    }
    indices = {0, 1, 2, 0, 2, 3};
    Flush(brush);
}

void Painter::Box(const Rect& rect, float radius, const Brush& brush) {
    if (radius > 0) {
        // Insets count inward, so opacity falls from 1 half a pixel inside the edge to 0 half a
        // pixel outside it.
        RoundedBands(rect, radius, {{halfPixel, 1}, {-halfPixel, 0}}, true, brush);
    } else {
        RoundedBands(rect, 0, {{0, 1}}, true, brush);
    }
}

void Painter::SoftBox(const Rect& rect, float radius, float softness, const Color& color) {
    const std::initializer_list<Contour> falloff = {
        {softness, 1}, {softness / 2, 0.85f}, {-softness / 2, 0.15f}, {-softness, 0}};
    RoundedBands(rect, std::max(radius, softness), falloff, true, color);
}

void Painter::Border(const Rect& rect, float radius, float width, const Color& color) {
    // A line thinner than a pixel is drawn one pixel wide, and fainter.
    const float drawn = std::max(width, 2 * halfPixel);
    // With pixels of size 1, a width of 0.25 is drawn 1 wide at opacity 0.25. The two middle
    // contours then coincide, and the line consists of its two fades.
    const float alpha = width / drawn;
    RoundedBands(rect, radius,
                 {{drawn + halfPixel, 0}, {drawn - halfPixel, alpha}, {halfPixel, alpha}, {-halfPixel, 0}}, false,
                 color);
}

void Painter::Arc(const Rect& rect, float start, float sweep, float width, const Brush& brush) {
    if (IsInvisible(brush) || sweep == 0) return;
    const Vec2 radii = rect.Size() / 2.0f;
    // For a sector the depth passes the larger radius by half a pixel, so both inner contours are
    // clamped to the centre and the shape is filled up to it.
    const float depth = width > 0 ? width : std::max(radii.x, radii.y) + halfPixel;
    const Contour contours[] = {{depth + halfPixel, 0}, {depth - halfPixel, 1}, {halfPixel, 1}, {-halfPixel, 0}};
    // A sweep of 90 takes 18 steps and 19 points. A sweep of 0 has to return earlier, as it would
    // divide by zero steps.
    const int steps = static_cast<int>(std::ceil(std::abs(sweep) / kArcStep));
    for (const auto [inset, alpha] : contours) {
        for (int step = 0; step <= steps; ++step) {
            const Vec2 direction = ClockDirection(start + sweep * static_cast<float>(step) / static_cast<float>(steps));
            vertices.push_back(Vertex(rect.Center() + direction * glm::max(radii - inset, Vec2(0)), alpha, brush));
        }
    }
    JoinContours(std::size(contours), steps + 1);
    Flush(brush);
}

void Painter::Letter(const Glyph& glyph, Vec2 pen, Vec2 em, const Color& color) {
    if (IsInvisible(color)) return;
    const GlyphAtlas::Entry& entry = atlas.Find(glyph);
    if (entry.Quad.width <= 0) return;
    const auto corner = [&](float x, float y) {
        FlatVertex vertex = Vertex(pen + (entry.Quad.Min() + entry.Quad.Size() * Vec2(x, y)) * em, 1, color);
        vertex.UV = entry.Region.Min() + entry.Region.Size() * Vec2(x, y);
        return vertex;
    };
    batch.AddQuad({.Texture = atlas.Picture(), .Clip = state.Clip, .DistanceField = true},
                  {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

/// Strips between contours that go outward; with `solid`, the innermost one is filled.
void Painter::RoundedBands(const Rect& rect, float radius, std::initializer_list<Contour> contours, bool solid,
                           const Brush& brush) {
    if (IsInvisible(brush)) return;
    const Vec2 half = rect.Size() / 2.0f;
    radius = std::min({radius, half.x, half.y});
    const int segments = radius > 0 ? CornerSegments(radius / (2 * halfPixel)) : 0;
    const float step = RatioOrZero(90, static_cast<float>(segments));
    constexpr Vec2 kCorners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

    for (const auto [inset, alpha] : contours) {
        // Radius 10 with inset 2 gives a curve of 8 around the same corner centre, which keeps
        // contours parallel. Once the inset passes the radius, the curve is 0 and the corner is
        // sharp.
        const float curve = radius > 0 ? std::max(radius - inset, 0.0f) : 0;
        const Vec2 reach = glm::max(half - inset - curve, Vec2(0));
        const size_t first = vertices.size();
        for (int corner = 0; corner < 4; ++corner) {
            for (int i = 0; i <= segments; ++i) {
                const Vec2 direction =
                    ClockDirection(90.0f * static_cast<float>(corner) + step * static_cast<float>(i));
                vertices.push_back(Vertex(rect.Center() + kCorners[corner] * reach + direction * curve, alpha, brush));
            }
        }
        vertices.push_back(vertices[first]);
    }

    const int points = 4 * (segments + 1) + 1;
    // A fan over the first contour, which must therefore be the innermost. It leaves out the last
    // point, a repeat of the first that closes the ring: a square has 5 points and gets 2
    // triangles.
    for (int i = 1; solid && i + 2 < points; ++i) indices.insert(indices.end(), {0, i, i + 1});
    JoinContours(static_cast<int>(contours.size()), points);
    Flush(brush);
}

// Every contour must have `points` vertices in the same order, so that a point's neighbour on the
// next contour lies `points` further on.
void Painter::JoinContours(int contours, int points) {
    for (int contour = 0; contour + 1 < contours; ++contour) {
        for (int inner = contour * points; inner + 1 < (contour + 1) * points; ++inner) {
            const int outer = inner + points;
            indices.insert(indices.end(), {inner, outer, outer + 1, inner, outer + 1, inner + 1});
        }
    }
}

FlatVertex Painter::Vertex(Vec2 point, float alpha, const Brush& brush) const {
    // A plain colour keeps the unit `Area`, so `within` can fall outside 0 to 1, which is harmless
    // as both ends are the same colour. The lower bound prevents division by zero.
    const Vec2 within = (point - brush.Area.Min()) / glm::max(brush.Area.Size(), Vec2(1e-3f));
    Color color = Lerp(brush.Start, brush.End, brush.Horizontal ? within.x : 1 - within.y);
    color =
        Lerp(color, state.Lift > 0 ? kWhite : kBlack, std::abs(state.Lift)).WithAlpha(color.a * alpha * state.Alpha);
    return {MultiplyPoint(state.Transform, Vec3(point, 0)), brush.Region.Min() + brush.Region.Size() * within, color};
}

bool Painter::IsInvisible(const Brush& brush) const {
    return std::max(brush.Start.a, brush.End.a) * state.Alpha <= 0;
}

void Painter::Flush(const Brush& brush) {
    batch.Add({.Texture = brush.Texture, .Clip = state.Clip}, vertices, indices);
    vertices.clear();
    indices.clear();
}

}  // namespace Ovyn
