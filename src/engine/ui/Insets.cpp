/*
 * Reads insets from content and takes them off rectangles.
 */
#include "engine/ui/Insets.h"

namespace Ovyn {

Insets Insets::FromJson(const Json& json) {
    if (json.IsNumber()) return All(json.AsFloat());
    const auto at = [&](std::size_t index) { return json[index].AsFloat(); };
    // [8, 4] puts 8 on the left and right, 4 at the top and bottom.
    if (json.Size() == 2) return {at(0), at(1), at(0), at(1)};
    if (json.Size() == 4) return {at(0), at(1), at(2), at(3)};
    throw JsonError("expected one, two or four numbers");
}

Rect Insets::Shrink(const Rect& rect) const {
    // Insets larger than the rectangle leave a size of 0, though the corner still moves.
    const Vec2 size = glm::max(rect.Size() - Total(), Vec2(0));
    return {rect.x + Left, rect.y + Bottom, size.x, size.y};
}

}  // namespace Ovyn
