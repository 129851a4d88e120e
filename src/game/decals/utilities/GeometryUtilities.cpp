/*
 * Computes normals, crossings and positions for segments in 3D, with tolerances for rounding.
 * LineIntersection first tests that both lines share a plane, then solves for the crossing, and
 * leaves parallel lines and segments shrunk to a point to the private helpers. IsQuadrangleConvex
 * calls it twice because one call bounds only its first segment. Nothing here keeps state.
 */
#include "game/decals/utilities/GeometryUtilities.h"

#include "game/decals/utilities/Extensions.h"

namespace Ovyn::DecalProjection::GeometryUtilities {
namespace {

bool IsWithinEnds(float factor) {
    return factor >= 0 && factor <= 1;
}

bool IsPoint(const Segment& segment) {
    return Vector3Extension::Approximately(segment.Span(), Vec3(0));
}

bool IsInLine(const Vec3& point, const Segment& line) {
    // The cross product's length is twice the area of the triangle that the point forms with the
    // line's ends, which is zero when all three are in line.
    return LengthSquared(Cross(point - line.Start, point - line.End)) < c_Epsilon;
}

std::optional<Intersection> Touch(const Vec3& point, const Segment& line) {
    return IsPointOnLine(point, line) ? std::optional(Intersection{point}) : std::nullopt;
}

std::optional<Intersection> Overlap(const Segment& first, const Segment& second) {
    // Testing one end is enough, as LineIntersection calls this only for parallel segments.
    if (!IsInLine(second.Start, first)) return std::nullopt;
    const float start = FactorOfPointOnLine(second.Start, first);
    const float end = FactorOfPointOnLine(second.End, first);
    if (IsWithinEnds(start)) return Intersection{second.Start, false};
    if (IsWithinEnds(end)) return Intersection{second.End, false};
    // Neither end of `second` lies in `first`, so they overlap only if `second` covers it whole.
    // With `first` from 0 to 4 and `second` from 6 to -2, the factors are 1.5 and -0.5, and the
    // start of `first` is returned.
    if ((start < 0) != (end < 0)) return Intersection{first.Start, false};
    return std::nullopt;
}

}  // namespace

Vec3 TriangleNormal(const Vec3& a, const Vec3& b, const Vec3& c) {
    return Normalized(Cross(Normalized(b - a), Normalized(c - b)));
}

std::optional<Intersection> LineIntersection(const Segment& first, const Segment& second) {
    const Vec3 between = second.Start - first.Start;
    const Vec3 normal = Cross(first.Span(), second.Span());
    if (!Approximately(Dot(between, normal), 0)) return std::nullopt;

    if (!Approximately(LengthSquared(normal), 0)) {
        // For (0,0,0)-(4,0,0) and (1,-1,0)-(1,1,0) the normal is (0,0,8), so the factor is 16 / 64
        // = 0.25 and the point (1,0,0).
        const float factor = Dot(Cross(between, second.Span()), normal) / LengthSquared(normal);
        if (!IsWithinEnds(factor)) return std::nullopt;
        return Intersection{first.Start + factor * first.Span()};
    }
    if (IsPoint(first)) return Touch(first.Start, second);
    if (IsPoint(second)) return Touch(second.Start, first);
    return Overlap(first, second);
}

bool IsQuadrangleConvex(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    return LineIntersection({a, c}, {b, d}) && LineIntersection({b, d}, {a, c});
}

bool IsPointOnLine(const Vec3& point, const Segment& line) {
    // The vectors from the two ends to the point oppose each other only between the ends; at an
    // end the product is 0, which counts as on the line.
    return IsInLine(point, line) && Dot(point - line.Start, point - line.End) <= 0;
}

float FactorOfPointOnLine(const Vec3& point, const Segment& line) {
    const Vec3 reach = glm::abs(line.Span());
    const int axis = reach.x > reach.y && reach.x > reach.z ? 0 : reach.y > reach.z ? 1 : 2;
    return RatioOrZero(point[axis] - line.Start[axis], line.Span()[axis]);
}

bool AreLinesParallel(const Segment& first, const Segment& second) {
    // The absolute value lets lines that run in opposite directions count as parallel.
    return Approximately(std::abs(Dot(Normalized(first.Span()), Normalized(second.Span()))), 1);
}

}  // namespace Ovyn::DecalProjection::GeometryUtilities
