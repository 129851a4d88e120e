#pragma once

#include "bake/kit/Shape.h"

namespace Ovyn::Bake {

/// Drops the vertices whose loss moves the surface and its borders by less than `tolerance` metres.
void Simplify(Shape& shape, float tolerance);

}  // namespace Ovyn::Bake
