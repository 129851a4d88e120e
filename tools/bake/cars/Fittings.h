#pragma once

#include "bake/cars/BodyLoft.h"
#include "bake/cars/Bodywork.h"

namespace Ovyn::Bake {

/// Adds a recipe's free-standing pieces, by name: wings, bars, tanks, a whole trailer. Each has a "look" and is one of
///
///     "box": [x, y, z], with "round" edges or without
///     "tube": [[x, y, z], ...] and "radius"
///     "lathe": [[radius, y], ...]
///     "profile": [[z, y], ...], drawn out to "width"; "bend": [z, y] moves its ends
///
/// It may be turned ("turn"), moved ("at"), repeated ("count" with "step", or round y without) and "paired" with its
/// mirror image.
void AddFittings(const Recipe& fittings, Detail detail, Bodywork& bodywork);

}  // namespace Ovyn::Bake
