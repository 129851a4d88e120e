/*
 * Paints a small texture by asking `colorAt` for each pixel and wraps it in a sprite that shows
 * all but its border.
 */
#include "game/widgets/colors/Swatch.h"

namespace Ovyn::External::ColorPickers {

std::shared_ptr<Sprite> PaintSwatch(int width, int height, const std::function<Color(Vec2 place)>& colorAt) {
    const Vec2 size(width, height);
    Bitmap pixels = Bitmap::Blank(width, height);
    for (int y = 0; y < height; ++y) {
        // Dividing by size - 1 puts the last of 100 pixels at 99 / 99 = 1, and the inner max keeps
        // a side of one pixel from dividing by zero. Rows are written bottom up.
        for (int x = 0; x < width; ++x)
            pixels.Set(x, height - 1 - y, colorAt(Vec2(x, y) / glm::max(size - 1.0f, 1.0f)));
    }
    auto sprite = Sprite::Whole(std::make_shared<Texture>(std::move(pixels), false));
    // The outermost pixels are left out, or filtering would mix opposite edges.
    const Vec2 margin = glm::min(1.0f / size, 0.5f);
    // A side of one pixel has a margin of 0.5, so its region shrinks to the pixel's centre.
    sprite->Region = Rect::Between(margin, 1.0f - margin);
    return sprite;
}

}  // namespace Ovyn::External::ColorPickers
