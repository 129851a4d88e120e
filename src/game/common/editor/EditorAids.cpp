/*
 * Draws arrows as debug lines and makes tinted copies of textures. Both arrow functions build an
 * ArrowHead, whose constructor works out the geometry once, then draw the shaft and choose which
 * of its rays to show. The tinting stands apart from this and writes to a fresh bitmap, so the
 * source texture is left as it was.
 */
#include "game/common/editor/EditorAids.h"

#include "engine/render/DebugLines.h"
#include "engine/render/Texture.h"

namespace Ovyn {
namespace {

/// Four rays from one point.
struct ArrowHead {
    // `point` is a position; the other four are offsets from it.
    Vec3 point, up, down, right, left;

    ArrowHead(const Vec3& a, const Vec3& b, float angle, float distance, float length) : point(a + (b - a) * distance) {
        const Quat along = LookRotation(b - a);
        // The -1 on the z axis turns each ray back towards `a`. At 30 degrees the spread is 0.5,
        // so a ray is about 1.12 times `length`.
        const float spread = std::sin(angle * kDegToRad);
        up = along * Vec3(0, spread, -1) * length;
        down = along * Vec3(0, -spread, -1) * length;
        right = along * Vec3(spread, 0, -1) * length;
        left = along * Vec3(-spread, 0, -1) * length;
    }

    void DrawRays(std::initializer_list<Vec3> rays) const {
        for (const Vec3& ray : rays) DebugLines::Ray(point, ray);
    }

    void DrawRim() const {
        // Listed in order around the rim, so that joining neighbours never crosses the head; the
        // modulo closes it from left to up.
        const Vec3 tips[] = {up, right, down, left};
        for (int i = 0; i < 4; ++i) DebugLines::Line(point + tips[i], point + tips[(i + 1) % 4]);
    }
};

}  // namespace

std::shared_ptr<Texture> EditorTools::EditorExtensionMethods::SetColor(const Texture& texture, const Color& color) {
    Bitmap tinted = Bitmap::Blank(texture.Width(), texture.Height());
    for (int y = 0; y < tinted.Height; ++y) {
        for (int x = 0; x < tinted.Width; ++x) tinted.Set(x, y, texture.Pixels().At(x, y) * color);
    }
    return std::make_shared<Texture>(std::move(tinted));
}

void GizmosUtil::DrawArrow(const Vec3& a, const Vec3& b, float arrowheadAngle, float arrowheadDistance,
                           float arrowheadLength, bool drawFlat) {
    const ArrowHead head(a, b, arrowheadAngle, arrowheadDistance, arrowheadLength);
    DebugLines::Line(a, b);
    if (!drawFlat) head.DrawRays({head.up, head.down});
    head.DrawRays({head.right, head.left});
}

void GizmosUtil::DrawArrow3d(const Vec3& a, const Vec3& b, float arrowHeadAngle, float arrowHeadDistance,
                             float arrowHeadLength, float fillSteps) {
    const ArrowHead head(a, b, arrowHeadAngle, arrowHeadDistance, arrowHeadLength);
    DebugLines::Line(a, b);
    head.DrawRays({head.up, head.down, head.right, head.left});
    for (int step = 0; static_cast<float>(step) < fillSteps; ++step) {
        // Runs from 0 to just below 1: four steps give 0, 0.25, 0.5 and 0.75. With zero steps the
        // loop, and so the division, is skipped.
        const float t = static_cast<float>(step) / fillSteps;
        head.DrawRays({Lerp(head.up, head.right, t), Lerp(head.up, head.left, t), Lerp(head.down, head.left, t),
                       Lerp(head.down, head.right, t)});
    }
    head.DrawRim();
}

}  // namespace Ovyn
