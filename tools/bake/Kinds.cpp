/*
 * Ties each recipe kind's name to the function that bakes it and to a list of names such as cars
 * or pictures, in one table.
 */
#include "bake/Kinds.h"

#include "bake/cars/Car.h"
#include "bake/cars/Portraits.h"
#include "bake/cars/Wheels.h"
#include "bake/figure/Figure.h"
#include "bake/pictures/Atlas.h"
#include "bake/pictures/Flags.h"
#include "bake/places/Place.h"
#include "bake/sounds/Sounds.h"

namespace Ovyn::Bake {

std::span<const RecipeKind> GameRecipeKinds() {
    // Static storage keeps the table alive after the return; the span only points at it.
    static const RecipeKind kinds[] = {
        {"atlas", BakeAtlas, {"pictures"}},
        {"car", BakeCar, {"cars"}},
        {"carPreview", BakeCarPreview, {"cars", "pictures"}},
        {"figure", BakeFigure, {"figure"}},
        {"poster", BakePoster, {"cars", "pictures"}},
        {"prop", BakeProp, {"cars"}},
        {"rim", BakeRim, {"cars"}},
        {"tire", BakeTire, {"cars"}},
        {"flags", BakeFlags, {"pictures"}},
        {"place", BakePlace, {"places", "pictures"}},
        {"props", BakeProps, {"places"}},
        {"sounds", BakeSounds, {"sounds"}},
    };
    return kinds;
}

}  // namespace Ovyn::Bake
