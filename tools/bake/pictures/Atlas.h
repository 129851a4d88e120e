#pragma once

#include "bake/frame/Job.h"

namespace Ovyn::Bake {

/// Lays the white shapes of the SVG files `<prefix>0`, `<prefix>1` and so on into one image, row by row from the top
/// left.
void BakeAtlas(const Recipe& recipe, Job& job);

}  // namespace Ovyn::Bake
