/*
 * Checks the line and plane helpers with hand-made points whose results can be worked out on
 * paper, and then the world bounds of a projector, which fix where its box lies relative to its
 * position.
 */
#include "game/decals/utilities/GeometryUtilities.h"

#include "game/decals/DecalTesting.h"
#include "game/decals/utilities/Extensions.h"

namespace Ovyn::DecalProjection::GeometryUtilities {
namespace {

TEST(GeometryUtilities, SegmentsMeetOverlapOrMiss) {
    const Segment base{{0, 0, 0}, {2, 0, 0}};
    const struct {
        Segment other;
        std::optional<Vec3> point;
        // Stays false for a miss and for an overlap. Of a shared stretch the expected point is the
        // end nearer the start of the base, so -1 to 3 against 0 to 2 gives 0.
        bool isUnique = false;
    } cases[] = {
        {{{1, -1, 0}, {1, 1, 0}}, Vec3(1, 0, 0), true},
        {{{1, 1, 0}, {1, 2, 0}}, Vec3(1, 0, 0), true},  // only the first is bounded
        {{{1, 0, 0}, {1, 0, 0}}, Vec3(1, 0, 0), true},
        {{{1, 0, 0}, {3, 0, 0}}, Vec3(1, 0, 0)},
        {{{-1, 0, 0}, {3, 0, 0}}, Vec3(0, 0, 0)},
        {{{3, 0, 0}, {4, 0, 0}}, std::nullopt},
        {{{1, 1, 0}, {3, 1, 0}}, std::nullopt},
        {{{1, -1, 1}, {1, 1, 1}}, std::nullopt},
    };
    for (const auto& [other, point, isUnique] : cases) {
        const auto found = LineIntersection(base, other);
        EXPECT_EQ(found ? std::optional(found->Point) : std::nullopt, point);
        EXPECT_EQ(found && found->IsUnique, isUnique);
    }
}

TEST(GeometryUtilities, ADartIsNotConvexAndADiagonalHasAFactor) {
    EXPECT_TRUE(IsQuadrangleConvex({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}));
    // The second corner (1, 1) lies inside the triangle of the other three, which makes the dart.
    EXPECT_FALSE(IsQuadrangleConvex({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {1, 2, 0}));
    EXPECT_EQ(FactorOfPointOnLine({0.5f, 0.5f, 0}, {{0, 0, 0}, {1, 1, 0}}), 0.5f);
    // The normal has length two, yet the mirrored point must not scale with it.
    EXPECT_EQ(Vector3Extension::MirrorAtPlane({1, 2, 3}, {0, 2, 0}), Vec3(1, -2, 3));
}

TEST(GeometryUtilities, AProjectorHangsBelowItsPosition) {
    const Bounds bounds = DecalProjector({}, {}, {2, 4, 2}, 90, 0, 0, 0).WorldBounds();
    EXPECT_EQ(bounds.Min, Vec3(-1, -4, -1));
    EXPECT_EQ(bounds.Max, Vec3(1, 0, 1));
}

}  // namespace
}  // namespace Ovyn::DecalProjection::GeometryUtilities
