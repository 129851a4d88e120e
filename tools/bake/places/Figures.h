#pragma once

#include "bake/frame/Recipe.h"
#include "bake/kit/Shape.h"

namespace Ovyn::Bake {

/// The "box", "panel", "prism", "lathe", "tube" or "fronds" of a part; empty when it has none. Figures stand on their
/// origin and face -z. Their texture coordinates are metres, so that a material's picture has one size everywhere.
Shape ReadFigure(const Recipe& part);

}  // namespace Ovyn::Bake
