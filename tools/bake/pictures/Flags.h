#pragma once

#include "bake/frame/Job.h"

namespace Ovyn::Bake {

/// Small copies of the system's country flags, each named by its code in capitals.
void BakeFlags(const Recipe& recipe, Job& job);

}  // namespace Ovyn::Bake
