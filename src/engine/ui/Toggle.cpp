/*
 * Switches a value on and off, shows one of two marks for it, and on switching on turns off its
 * rivals, the toggles below the group's object that name the same group.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Interface.h"

namespace Ovyn {

void Toggle::Describe(Description<Toggle>& type) {
    type.Base<Control>();
    type.Field("IsOn", &Toggle::isOn);
    OVYN_FIELDS(type, OnMark, OffMark, Group);
    type.Field("OnValueChanged", &Toggle::changeBindings);
    type.Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    if (on == isOn) return;
    isOn = on;
    ShowState();
    if (on) {
        // Ends here, as switching off visits no rivals. They report before this toggle does.
        for (Toggle* rival : Rivals()) rival->SetOn(false);
    }
    InvokeAll(changeBindings, on);
    OnValueChanged.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
    isOn = on;
    ShowState();
    if (!on) return;
    for (Toggle* rival : Rivals()) rival->SetOnSilently(false);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsUsable()) return;
    Interface::OnTap().Raise();
    // In a group a tap asks for on, which `SetOn` ignores if it already is.
    SetOn(Group || !isOn);
}

std::vector<Toggle*> Toggle::Rivals() const {
    if (!Group) return {};
    // Hidden toggles must go off too.
    std::vector<Toggle*> toggles = Group->Node().GetAllInChildren<Toggle>(Inactive::Include);
    std::erase_if(toggles, [this](const Toggle* other) { return other == this || other->Group.Id() != Group.Id(); });
    return toggles;
}

void Toggle::ShowState() {
    SetActive(OnMark, isOn);
    SetActive(OffMark, !isOn);
}

}  // namespace Ovyn
