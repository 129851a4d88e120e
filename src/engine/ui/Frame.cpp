/*
 * Works out where interface rectangles lie and moves their scene objects to match. A layout pass
 * runs from a root downwards: each frame takes its own rectangle as the area, lets an enabled
 * layout arrange the children, puts the others on their anchors and then descends into them. A
 * parent must therefore have its extent before its children are placed. Placing a frame records
 * its size and the object's position, so a later move of the object can be told from the layout's
 * own and counts towards the anchored position.
 */
#include "engine/ui/Frame.h"

#include "engine/scene/GetFinal.h"

#include "engine/ui/Interface.h"
#include "engine/ui/Layouts.h"

namespace Ovyn {
namespace {

struct AnchorSpan {
    Anchor name;
    Vec2 min, max;
};

// Names are looked up by span and spans by name, so both must stay unique here. `Custom` has no
// row.
constexpr AnchorSpan kAnchorSpans[] = {
    {Anchor::TopLeft, {0, 1}, {0, 1}},
    {Anchor::Top, {0.5f, 1}, {0.5f, 1}},
    {Anchor::TopRight, {1, 1}, {1, 1}},
    {Anchor::Left, {0, 0.5f}, {0, 0.5f}},
    {Anchor::Center, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {Anchor::Right, {1, 0.5f}, {1, 0.5f}},
    {Anchor::BottomLeft, {0, 0}, {0, 0}},
    {Anchor::Bottom, {0.5f, 0}, {0.5f, 0}},
    {Anchor::BottomRight, {1, 0}, {1, 0}},
    {Anchor::TopEdge, {0, 1}, {1, 1}},
    {Anchor::BottomEdge, {0, 0}, {1, 0}},
    {Anchor::LeftEdge, {0, 0}, {0, 1}},
    {Anchor::RightEdge, {1, 0}, {1, 1}},
    {Anchor::HorizontalBand, {0, 0.5f}, {1, 0.5f}},
    {Anchor::VerticalBand, {0.5f, 0}, {0.5f, 1}},
    {Anchor::Fill, {0, 0}, {1, 1}},
};

template <class T>
void Collect(const SceneObject& object, std::vector<std::pair<const Component*, const T*>>& found) {
    for (const auto& component : object.Components()) {
        // Kept under both types, because a `T` such as `SizedContent` is no `Component` and could
        // not be asked whether it is enabled.
        if (const auto* match = dynamic_cast<const T*>(component.get())) found.emplace_back(component.get(), match);
    }
}

}  // namespace

// Each layout asks this of every object below a canvas.
Frame& Frame::Of(SceneObject& object) {
    Frame* found = GetFinal<Frame>(object);
    return found ? *found : object.Add<Frame>();
}

// The same answer as FindEnabled, from the components found when they last changed.
template <class T>
const T* Frame::Found<T>::FirstEnabled() const {
    for (const auto& [component, match] : all) {
        if (component->IsEnabled()) return match;
    }
    return nullptr;
}

void Frame::Describe(Description<Frame>& type) {
    // An anchor comes with a pivot, so it goes first: a pivot that follows replaces that one.
    type.Property("Anchor", &Frame::Anchor, &Frame::SetAnchor);
    type.Property("AnchorMin", &Frame::AnchorMin, &Frame::SetAnchorMin);
    type.Property("AnchorMax", &Frame::AnchorMax, &Frame::SetAnchorMax);
    type.Property("Position", &Frame::Position, &Frame::SetPosition);
    type.Property("Size", &Frame::Size, &Frame::SetSize);
    OVYN_FIELDS(type, Pivot, Inset, FitWidth, FitHeight, MaxWidth, Grow, IgnoreLayout, Mirror);
    type.Property("Extent", &Frame::Extent);
}

Anchor Frame::Anchor() const {
    for (const AnchorSpan& span : kAnchorSpans) {
        // The pivot is not compared: a frame with the `TopLeft` span and another pivot still reads
        // as `TopLeft`.
        if (span.min == anchorMin && span.max == anchorMax) return span.name;
    }
    return Anchor::Custom;
}

void Frame::SetAnchor(Ovyn::Anchor anchor) {
    const auto span = std::ranges::find(kAnchorSpans, anchor, &AnchorSpan::name);
    // `Custom` ends here and leaves anchors and pivot as they are.
    if (span == std::end(kAnchorSpans)) return;
    SetAnchors(span->min, span->max);
    // The middle of the span: `TopEdge`, from (0, 1) to (1, 1), gets the pivot (0.5, 1).
    Pivot = (span->min + span->max) / 2.0f;
}

void Frame::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    hasAnchors = true;
}

void Frame::SetPosition(Vec2 anchoredPosition) {
    position = anchoredPosition;
    // Otherwise an earlier move of the object would be added to the new position: moved by 10 and
    // then set to 5, it would read 15.
    placedAt.reset();
}

void Frame::SetSize(Vec2 newSize) {
    if (newSize == size) return;
    size = newSize;
    extent.reset();
    // The default anchors lie apart, and a stretched axis ignores the size. Joining them in the
    // centre makes it count; anchors set on purpose are kept.
    if (!hasAnchors) anchorMin = anchorMax = Vec2(0.5f);
}

Vec2 Frame::Extent() const {
    // Before the first layout this climbs: the anchored rectangle needs the parent's local one,
    // which needs the parent's extent, up to a frame that has one or has no parent.
    return extent ? *extent : AnchoredRect().Size();
}

Rect Frame::LocalRect() const {
    const Vec2 full = Extent();
    return Rect::Between(-ShownPivot() * full, (1.0f - ShownPivot()) * full);
}

Rect Frame::AnchoredRect() const {
    const Frame* parent = Node().Parent() ? Node().Parent()->GetInParents<Frame>() : nullptr;
    return AnchoredIn(parent ? parent->LocalRect() : Rect());
}

Rect Frame::ScreenRect() const {
    const Rect local = LocalRect();
    const Bounds box = Bounds{Vec3(local.Min(), 0), Vec3(local.Max(), 0)}.Transformed(Node().LocalToWorld());
    return Rect::Between(box.Min, box.Max);
}

bool Frame::ContainsScreenPoint(Vec2 point) const {
    // The box around a rotated frame also covers corners outside it, which the test in local space
    // rules out.
    return ScreenRect().Contains(point) && LocalRect().Contains(ScreenToLocal(point));
}

void Frame::FlipHorizontally() {
    SetPosition(Position() * Vec2(-1, 1));
    // The ends trade places so that the minimum stays the lower one: 0 to 0.25 becomes 0.75 to 1.
    SetAnchors({1 - anchorMax.x, anchorMin.y}, {1 - anchorMin.x, anchorMax.y});
    Pivot.x = 1 - Pivot.x;
    Inset = Inset.Mirrored();
}

float Frame::PreferredWidth() const {
    const SizedContent* content = FitWidth ? HelpersOnObject().contents.FirstEnabled() : nullptr;
    if (!content) return size.x;
    // The set size is the least a fitted frame takes, but the limit wins over both: content 300,
    // size 280 and limit 250 give 250.
    const float wanted = std::max(content->PreferredWidth(), size.x);
    return MaxWidth > 0 ? std::min(wanted, MaxWidth) : wanted;
}

float Frame::PreferredHeight(float width) const {
    const SizedContent* content = FitHeight ? HelpersOnObject().contents.FirstEnabled() : nullptr;
    return content ? std::max(content->PreferredHeight(width), size.y) : size.y;
}

void Frame::PlaceIn(const Rect& rect) {
    // Takes in a pending move before `placedAt` changes, or the move would be forgotten and the
    // next layout would put the object back.
    position = Position();
    extent = rect.Size();
    placedAt = rect.Min() + ShownPivot() * rect.Size();
    const Vec3 place(*placedAt, Node().LocalPosition().z);
    if (place != Node().LocalPosition()) Node().SetLocalPosition(place);
}

void Frame::LayOutChildren() {
    const Rect area = LocalRect();
    const Layout* layout = Node().ChildCount() > 0 ? HelpersOnObject().layouts.FirstEnabled() : nullptr;
    // Has to come before the loop, which descends into the children and needs their extents by
    // then.
    if (layout) layout->Arrange(area);
    for (int i = 0; i < Node().ChildCount(); ++i) {
        if (!Node().Child(i).IsActiveSelf()) continue;
        Frame& child = Of(Node().Child(i));
        if (!layout || child.IgnoreLayout) child.PlaceIn(child.AnchoredIn(area));
        child.LayOutChildren();
    }
}

const Frame::Helpers& Frame::HelpersOnObject() const {
    const unsigned version = Node().ComponentsVersion();
    // The version starts out empty, so the first call always collects.
    if (helpers.version == version) return helpers;

    helpers = {.version = version};
    Collect(Node(), helpers.layouts.all);
    Collect(Node(), helpers.fitters.all);
    Collect(Node(), helpers.contents.all);
    return helpers;
}

bool Frame::IsMirrored() const {
    return Mirror && Interface::IsRightToLeft();
}

Vec2 Frame::ShownPivot() const {
    return IsMirrored() ? Vec2(1 - Pivot.x, Pivot.y) : Pivot;
}

/// How far the object itself was moved since the last layout.
Vec2 Frame::PendingMove() const {
    if (!placedAt) return Vec2(0);
    // Positions are kept unmirrored, so a mirrored frame dragged 10 to the right stores -10, which
    // `AnchoredIn` reflects back to the right.
    return (Vec2(Node().LocalPosition()) - *placedAt) * Vec2(IsMirrored() ? -1 : 1, 1);
}

Rect Frame::AnchoredIn(const Rect& parent) const {
    const bool stretchesAcross = anchorMin.x != anchorMax.x;
    const bool stretchesUp = anchorMin.y != anchorMax.y;
    // Where the anchors meet, the span has no size, and a positive left or bottom inset merely
    // shifts it.
    const Rect span =
        Inset.Shrink(Rect::Between(parent.Min() + parent.Size() * anchorMin, parent.Min() + parent.Size() * anchorMax));

    Vec2 full;
    full.x = stretchesAcross ? span.width : PreferredWidth();
    // Height comes second because content may need the final width to tell it.
    full.y = stretchesUp ? span.height : PreferredHeight(full.x);
    const AspectFitter* fitter = HelpersOnObject().fitters.FirstEnabled();
    if (fitter) full = fitter->Fit(full);

    // The pivot divides the room left over: 50 wide in a span of 200 with pivot 0.5 starts 75 in.
    const Vec2 corner = span.Min() + (span.Size() - full) * Pivot + Position();
    // Reflected about the parent's centre: in a parent from 0 to 200, a frame 50 wide at 10 moves
    // to 140, again 10 from the edge.
    const float left = IsMirrored() ? 2 * parent.Center().x - corner.x - full.x : corner.x;
    return {left, corner.y, full.x, full.y};
}

}  // namespace Ovyn
