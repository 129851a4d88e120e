#pragma once

#include "engine/scene/Binding.h"
#include "engine/ui/Control.h"

namespace Ovyn {

/// Makes the toggles below its object that name it exclusive: one stays on, and a tap cannot switch that one off.
class ToggleGroup : public Component {};

class Toggle : public Control {
public:
    /// Shown while the toggle is on, and off.
    Ref<SceneObject> OnMark;
    Ref<SceneObject> OffMark;
    Ref<ToggleGroup> Group;
    /// Content binds it under the same name.
    Event<bool> OnValueChanged;

    static void Describe(Description<Toggle>& type);

    bool IsOn() const { return isOn; }
    /// Reports a change, after switching off the rest of the group.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void OnEnable() override { ShowState(); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    std::vector<Toggle*> Rivals() const;
    void ShowState();

    bool isOn = false;
    std::vector<Binding> changeBindings;
};

}  // namespace Ovyn
