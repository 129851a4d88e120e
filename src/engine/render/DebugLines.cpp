/*
 * Collects line segments for the current frame and turns them into quads for a given view. `Line`
 * and `Ribbons` share one list, which empties itself on the first access in a new frame. `Ribbons`
 * refills a single batch, so its result holds only until the next call.
 */
#include "engine/render/DebugLines.h"

#include "engine/render/FlatBatch.h"
#include "engine/render/View.h"
#include "engine/scene/Time.h"

namespace Ovyn::DebugLines {
namespace {

constexpr float kHalfWidth = 0.0015f;  // as a share of the distance

struct Segment {
    Vec3 From;
    Vec3 To;
    Color Tint;
};

std::vector<Segment>& ThisFramesSegments() {
    static std::vector<Segment> segments;
    static int frame = 0;
    if (std::exchange(frame, Time::Frame()) != Time::Frame()) segments.clear();
    return segments;
}

}  // namespace

void Line(const Vec3& from, const Vec3& to, const Color& color) {
    if (IsShown) ThisFramesSegments().push_back({from, to, color});
}

const FlatBatch& Ribbons(const View& view) {
    static FlatBatch batch;
    batch.Clear();
    for (const auto& [from, to, tint] : ThisFramesSegments()) {
        // Square to both the line and the sight line, so the ribbon shows its full width to the
        // eye.
        const Vec3 across = Normalized(Cross(to - from, from - view.Eye)) * kHalfWidth;
        const auto corner = [&](const Vec3& end, float side) {
            // Widening with distance keeps the width on screen even: 10 m away, each side reaches
            // 0.015 m.
            return FlatVertex{end + across * (side * Distance(end, view.Eye)), {}, tint};
        };
        batch.AddQuad({}, {corner(from, -1), corner(from, 1), corner(to, 1), corner(to, -1)});
    }
    return batch;
}

}  // namespace Ovyn::DebugLines
