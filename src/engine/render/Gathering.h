#pragma once

#include "engine/render/Shot.h"

namespace Ovyn {

class Camera;

/// Collects from the enabled lights and renderers what `camera` sees in a picture of that shape.
Shot GatherShot(const Camera& camera, float aspect, bool withShadows);

}  // namespace Ovyn
