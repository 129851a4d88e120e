#pragma once

#include "bake/places/Placement.h"

namespace Ovyn::Bake {

/// An object with a numbered child at each copy of a placement: spawn points, waypoints, a starting grid.
///
/// "name" names the children, and "each" is what they carry. "object" is what their parent carries; a list in it with
/// one entry that holds a "#" gets an entry for each child, with the child's name in place of the "#".
Json BuildMarkers(const Recipe& recipe, const Routes& routes, Site& site);

}  // namespace Ovyn::Bake
