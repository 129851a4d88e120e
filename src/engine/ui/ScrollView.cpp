/*
 * Scrolls by moving `Content` within its parent, which serves as the viewport. While a finger
 * drags, `OnDrag` moves the content and `OnLateFrame` measures its velocity; afterwards `Coast`
 * carries it on and springs it back from beyond the ends. `Range` gives the positions that leave
 * no gap, and drags, wheel and normalized positions build on it. The endless list widens that
 * range and moves items round by whole laps, while the snapping view replaces coasting with a
 * spring toward one panel. The scrollbar keeps its handle in step with a view and passes drags
 * back to it.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Interface.h"
#include "engine/ui/Layouts.h"

namespace Ovyn {
namespace {

// A factor, raised to the power of the elapsed seconds: 1000 units/s drop to 30 after one second,
// whatever the frame rate.
constexpr float kSpeedLeftAfterASecond = 0.03f;
constexpr float kRestSpeed = 20;          // units/s
constexpr float kSpringRate = 14;         // 1/s, toward a resting place
constexpr float kRestDistance = 0.5f;     // units
constexpr float kVelocityRate = 20;       // 1/s at which the velocity follows the finger
constexpr float kOverdragGive = 0.35f;    // of a finger's movement beyond the end
constexpr float kWheelStep = 120;         // units a notch
constexpr float kFlickLookAhead = 0.25f;  // s
constexpr float kSmallestHandle = 0.08f;  // of the bar
constexpr float kEndless = 1e7f;

/// The part of the way to a resting place that one frame covers.
float SpringStep(float distance, float seconds) {
    // A frame of 1/60 s covers about 21% of the way. The last half unit is covered whole, or the
    // spring would only ever approach its goal.
    return std::abs(distance) < kRestDistance ? distance : distance * (1 - std::exp(-kSpringRate * seconds));
}

std::vector<Frame*> ActiveChildren(const Frame& parent) {
    std::vector<Frame*> frames;
    for (SceneObject* child : parent.Node().Children()) {
        if (child->IsActiveSelf()) frames.push_back(&Frame::Of(*child));
    }
    return frames;
}

/// In its parent's space.
float CenterX(const Frame& frame) {
    return frame.Node().LocalPosition().x + frame.LocalRect().Center().x;
}

}  // namespace

void ScrollView::Describe(Description<ScrollView>& type) {
    OVYN_FIELDS(type, Content, Horizontal, Vertical);
    type.Property("HorizontalPosition", &ScrollView::HorizontalPosition);
    type.Property("VerticalPosition", &ScrollView::VerticalPosition);
    type.Method("SetHorizontalPosition", &ScrollView::SetHorizontalPosition);
    type.Method("SetVerticalPosition", &ScrollView::SetVerticalPosition);
}

float ScrollView::VisibleFraction() const {
    if (!Content || Content->Extent().y <= Viewport().height) return 1;
    return Viewport().height / Content->Extent().y;
}

void ScrollView::TurnWheel(float notches) {
    if (!Content) return;
    // A positive notch moves the content down, or to the right in a view that is not vertical.
    // Subtracting the overshoot stops it at the end at once, without a spring.
    const Vec2 moved = Content->Position() + notches * kWheelStep * (Vertical ? Vec2(0, -1) : Vec2(1, 0));
    Content->SetPosition(moved - Overshoot(moved));
    StopMovement();
}

void ScrollView::OnEnable() {
    StartAtReadingSide();
}

void ScrollView::StartAtReadingSide() {
    const RowLayout* row = Content ? Content->Node().Get<RowLayout>() : nullptr;
    if (!Horizontal || !row || !row->Mirror || !Interface::IsRightToLeft()) return;
    // The range depends on the sizes of content and viewport, so they must be laid out before 1,
    // the right end, is turned into a position.
    Interface::UpdateLayout();
    SetHorizontalPosition(1);
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    if (!Content || seconds <= 0) return;
    if (draggingFinger) {
        // Taking the movement and resetting it to zero lets a finger that rests before lifting
        // bring the velocity down, so the content is not flung.
        velocity = Lerp(velocity, std::exchange(draggedThisFrame, {}) / seconds, kVelocityRate * seconds);
    } else {
        Coast(seconds);
    }
}

void ScrollView::OnDisable() {
    // Otherwise the view would still count as dragged when enabled again, and would not coast.
    draggingFinger.reset();
    StopMovement();
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    return std::abs(direction.x) > std::abs(direction.y) ? Horizontal : Vertical;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    // The latest finger to begin a drag takes over; moves of an earlier one are then ignored.
    draggingFinger = event.Finger;
    draggedThisFrame = Vec2(0);
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!Content || draggingFinger != event.Finger) return;
    const Frame& frame = Frame::Of(*this);
    Vec2 step = (frame.ScreenToLocal(event.Position) - frame.ScreenToLocal(event.Position - event.Delta)) * Axes();
    // Only the part of the step beyond the end is slowed. With 20 units left, a step of 50
    // overshoots by 30, loses 30 * 0.65 = 19.5 and ends 10.5 past the end.
    step -= (Overshoot(Content->Position() + step) - Overshoot(Content->Position())) * (1 - kOverdragGive);
    Content->SetPosition(Content->Position() + step);
    draggedThisFrame += step;
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
    if (draggingFinger == event.Finger) draggingFinger.reset();
}

// Needs `Content`. The content's rectangle moves with its position, so the result does not depend
// on the current scroll: a view from 0 to 300 and content from 0 to 1000 at position 0 give -700
// to 0, and so they do at -200. Content smaller than the view would put lowest above highest, and
// gets 0 as its only place.
Rect ScrollView::Range() const {
    const Rect view = Viewport();
    const Rect content = Content->AnchoredRect();
    Vec2 lowest = Content->Position() + view.Max() - content.Max();
    Vec2 highest = Content->Position() + view.Min() - content.Min();
    for (int axis = 0; axis < 2; ++axis) {
        if (lowest[axis] > highest[axis]) lowest[axis] = highest[axis] = 0;
    }
    return Rect::Between(lowest, highest);
}

void ScrollView::Coast(float seconds) {
    velocity *= std::pow(kSpeedLeftAfterASecond, seconds);
    if (Length(velocity) < kRestSpeed) StopMovement();
    Vec2 position = Content->Position() + velocity * seconds;
    const Vec2 overshoot = Overshoot(position);
    for (int axis = 0; axis < 2; ++axis) {
        if (overshoot[axis] == 0) continue;
        position[axis] -= SpringStep(overshoot[axis], seconds);
        // Halved in every frame spent beyond an end, so the spring soon outweighs the remaining
        // speed.
        velocity[axis] /= 2;
    }
    Content->SetPosition(position);
}

Rect ScrollView::Viewport() const {
    return Frame::Of(*Content->Node().Parent()).LocalRect();
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    const Rect range = Range();
    return (position - glm::clamp(position, range.Min(), range.Max())) * Axes();
}

// 0 is the left or bottom end and 1 the right or top end, because the content stands furthest left
// or down when its far end shows.
float ScrollView::NormalizedPosition(int axis) const {
    if (!Content) return 0;
    const Rect range = Range();
    return InverseLerp(range.Max()[axis], range.Min()[axis], Content->Position()[axis]);
}

void ScrollView::SetNormalizedPosition(int axis, float fraction) {
    if (!Content) return;
    const Rect range = Range();
    Vec2 position = Content->Position();
    position[axis] = Lerp(range.Max()[axis], range.Min()[axis], fraction);
    Content->SetPosition(position);
    StopMovement();
}

void EndlessList::Init() {
    RowLayout* row = Content ? Content->Node().Get<RowLayout>() : nullptr;
    if (!row) return;
    // A previous call may have disabled the row, which has to place the items afresh before they
    // are measured.
    row->SetEnabled(true);
    Frame::Of(*this).LayOutChildren();
    const std::vector<Frame*> children = ActiveChildren(*Content);
    items.clear();
    // One lap includes a gap after the last item, so that the first can follow it at the usual
    // spacing.
    lapLength = row->PreferredWidth() - row->Padding.Total().x + row->Spacing;
    // With too few items to hide the jump, `items` stays empty and the list scrolls between ends
    // like a plain view.
    if (children.empty() || lapLength < Viewport().width + children.front()->Extent().x) return;

    row->SetEnabled(false);
    for (Frame* item : children) {
        // Size and place are read before the anchors change, since both are relative to them, and
        // are then set again.
        const Vec2 size = item->Extent();
        const Vec2 place = item->Node().LocalPosition();
        item->SetAnchors(Content->Pivot, Content->Pivot);
        item->SetSize(size);
        item->SetPosition(place);
        items.emplace_back(item);
    }
}

void EndlessList::OnLateFrame() {
    ScrollView::OnLateFrame();
    if (!Content || items.empty()) return;
    const Rect content = Content->AnchoredRect();
    const float viewCenter = Viewport().Center().x - (content.x + content.width * Content->Pivot.x);
    for (Frame* item : items) {
        if (!item) continue;
        // Brings each item within half a lap of the view's centre. With a lap of 550, an item 600
        // to the left gives round(1.09) = 1 and lands 50 to the left.
        const float laps = std::round((viewCenter - item->AnchoredRect().Center().x) / lapLength);
        if (laps != 0) item->SetPosition(item->Position() + Vec2(laps * lapLength, 0));
    }
}

Rect EndlessList::Range() const {
    return items.empty() ? ScrollView::Range() : Rect::Between(Vec2(-kEndless), Vec2(kEndless));
}

void SnapView::Describe(Description<SnapView>& type) {
    type.Base<ScrollView>();
    type.Property("CurrentPanel", &SnapView::CurrentPanel);
    type.Property("PanelCount", &SnapView::PanelCount);
    type.Method("GoToPanel", &SnapView::GoToPanel);
}

void SnapView::GoToPanel(int index) {
    const int panel = Clamp(index, 0, std::max(PanelCount() - 1, 0));
    // Only picks the panel and reports a change; `Coast` moves the content there over the next
    // frames.
    if (std::exchange(currentPanel, panel) != panel) OnPanelChanged.Raise(panel);
}

void SnapView::OnDragEnd(const PointerEvent& event) {
    ScrollView::OnDragEnd(event);
    const std::vector<Frame*> panels = Panels();
    if (panels.empty()) return;
    // A flick can reach the next panel early: at -150 with a velocity of -800 the content is
    // headed for -350, nearer to a panel resting at -400 than to one at 0.
    const float headedFor = Content->Position().x + Velocity().x * kFlickLookAhead;
    const auto nearest = std::ranges::min_element(
        panels, {}, [&](const Frame* panel) { return std::abs(RestingPosition(*panel) - headedFor); });
    GoToPanel(static_cast<int>(nearest - panels.begin()));
}

// Before the first picture too: a page that opens would otherwise show its panels as wide as they were made. Its
// first panel comes to rest in the middle, whichever way the row runs.
void SnapView::StartAtReadingSide() {
    Interface::UpdateLayout();
    FitPanels();
    // The new panel widths shift the row, so it is laid out again before resting positions are
    // read.
    Interface::UpdateLayout();
    const std::vector<Frame*> panels = Panels();
    if (!Content || currentPanel >= std::ssize(panels)) return;
    Content->SetPosition({RestingPosition(*panels[currentPanel]), Content->Position().y});
}

void SnapView::OnLateFrame() {
    FitPanels();
    ScrollView::OnLateFrame();
}

void SnapView::FitPanels() {
    const float width = Viewport().width;
    for (Frame* panel : Panels()) {
        if (panel->Size().x != width) panel->SetSize({width, panel->Size().y});
    }
}

// Ignores velocity and `Range`, so the first and last panels can also rest in the middle.
void SnapView::Coast(float seconds) {
    const std::vector<Frame*> panels = Panels();
    if (currentPanel >= std::ssize(panels)) return;
    const float distance = RestingPosition(*panels[currentPanel]) - Content->Position().x;
    Content->SetPosition(Content->Position() + Vec2(SpringStep(distance, seconds), 0));
}

std::vector<Frame*> SnapView::Panels() const {
    return Content ? ActiveChildren(*Content) : std::vector<Frame*>();
}

float SnapView::RestingPosition(const Frame& panel) const {
    const Rect content = Content->AnchoredRect();
    const float center = content.x + content.width * Content->Pivot.x + CenterX(panel);
    // Shifts the current position by the distance from the panel's centre to the viewport's, both
    // in the viewport's space.
    return Content->Position().x + Viewport().Center().x - center;
}

void Scrollbar::Describe(Description<Scrollbar>& type) {
    OVYN_FIELDS(type, View, Handle);
    type.Property("Value", &Scrollbar::Value);
}

void Scrollbar::SetValue(float fraction) {
    if (View) View->SetVerticalPosition(fraction);
}

void Scrollbar::OnLateFrame() {
    if (!View || !Handle) return;
    const float length = std::max(View->VisibleFraction(), kSmallestHandle);
    // The handle's bottom travels over what its length leaves free: at length 0.25 and value 1 it
    // spans 0.75 to 1.
    const float bottom = Value() * (1 - length);
    SetActive(Handle, length < 1);
    Handle->SetAnchors({0, bottom}, {1, bottom + length});
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (!Handle) return;
    // Both heights are in pixels, like the delta. A bar of 400 with a handle of 100 leaves 300, so
    // a drag of 30 adds 0.1.
    const float travel = Frame::Of(*this).ScreenRect().height - Handle->ScreenRect().height;
    SetValue(Value() + RatioOrZero(event.Delta.y, travel));
}

}  // namespace Ovyn
