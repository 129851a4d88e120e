#pragma once

#include "engine/render/Bitmap.h"

namespace Ovyn {

/// Layers of smooth random hills, each twice as fine as the one before, that join up at the edges.
Bitmap CloudNoise();

}  // namespace Ovyn
