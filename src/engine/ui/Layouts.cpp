/*
 * Works out the sizes and places of a layout's children, in rows, columns or grids, and the shape
 * of a frame with a fixed ratio. `Arrange` gathers the items, settles their lengths, uses `Bias`
 * to set the block in the room left over and hands offsets to `Place`. Offsets run from the top
 * left corner downwards, and `Place` alone turns them into upward y and mirrors them. The
 * preferred sizes reuse the same helpers without moving a child, so what a parent is told agrees
 * with what `Arrange` does.
 */
#include "engine/ui/Layouts.h"

#include <numeric>

#include "engine/ui/Interface.h"

namespace Ovyn {
namespace {

constexpr float kCellSlack = 0.01f;  // lets cells that were sized to fill the width exactly fit into it

float TotalLength(const std::vector<float>& lengths, float spacing) {
    // Without this, `size() - 1` would wrap around to a huge count of gaps.
    if (lengths.empty()) return 0;
    return std::reduce(lengths.begin(), lengths.end()) + spacing * static_cast<float>(lengths.size() - 1);
}

/// Shares the room that is to spare, or missing, among the items that grow.
void ShareRoom(const std::vector<Frame*>& items, std::vector<float>& lengths, float spare) {
    // By their `Grow`: 90 to spare between items of 1 and 2 adds 30 and 60. A negative `spare`
    // takes away in the same proportion.
    float shares = 0;
    for (const Frame* item : items) shares += item->Grow;
    for (size_t i = 0; i < items.size(); ++i) {
        // An item stops at nothing, and what it could not give is not passed on, so the lengths
        // may still exceed the room.
        lengths[i] = std::max(lengths[i] + spare * RatioOrZero(items[i]->Grow, shares), 0.0f);
    }
}

}  // namespace

void Layout::Describe(Description<Layout>& type) {
    OVYN_FIELDS(type, Padding, Alignment, Mirror);
}

std::vector<Frame*> Layout::Items() const {
    std::vector<Frame*> items;
    items.reserve(Node().ChildCount());
    for (int i = 0; i < Node().ChildCount(); ++i) {
        if (!Node().Child(i).IsActiveSelf()) continue;
        Frame& frame = Frame::Of(Node().Child(i));
        if (!frame.IgnoreLayout) items.push_back(&frame);
    }
    return items;
}

Vec2 Layout::Bias() const {
    const int cell = static_cast<int>(Alignment);
    return Vec2(cell % 3, cell / 3) / 2.0f;
}

void Layout::Place(Frame& item, const Rect& area, Vec2 offset, Vec2 size) const {
    const float fromSide = Padding.Left + offset.x;
    // Mirrored, the left padding counts from the right edge: in an area from 0 to 100, padding 10
    // and an item 20 wide give a left of 70.
    const float left = Mirror && Interface::IsRightToLeft() ? area.Max().x - fromSide - size.x : area.x + fromSide;
    item.PlaceIn({left, area.Max().y - Padding.Top - offset.y - size.y, size.x, size.y});
}

void RowLayout::Describe(Description<RowLayout>& type) {
    type.Base<Layout>();
    OVYN_FIELDS(type, Spacing, Stretch);
}

void RowLayout::Arrange(const Rect& area) const {
    const std::vector<Frame*> items = FilledItems();
    const Vec2 room = Padding.Shrink(area).Size();
    const std::vector<float> widths = Widths(items, room.x);
    // Nothing is to spare once an item has grown into the room, so the alignment then has no
    // effect along the row.
    float x = (room.x - TotalLength(widths, Spacing)) * Bias().x;
    for (size_t i = 0; i < items.size(); ++i) {
        const float height = Stretch ? room.y : items[i]->PreferredHeight(widths[i]);
        Place(*items[i], area, {x, (room.y - height) * Bias().y}, {widths[i], height});
        x += widths[i] + Spacing;
    }
}

float RowLayout::PreferredWidth() const {
    const std::vector<Frame*> items = FilledItems();
    std::vector<float> widths;
    widths.reserve(items.size());
    for (const Frame* item : items) widths.push_back(item->PreferredWidth());
    return TotalLength(widths, Spacing) + Padding.Total().x;
}

float RowLayout::PreferredHeight(float width) const {
    const std::vector<Frame*> items = FilledItems();
    const std::vector<float> widths = Widths(items, width - Padding.Total().x);
    float height = 0;
    for (size_t i = 0; i < items.size(); ++i) height = std::max(height, items[i]->PreferredHeight(widths[i]));
    return height + Padding.Total().y;
}

std::vector<Frame*> RowLayout::FilledItems() const {
    std::vector<Frame*> items = Items();
    // A frame with a set width of 0 stays, since only fitted ones are dropped.
    std::erase_if(items, [](const Frame* item) { return item->FitWidth && item->PreferredWidth() == 0; });
    return items;
}

std::vector<float> RowLayout::Widths(const std::vector<Frame*>& items, float room) const {
    std::vector<float> widths;
    widths.reserve(items.size());
    for (const Frame* item : items) widths.push_back(item->PreferredWidth());
    ShareRoom(items, widths, room - TotalLength(widths, Spacing));

    // Where the row is too short, fitted items give way: their text then shrinks or wraps.
    float missing = TotalLength(widths, Spacing) - room;
    // The first items give way before later ones, down to nothing: fitted widths of 80 and 60 in a
    // room of 100, without spacing, become 40 and 60.
    for (size_t i = 0; i < items.size() && missing > 0; ++i) {
        const float given = items[i]->FitWidth ? std::min(missing, widths[i]) : 0;
        widths[i] -= given;
        missing -= given;
    }
    return widths;
}

void ColumnLayout::Describe(Description<ColumnLayout>& type) {
    type.Base<Layout>();
    OVYN_FIELDS(type, Spacing, Stretch);
}

void ColumnLayout::Arrange(const Rect& area) const {
    const std::vector<Frame*> items = Items();
    const Vec2 room = Padding.Shrink(area).Size();
    std::vector<float> heights;
    heights.reserve(items.size());
    // The height is asked for at the width that the item gets below, because wrapped text is
    // higher in a narrower frame.
    for (const Frame* item : items) heights.push_back(item->PreferredHeight(WidthOf(*item, room.x)));
    ShareRoom(items, heights, room.y - TotalLength(heights, Spacing));

    float y = (room.y - TotalLength(heights, Spacing)) * Bias().y;
    for (size_t i = 0; i < items.size(); ++i) {
        const float width = WidthOf(*items[i], room.x);
        Place(*items[i], area, {(room.x - width) * Bias().x, y}, {width, heights[i]});
        y += heights[i] + Spacing;
    }
}

float ColumnLayout::PreferredWidth() const {
    float width = 0;
    for (const Frame* item : Items()) width = std::max(width, item->PreferredWidth());
    return width + Padding.Total().x;
}

// `Grow` plays no part here, as there is no height yet to share out.
float ColumnLayout::PreferredHeight(float width) const {
    const std::vector<Frame*> items = Items();
    std::vector<float> heights;
    heights.reserve(items.size());
    for (const Frame* item : items) {
        heights.push_back(item->PreferredHeight(WidthOf(*item, width - Padding.Total().x)));
    }
    return TotalLength(heights, Spacing) + Padding.Total().y;
}

float ColumnLayout::WidthOf(const Frame& item, float room) const {
    const bool hasOwnWidth = item.FitWidth || item.Size().x > 0;
    // An item that neither fits its content nor has a width of its own takes the whole room, even
    // without `Stretch`.
    return Stretch || !hasOwnWidth ? room : std::min(item.PreferredWidth(), room);
}

void GridLayout::Describe(Description<GridLayout>& type) {
    type.Base<Layout>();
    OVYN_FIELDS(type, CellSize, Spacing, Columns);
}

void GridLayout::Arrange(const Rect& area) const {
    const std::vector<Frame*> items = Items();
    const int count = static_cast<int>(items.size());
    const int columns = ColumnsIn(area.width);
    const Vec2 start = (Padding.Shrink(area).Size() - BlockSize(count, columns)) * Bias();
    for (int i = 0; i < count; ++i) {
        // With 3 columns, item 5 stands in column 2 of row 1, both counted from 0.
        Place(*items[i], area, start + Vec2(i % columns, i / columns) * (CellSize + Spacing), CellSize);
    }
}

float GridLayout::PreferredWidth() const {
    const int count = static_cast<int>(Items().size());
    // Without a set number of columns, the grid asks for enough width to put its items in one row.
    return BlockSize(count, Columns > 0 ? Columns : std::max(count, 1)).x + Padding.Total().x;
}

float GridLayout::PreferredHeight(float width) const {
    return BlockSize(static_cast<int>(Items().size()), ColumnsIn(width)).y + Padding.Total().y;
}

int GridLayout::ColumnsIn(float width) const {
    if (Columns > 0) return Columns;
    // One spacing is added because the last cell needs none after it: 320 wide, with cells of 100
    // and spacing of 10, gives 330.01 / 110, so 3. Without the slack, rounding could leave it just
    // below 3 and lose a column.
    const float fitting = RatioOrZero(width - Padding.Total().x + Spacing.x + kCellSlack, CellSize.x + Spacing.x);
    return std::max(static_cast<int>(fitting), 1);
}

Vec2 GridLayout::BlockSize(int count, int columns) const {
    if (count == 0) return Vec2(0);
    // Rows are rounded up: 5 items in 3 columns make (5 + 2) / 3 = 2 rows. With cells of 100 and
    // spacing of 10 the block is 320 by 210.
    return Vec2(std::min(count, columns), (count + columns - 1) / columns) * (CellSize + Spacing) - Spacing;
}

void AspectFitter::Describe(Description<AspectFitter>& type) {
    OVYN_FIELDS(type, Ratio, Cover);
}

Vec2 AspectFitter::Fit(Vec2 room) const {
    if (Ratio <= 0) return room;
    // In a room of 200 by 100, a ratio of 1 gives 100 by 100 inside it, or 200 by 200 to cover it.
    const bool widthDecides = (room.x > room.y * Ratio) == Cover;
    return widthDecides ? Vec2(room.x, room.x / Ratio) : Vec2(room.y * Ratio, room.y);
}

}  // namespace Ovyn
