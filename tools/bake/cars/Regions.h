#pragma once

#include "bake/cars/BodyLines.h"
#include "bake/cars/Shell.h"

/// Ways to mark out a piece of a shell.
namespace Ovyn::Bake {

using Measure = std::function<float(const ShellPoint&)>;

inline float X(const ShellPoint& point) {
    return point.position.x;
}
inline float Y(const ShellPoint& point) {
    return point.position.y;
}
inline float Z(const ShellPoint& point) {
    return point.position.z;
}

Field AtMost(Measure measure, float limit);
Field AtLeast(Measure measure, float limit);
Region operator+(Region a, const Region& b);

/// A flat drawing of one side of the body, in metres.
struct View {
    std::function<Vec2(const ShellPoint&)> project;
    Region reach;  ///< the part of the shell that it shows

    /// The inside of a convex outline.
    Region Inside(Outline outline) const;
};

/// x is z, y is y.
View SideView(const BodyLines& lines);
/// x is z, y is x.
View TopView(const BodyLines& lines);
/// The wall round the nose, unrolled: x runs from the centre line round the corner (at about 0.75) onto the flank;
/// y is the height on the centre line, and follows sill and belt line from there.
View FrontView(const BodyLines& lines);
/// The same round the tail.
View RearView(const BodyLines& lines);

/// The key "outline" ([x, y] corners, convex; "round" cuts them off) or "disc" ([x, y, radius] or with two radii).
Outline ReadOutline(const Recipe& recipe);

}  // namespace Ovyn::Bake
