#pragma once

#include "bake/cars/BodyLines.h"
#include "bake/cars/Shell.h"

namespace Ovyn::Bake {

enum class Detail {
    Fine,    ///< seen in the garage
    Light,   ///< traffic
    Coarse,  ///< any car from afar
};

// Columns of the deck, which runs from the belt line over the side windows and the roof to the centre line. Over hood
// and trunk the same columns lie flat.
constexpr int kBeltColumn = 0;
constexpr int kGlassFootColumn = 1;
constexpr int kGlassHeadColumn = 4;
constexpr int kRoofEdgeColumn = 7;
constexpr int kCentreColumn = 12;

/// The bare, painted right half of a body: a deck, and a wall that hangs from its edge all round.
Shell LoftBody(const BodyLines& lines, Detail detail);

}  // namespace Ovyn::Bake
