#pragma once

#include "engine/scene/Component.h"
#include "game/common/InspectorEvent.h"

namespace Ovyn {

class Button;

/// Steps round a list of items with a previous and a next button.
class UIItemSelector : public Component {
public:
    Ref<Button> PreviousBttn;
    Ref<Button> NextBttn;
    /// Whether -1, for no item, is part of the round.
    bool CanBeNull = true;
    int ItemsCount = 0;
    /// Raised by a step, not by setting the item.
    IntValueEvent OnValueChange;

    int SelectedItem() const { return selectedItem; }
    void SetSelectedItem(int index) { selectedItem = index; }
    void NextItem();

    /// For editing tools: takes the buttons below it, the one with "next" in its name as `NextBttn`.
    void FindButtons();

    static void Describe(Description<UIItemSelector>& type);

private:
    void OnCreate() override;
    void PreviousItem();
    void StepTo(int index);
    int FirstItem() const { return CanBeNull ? -1 : 0; }

    int selectedItem = 0;
};

}  // namespace Ovyn
