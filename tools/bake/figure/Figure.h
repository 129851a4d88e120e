#pragma once

#include "bake/frame/Job.h"

namespace Ovyn::Bake {

/// A skinned figure, standing with its arms down, and its clips. Joints, pieces and keys are written for the right
/// side; the left side mirrors them.
Model BuildFigure(const Recipe& recipe, Job& job);

/// The model `<name>`.
void BakeFigure(const Recipe& recipe, Job& job);

}  // namespace Ovyn::Bake
