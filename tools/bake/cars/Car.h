#pragma once

#include "bake/frame/Job.h"

namespace Ovyn::Bake {

/// The template `Cars/Bodies/<id>`, with its model and its collision hull.
void BakeCar(const Recipe& recipe, Job& job);

/// The model `<name>`, made of fittings alone.
void BakeProp(const Recipe& recipe, Job& job);

}  // namespace Ovyn::Bake
