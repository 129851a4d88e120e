#pragma once

#include "bake/frame/Job.h"

namespace Ovyn::Bake {

/// The materials that all cars, wheels and their props share.
std::map<std::string, Finish> LoadFinishes(Job& job);

}  // namespace Ovyn::Bake
