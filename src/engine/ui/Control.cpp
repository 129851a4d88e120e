/*
 * Counts the fingers on a control and eases a press depth between 0 and 1, from which
 * `CurrentLook` derives scale and lift. Disabling the control clears both and gives up the focus.
 */
#include "engine/ui/Control.h"

#include "engine/ui/Group.h"
#include "engine/ui/Interface.h"

namespace Ovyn {
namespace {

constexpr float kPressSeconds = 0.04f;
constexpr float kReleaseSeconds = 0.12f;
constexpr float kHoverLift = 0.07f;
constexpr float kPressLift = 0.14f;

}  // namespace

void Control::Describe(Description<Control>& type) {
    type.Property("Interactable", &Control::IsInteractable, &Control::SetInteractable);
    OVYN_FIELDS(type, PressScale, DisabledAlpha);
}

bool Control::IsUsable() const {
    for (const SceneObject* object = &Node(); object; object = object->Parent()) {
        const Group* group = FindEnabled<Group>(*object);
        if (group && !group->Interactable) return false;
    }
    return isInteractable && IsActiveAndEnabled();
}

Control::Look Control::CurrentLook() const {
    if (!isInteractable) return {.Alpha = DisabledAlpha};
    const float restingLift = Interface::Hovered() == &Node() ? kHoverLift : 0;
    // Halfway down, a `PressScale` of 0.95 gives a scale of 0.975.
    return {.Scale = Lerp(1, PressScale, pressDepth), .Lift = Lerp(restingLift, kPressLift, pressDepth)};
}

void Control::OnPointerDown(const PointerEvent&) {
    if (IsUsable()) ++fingers;
}

void Control::OnPointerUp(const PointerEvent&) {
    // Every release arrives here, even one whose press was not counted, so the count stops at 0.
    fingers = std::max(fingers - 1, 0);
}

void Control::OnLateFrame() {
    const float seconds = IsPressed() ? kPressSeconds : kReleaseSeconds;
    // Unscaled time keeps the press moving while the game's time is paused; a frame of 0.02 s
    // covers half of the way down.
    pressDepth = MoveTowards(pressDepth, IsPressed() ? 1 : 0, Time::UnscaledDelta() / seconds);
}

void Control::OnDisable() {
    fingers = 0;
    pressDepth = 0;
    if (Interface::Focused() == this) Interface::SetFocus(nullptr);
}

}  // namespace Ovyn
