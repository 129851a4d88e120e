#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Json.h"

namespace Ovyn {

/// Distances from the four sides of a rectangle.
/// In content: one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    static Insets All(float distance) { return {distance, distance, distance, distance}; }
    static Insets FromJson(const Json& json);
    Json ToJson() const { return Json::Array{Left, Top, Right, Bottom}; }

    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
    Insets Mirrored() const { return {Right, Top, Left, Bottom}; }
    /// What is left of `rect`, which is never less than nothing.
    Rect Shrink(const Rect& rect) const;
};

}  // namespace Ovyn
