#pragma once

#include "bake/cars/BodyLines.h"
#include "bake/cars/Bodywork.h"

namespace Ovyn::Bake {

/// Furnishes what shows through the glass, or where a panel has come off: dashboard, seats, steering wheel, engine.
void AddCabin(const BodyLines& lines, Bodywork& bodywork, ModelNode& car);

/// A dark inner face for the skin, made from the coarse car's paint.
void AddLining(const BodyLines& lines, const Bodywork& coarse, Bodywork& bodywork);

}  // namespace Ovyn::Bake
