#pragma once

#include "bake/frame/Job.h"

namespace Ovyn::Bake {

/// A picture of a place in its own materials, with sun, shadows and haze: {"eye", "target", "sun": [pitch, yaw]}.
Picture PhotographPlace(const Recipe& recipe, const Surfaces& surfaces, Job& job);

}  // namespace Ovyn::Bake
