#pragma once

#include <functional>

#include "bake/kit/Shape.h"
#include "bake/places/Route.h"

namespace Ovyn::Bake {

/// A figure that takes its form from a route.
using RouteFigure = std::function<Shape(const Route&)>;

/// A part's figure of these kinds, or none:
/// - "sweep": a cross-section of [x, y, brightness?] points drawn along the route, as for roads, lines and walls.
///   It faces up where it runs to the right, and left where it climbs.
/// - "fill": the inside of a convex, clockwise route at this height.
/// - "ridge": a range of mountains.
RouteFigure ReadRouteFigure(const Recipe& part);

}  // namespace Ovyn::Bake
