/*
 * Value types for flat and spatial tests, built on the vector helpers. A Rect works from a corner
 * and a size, while a Bounds keeps two corners and grows by Include from an inverted, empty state.
 * Its queries treat that state specially, so a box can be collected from points without a
 * first-point case.
 */
#pragma once

#include "engine/core/Math.h"

namespace Ovyn {

/// A rectangle by its bottom left corner. In content: [x, y, width, height].
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(const Vec2& min, const Vec2& max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() / 2.0f; }
    // The left and bottom edges count, the right and top ones don't: a rect of 10 by 10 at the
    // origin holds (0, 0) but not (10, 10), so neighbours sharing an edge don't both claim a
    // point.
    bool Contains(const Vec2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; it starts empty.
struct Bounds {
    // Infinities the wrong way round let the first Include set both corners, as min(infinity, p)
    // is p.
    Vec3 Min{kInfinity};
    Vec3 Max{-kInfinity};

    static Bounds Around(const Vec3& center, const Vec3& size) { return {center - size / 2.0f, center + size / 2.0f}; }
    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3() : (Min + Max) / 2.0f; }
    Vec3 Size() const { return IsEmpty() ? Vec3() : Max - Min; }
    Vec3 Extents() const { return Size() / 2.0f; }
    Vec3 ClosestPoint(const Vec3& point) const { return glm::min(glm::max(point, Min), Max); }
    bool Contains(const Vec3& point) const { return ClosestPoint(point) == point; }

    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(Min, other.Max)) && glm::all(glm::lessThanEqual(other.Min, Max));
    }

    void Include(const Vec3& point) { Include(Bounds{point, point}); }

    void Include(const Bounds& other) {
        Min = glm::min(Min, other.Min);
        Max = glm::max(Max, other.Max);
    }

    /// The box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        // Center and Size answer zero for an empty box, so without this test it would become a
        // point at the matrix's translation.
        if (IsEmpty()) return {};
        // Absolute axes add up what each side contributes whatever its sign: a 2 by 2 square
        // turned 45 degrees about z becomes about 2.83 wide.
        const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        return Around(MultiplyPoint(matrix, Center()), reach * Size());
    }
};

struct Ray {
    Vec3 Origin;
    Vec3 Direction = kForward;  // of unit length

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

/// The points p with Dot(Normal, p) + Offset = 0.
struct Plane {
    Vec3 Normal = kUp;
    float Offset = 0;

    static Plane Through(const Vec3& point, const Vec3& normal) { return {normal, -Dot(normal, point)}; }
    // A true distance only for a unit Normal. Through((0, 3, 0), kUp) has Offset -3, so (0, 5, 0)
    // gives 2.
    float SignedDistance(const Vec3& point) const { return Dot(Normal, point) + Offset; }
};

}  // namespace Ovyn
