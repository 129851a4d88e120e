#pragma once

#include "bake/cars/BodyLoft.h"
#include "bake/frame/Job.h"

/// Wheels turn about x, which points out of the car. A rim or tyre is made 1 across its rim seat and 0.315 wide, and
/// the game scales it to size.
namespace Ovyn::Bake {

/// The template `<name>`: a rim, on its root.
void BakeRim(const Recipe& recipe, Job& job);
/// The template `<name>`: a tyre, on its child "Side".
void BakeTire(const Recipe& recipe, Job& job);

/// As the game scales it: by 1.2 times the rim's diameter.
Shape BrakeDisk();
/// Rim and tyre at their true size, for a car that has no wheel generator. `wheels` is that section of its recipe.
Surfaces WholeWheel(const Recipe& wheels, Job& job, Detail detail);

}  // namespace Ovyn::Bake
