#pragma once

#include "bake/frame/Baker.h"

namespace Ovyn::Bake {

/// Every kind of recipe that the game's content uses.
std::span<const RecipeKind> GameRecipeKinds();

}  // namespace Ovyn::Bake
