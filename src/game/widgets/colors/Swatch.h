#pragma once

#include <functional>
#include <memory>

#include "engine/render/Sprite.h"

namespace Ovyn::External::ColorPickers {

/// A sprite of that many pixels, coloured by their place: (0, 0) is the bottom left pixel and (1, 1) the top right.
std::shared_ptr<Sprite> PaintSwatch(int width, int height, const std::function<Color(Vec2 place)>& colorAt);

}  // namespace Ovyn::External::ColorPickers
