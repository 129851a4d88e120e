/*
 * Lets the player pick one of several texts from a list whose rows exist only while it is open.
 * Holding the interface's focus stands for being open: `Open` takes it before building the rows,
 * and `OnFocusLost` hides the list and destroys them.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"

namespace Ovyn {

void Dropdown::Describe(Description<Dropdown>& type) {
    type.Base<Control>();
    OVYN_FIELDS(type, Caption, List, Item);
    type.Field("Options", &Dropdown::options);
    type.Field("Value", &Dropdown::value);
    type.Field("OnValueChanged", &Dropdown::changeBindings);
    type.Method("SetValue", &Dropdown::SetValue);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    // Fits the old choice to the new texts and refreshes the caption without reporting: index 4
    // becomes 2 when three options remain.
    SetValueSilently(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    // Compared after clamping, so asking for an index past the end reports nothing if the last
    // option was already chosen.
    if (value == before) return;
    InvokeAll(changeBindings, value);
    OnValueChanged.Raise(value);
}

void Dropdown::SetValueSilently(int index) {
    value = options.empty() ? 0 : Clamp(index, 0, static_cast<int>(options.size()) - 1);
    if (Caption) Caption->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!IsUsable() || !List || !Item) return;
    Interface::OnTap().Raise();
    if (Interface::Focused() == this) {
        Interface::SetFocus(nullptr);
    } else {
        Open();
    }
}

void Dropdown::OnFocusLost() {
    SetActive(List, false);
    // `rows` is emptied first, so it never refers to rows being destroyed.
    for (SceneObject* row : std::exchange(rows, {})) {
        if (row) row->Destroy();
    }
}

void Dropdown::Open() {
    Interface::SetFocus(this);
    for (int index = 0; index < std::ssize(options); ++index) AddRow(index);
    List->SetActive(true);
}

void Dropdown::AddRow(int index) {
    SceneObject& row = Instantiate(Item->Node(), {.Parent = Item->Node().Parent()});
    row.Name = fmt::format("Option-{}", index);
    row.SetActive(true);
    rows.emplace_back(row);
    if (Label* label = row.GetInChildren<Label>()) label->SetText(options[index]);
    if (Image* highlight = row.Get<Image>()) highlight->SetEnabled(index == value);
    row.Get<Button>()->OnClick.Subscribe(*this, [this, index] {
        // The focus goes first, so that handlers of the change find the drop-down without it.
        Interface::SetFocus(nullptr);
        SetValue(index);
    });
}

}  // namespace Ovyn
