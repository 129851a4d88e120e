/*
 * Walks an index round a list in answer to two buttons. Both directions pick the next index,
 * wrapping at the ends, and hand it to StepTo, which stores and announces it.
 */
#include "game/widgets/controls/UIItemSelector.h"

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "game/common/editor/EditorMarks.h"

namespace Ovyn {

void UIItemSelector::Describe(Description<UIItemSelector>& type) {
    OVYN_FIELDS(type, PreviousBttn, NextBttn, CanBeNull, ItemsCount, OnValueChange);
    type.Property("SelectedItem", &UIItemSelector::SelectedItem, &UIItemSelector::SetSelectedItem);
    type.Method("FindButtons", &UIItemSelector::FindButtons).Mark(EditorTools::ButtonAttribute{"Find Buttons"});
}

void UIItemSelector::OnCreate() {
    if (NextBttn) NextBttn->OnClick.Subscribe(*this, &UIItemSelector::NextItem);
    if (PreviousBttn) PreviousBttn->OnClick.Subscribe(*this, &UIItemSelector::PreviousItem);
}

void UIItemSelector::NextItem() {
    // With three items and CanBeNull, 2 steps to -1 and then to 0; without CanBeNull, 2 steps
    // straight to 0.
    StepTo(selectedItem + 1 < ItemsCount ? selectedItem + 1 : FirstItem());
}

void UIItemSelector::PreviousItem() {
    StepTo(selectedItem > FirstItem() ? selectedItem - 1 : ItemsCount - 1);
}

void UIItemSelector::StepTo(int index) {
    // Stored before the event, so that a handler reading SelectedItem gets the new index.
    selectedItem = index;
    OnValueChange.Invoke(index);
}

void UIItemSelector::FindButtons() {
    for (Button* button : Node().GetAllInChildren<Button>()) {
        const bool isNext = ToLowerAscii(button->Node().Name).find("next") != std::string::npos;
        (isNext ? NextBttn : PreviousBttn) = button;
    }
}

}  // namespace Ovyn
