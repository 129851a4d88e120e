#include "bake/Kinds.h"

#include "bake/pictures/Atlas.h"

namespace Ovyn::Bake {

std::span<const RecipeKind> GameRecipeKinds() {
    static const RecipeKind kinds[] = {
        {"atlas", BakeAtlas, {"pictures"}},
    };
    return kinds;
}

}  // namespace Ovyn::Bake
