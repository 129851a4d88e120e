#pragma once

#include "bake/frame/Job.h"

namespace Ovyn::Bake {

/// Makes the model `Scenery/<name>`, the template `Layouts/<name>` that puts it at its origin with its markers, the
/// navigation mesh `<name>` and the picture `Maps/<name>`.
void BakePlace(const Recipe& recipe, Job& job);

/// Checks a library of props, and makes the model `Scenery/<prop>` of each that it lists as "loose".
void BakeProps(const Recipe& recipe, Job& job);

}  // namespace Ovyn::Bake
