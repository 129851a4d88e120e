#pragma once

#include <vector>

#include "bake/kit/Dice.h"
#include "bake/sounds/SoundRecipe.h"

namespace Ovyn::Bake {

/// One unfiltered note of `layer`, `pitch` times as high as written. An endless note has no envelope and ends on a
/// whole cycle, so that it can follow itself.
std::vector<float> PlayVoice(const SoundLayer& layer, float pitch, std::size_t length, bool isEndless, Dice& dice);

}  // namespace Ovyn::Bake
