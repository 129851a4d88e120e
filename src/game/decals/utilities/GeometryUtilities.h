#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Ovyn::DecalProjection::GeometryUtilities {

inline constexpr float c_Epsilon = 1e-10f;

struct Segment {
    Vec3 Start;
    Vec3 End;

    Vec3 Span() const { return End - Start; }
};

struct Intersection {
    Vec3 Point;
    bool IsUnique = true;  ///< False where the segments overlap.
};

/// Zero for a triangle without area.
Vec3 TriangleNormal(const Vec3& a, const Vec3& b, const Vec3& c);
/// Where the lines cross, only `first` is bounded: the point may lie beyond the ends of `second`.
std::optional<Intersection> LineIntersection(const Segment& first, const Segment& second);
bool IsQuadrangleConvex(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
bool IsPointOnLine(const Vec3& point, const Segment& line);
/// 0 at the start and 1 at the end, measured along the axis on which the line is longest.
float FactorOfPointOnLine(const Vec3& point, const Segment& line);
bool AreLinesParallel(const Segment& first, const Segment& second);

}  // namespace Ovyn::DecalProjection::GeometryUtilities
