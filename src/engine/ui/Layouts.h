#pragma once

#include <vector>

#include "engine/ui/Frame.h"

namespace Ovyn {

/// Where children stand in the room that they do not fill.
enum class ChildAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Places the active children of its object, whatever their anchors and positions.
class Layout : public Component, public SizedContent {
public:
    Insets Padding;
    ChildAlignment Alignment = ChildAlignment::TopLeft;
    /// Run from the right while the interface reads from the right.
    bool Mirror = false;

    static void Describe(Description<Layout>& type);
    virtual void Arrange(const Rect& area) const = 0;

protected:
    std::vector<Frame*> Items() const;
    /// The alignment as fractions of the spare room, from the left and from the top.
    Vec2 Bias() const;
    /// Places an item by its offset from the top left corner inside the padding.
    void Place(Frame& item, const Rect& area, Vec2 offset, Vec2 size) const;
};

/// Side by side, each as wide as its frame's size, fit and grow say.
class RowLayout : public Layout {
public:
    float Spacing = 0;
    bool Stretch = true;  ///< Make the children as high as the row.

    static void Describe(Description<RowLayout>& type);
    void Arrange(const Rect& area) const override;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

private:
    /// Without those that fit their content and have none, which would leave a gap.
    std::vector<Frame*> FilledItems() const;
    std::vector<float> Widths(const std::vector<Frame*>& items, float room) const;
};

/// From the top down, each as high as its frame's size, fit and grow say.
class ColumnLayout : public Layout {
public:
    float Spacing = 0;
    bool Stretch = true;  ///< Make the children as wide as the column.

    static void Describe(Description<ColumnLayout>& type);
    void Arrange(const Rect& area) const override;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

private:
    float WidthOf(const Frame& item, float room) const;
};

/// Equal cells, row after row.
class GridLayout : public Layout {
public:
    Vec2 CellSize{100};
    Vec2 Spacing{0};
    int Columns = 0;  ///< 0 for as many as fit.

    static void Describe(Description<GridLayout>& type);
    void Arrange(const Rect& area) const override;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

private:
    int ColumnsIn(float width) const;
    Vec2 BlockSize(int count, int columns) const;
};

/// Gives its frame a shape: the largest of that ratio inside what the anchors span, or the smallest that covers it.
class AspectFitter : public Component {
public:
    float Ratio = 1;  ///< Width over height.
    bool Cover = false;

    static void Describe(Description<AspectFitter>& type);
    Vec2 Fit(Vec2 room) const;
};

}  // namespace Ovyn
