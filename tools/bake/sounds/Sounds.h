#pragma once

#include "bake/frame/Job.h"

namespace Ovyn::Bake {

/// Makes a clip of each of the recipe's "sounds", and the four loops of each of its "engines".
void BakeSounds(const Recipe& recipe, Job& job);

}  // namespace Ovyn::Bake
