#pragma once

#include "bake/frame/Job.h"

namespace Ovyn::Bake {

/// The template `Cars/Bodies/<id>`, with its model and its collision hull.
void BakeCar(const Recipe& recipe, Job& job);

/// A model of fittings alone.
Model BuildProp(const Recipe& recipe, Job& job);
/// The same as the model `<name>`.
void BakeProp(const Recipe& recipe, Job& job);

}  // namespace Ovyn::Bake
