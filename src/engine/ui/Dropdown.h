#pragma once

#include <string>
#include <vector>

#include "engine/scene/Binding.h"
#include "engine/ui/Control.h"

namespace Ovyn {

class Button;
class Label;

/// One choice out of a list that opens on a tap.
class Dropdown : public Control {
public:
    Ref<Label> Caption;
    /// Shown while the list is open; it lies below the drop-down's object.
    Ref<SceneObject> List;
    /// An inactive row with a label, copied beside itself for each option.
    Ref<Button> Item;
    /// Content binds it under the same name.
    Event<int> OnValueChanged;

    static void Describe(Description<Dropdown>& type);

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);
    int Value() const { return value; }
    /// Held to the options there are; reports a change.
    void SetValue(int index);
    void SetValueSilently(int index);

    void OnEnable() override { SetValueSilently(value); }
    void OnPointerClick(const PointerEvent& event) override;
    void OnFocusLost() override;

private:
    void Open();
    void AddRow(int index);

    std::vector<std::string> options;
    int value = 0;
    std::vector<Binding> changeBindings;
    std::vector<Ref<SceneObject>> rows;
};

}  // namespace Ovyn
