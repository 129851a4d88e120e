/*
 * Follows each finger from press to lift in `touches`, keyed by its id, and tells listeners on the
 * objects concerned. A press goes to the nearest object with an enabled press listener; a drag
 * belongs to that object at once if it also listens for drags, or else to the first willing object
 * from the hit one upward after enough travel. Finger events are handled first, then the mouse's
 * hover and wheel.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widgets.h"

namespace Ovyn {
namespace {

constexpr float kDragThreshold = 16;  // canvas units

template <class Listener>
void Tell(SceneObject* object, void (Listener::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    // Enabled state is checked just before each call, so a listener that an earlier one disabled
    // is passed over.
    for (const Ref<Component> component : object->GetAll<Component>()) {
        auto* listener = dynamic_cast<Listener*>(component.Get());
        if (listener && component->IsActiveAndEnabled()) Guarded(component, [&] { (listener->*method)(event); });
    }
}

SceneObject* DragTarget(SceneObject* object, Vec2 direction) {
    for (; object; object = object->Parent()) {
        const auto* listener = FindEnabled<DragListener>(*object);
        if (listener && listener->TakesDrag(direction)) return object;
    }
    return nullptr;
}

}  // namespace

void PointerRouter::Update() {
    for (const FingerEvent& finger : Input::FingerEvents()) {
        const auto touch = touches.find(finger.Id);
        if (finger.Kind == FingerEvent::Phase::Down) {
            Press(finger.Id, finger.Position);
        } else if (touch == touches.end()) {
            continue;
        } else if (finger.Kind == FingerEvent::Phase::Move) {
            Move(touch->second, finger.Position);
        } else {
            // The touch leaves the map before its listeners run; the extracted node keeps it alive
            // until `Lift` returns.
            Lift(touches.extract(touch).mapped());
        }
    }
    FollowMouse();
}

SceneObject* PointerRouter::PressTarget(SceneObject* hit) {
    while (hit && !FindEnabled<PressListener>(*hit)) hit = hit->Parent();
    return hit;
}

void PointerRouter::Press(int finger, Vec2 position) {
    Touch& touch = touches[finger] = {.event = {finger, position, Vec2(0), position}, .hit = WidgetAt(position)};
    const Control* focused = Interface::Focused();
    if (focused && !(touch.hit && touch.hit->IsUnder(focused->Node()))) Interface::SetFocus(nullptr);

    touch.pressed = PressTarget(touch.hit);
    Tell(touch.pressed, &PressListener::OnPointerDown, touch.event);
    // The pressed object gets the drag without being asked through `TakesDrag`. With `dragged`
    // set, `Move` no longer looks for a target further up.
    if (touch.pressed && FindEnabled<DragListener>(*touch.pressed)) {
        touch.dragged = touch.pressed;
        Tell(touch.dragged, &DragListener::OnDragBegin, touch.event);
    }
}

void PointerRouter::Move(Touch& touch, Vec2 position) {
    touch.event.Delta = position - touch.event.Position;
    touch.event.Position = position;
    if (!touch.dragged) BeginDragIfDue(touch);
    Tell(touch.dragged, &DragListener::OnDrag, touch.event);
}

void PointerRouter::BeginDragIfDue(Touch& touch) {
    const Vec2 travel = touch.event.Position - touch.event.PressPosition;
    // At a canvas scale of 2 the finger must travel 32 pixels from where it was pressed. If nobody
    // takes the direction, later moves try again.
    if (Length(travel) < kDragThreshold * Canvas::Scale()) return;
    touch.dragged = DragTarget(touch.hit, travel);
    if (!touch.dragged) return;
    // Emptying `pressed` is what keeps `Lift` from reporting a click after the drag.
    Tell(std::exchange(touch.pressed, {}), &PressListener::OnPointerUp, touch.event);
    Tell(touch.dragged, &DragListener::OnDragBegin, touch.event);
}

void PointerRouter::Lift(const Touch& touch) {
    // Decided before any listener runs, since `OnPointerUp` may move or hide what lies under the
    // finger.
    const bool isClick = touch.pressed && PressTarget(WidgetAt(touch.event.Position)) == touch.pressed;
    Tell(touch.pressed, &PressListener::OnPointerUp, touch.event);
    if (isClick) Tell(touch.pressed, &PressListener::OnPointerClick, touch.event);
    Tell(touch.dragged, &DragListener::OnDragEnd, touch.event);
}

void PointerRouter::FollowMouse() {
    SceneObject* under = Input::PointerHovers() ? WidgetAt(Input::PointerPosition()) : nullptr;
    hovered = PressTarget(under);
    ScrollView* view = under && Input::WheelNotches() != 0 ? under->GetInParents<ScrollView>() : nullptr;
    // Without a view under the pointer the wheel is not used up.
    if (!view) return;
    view->TurnWheel(Input::WheelNotches());
    Input::UseUpWheel();
}

}  // namespace Ovyn
