#pragma once

#include "bake/frame/Job.h"

namespace Ovyn::Bake {

/// The garage's picture of one car, `images/<name>`, and one more for each of its skins.
void BakeCarPreview(const Recipe& recipe, Job& job);

/// Cars in front of a drawn backdrop, as `images/<name>`.
void BakePoster(const Recipe& recipe, Job& job);

}  // namespace Ovyn::Bake
