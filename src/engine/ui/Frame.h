#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Insets.h"

namespace Ovyn {

class AspectFitter;
class Layout;
class SizedContent;

/// The usual anchors, each with the pivot on the same spot. An edge stretches along its side, a band across the middle.
enum class Anchor {
    // clang-format off
    Custom,
    TopLeft, Top, TopRight,
    Left, Center, Right,
    BottomLeft, Bottom, BottomRight,
    TopEdge, BottomEdge, LeftEdge, RightEdge,
    HorizontalBand, VerticalBand,
    Fill,
    // clang-format on
};

/// The rectangle of an interface object, in canvas units with y up. On an axis where its two anchors meet it has its
/// `Size`; where they lie apart it spans them, less its `Inset`. Without anchors it fills its parent, or is centred
/// once it is given a size.
///
/// Each layout moves the object to the frame's pivot, so on a screen canvas `Node().Position()` is in pixels.
/// Moving the object moves the frame too. Objects under a canvas that lack a frame are given one.
class Frame final : public Component {
public:
    Vec2 Pivot{0.5f};
    Insets Inset;
    /// Take the size that the object's label or layout asks for.
    bool FitWidth = false;
    bool FitHeight = false;
    float MaxWidth = 0;  ///< Above 0, the limit of a fitted width.
    /// In a row or a column: the share of the spare room that this frame takes.
    float Grow = 0;
    /// Stay on the anchors although the parent has a layout.
    bool IgnoreLayout = false;
    /// Swap left and right while the interface reads from the right.
    bool Mirror = false;

    static void Describe(Description<Frame>& type);
    static Frame& Of(SceneObject& object);
    static Frame& Of(const Component& component) { return Of(component.Node()); }

    Ovyn::Anchor Anchor() const;
    void SetAnchor(Ovyn::Anchor anchor);
    /// Fractions of the parent's rectangle.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMin(Vec2 fraction) { SetAnchors(fraction, anchorMax); }
    void SetAnchorMax(Vec2 fraction) { SetAnchors(anchorMin, fraction); }
    void SetAnchors(Vec2 min, Vec2 max);

    /// The anchored position: of the pivot, from the anchors.
    Vec2 Position() const { return position + PendingMove(); }
    void SetPosition(Vec2 anchoredPosition);
    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize);

    /// The width and height that the frame really has.
    Vec2 Extent() const;
    /// In the object's own space, which has its origin on the pivot.
    Rect LocalRect() const;
    /// Where the anchors put it in its parent's space.
    Rect AnchoredRect() const;
    /// The box around it on the screen, in pixels.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 point) const { return Node().PointToLocal(Vec3(point, 0)); }
    bool ContainsScreenPoint(Vec2 point) const;

    /// Swaps left and right in the anchors, pivot, position and inset.
    void FlipHorizontally();

    /// The size it asks of a layout.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    /// For layouts: takes that rectangle of the parent's space.
    void PlaceIn(const Rect& rect);
    /// For canvases: takes a size and leaves the object where it is.
    void PlaceAsRoot(Vec2 rootSize) { extent = rootSize; }
    /// Lays out everything below this frame now, as happens anyway before each frame is drawn.
    void LayOutChildren();

private:
    /// The object's components that are a `T`, in their order, enabled or not.
    template <class T>
    struct Found {
        std::vector<std::pair<const Component*, const T*>> all;
        const T* FirstEnabled() const;
    };

    /// The components that each layout asks after. Most objects have none; they are looked for again only when the
    /// object's components change, and each layout only asks which of them are enabled.
    struct Helpers {
        std::optional<unsigned> version;  // of the object's components when they were looked for
        Found<Layout> layouts;
        Found<AspectFitter> fitters;
        Found<SizedContent> contents;
    };

    const Helpers& HelpersOnObject() const;
    bool IsMirrored() const;
    Vec2 ShownPivot() const;
    Vec2 PendingMove() const;
    Rect AnchoredIn(const Rect& parent) const;

    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    Vec2 position{0};
    Vec2 size{0};
    bool hasAnchors = false;
    std::optional<Vec2> extent;    ///< from the last layout
    std::optional<Vec2> placedAt;  ///< where the last layout put the object
    mutable Helpers helpers;
};

/// A component whose content has a size of its own, which a frame can fit.
class SizedContent {
public:
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;

protected:
    ~SizedContent() = default;
};

/// The object's first enabled component that is a `T`; none otherwise.
template <class T>
T* FindEnabled(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        T* match = component->IsEnabled() ? dynamic_cast<T*>(component.get()) : nullptr;
        if (match) return match;
    }
    return nullptr;
}

}  // namespace Ovyn
