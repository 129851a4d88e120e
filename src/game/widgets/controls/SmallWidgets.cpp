#include "game/widgets/controls/SmallWidgets.h"

#include "engine/platform/AppVersion.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/common/editor/EditorMarks.h"

namespace Ovyn {

void AppVersionText::OnCreate() {
    if (Label* label = Node().Get<Label>()) label->SetText(fmt::format("v{}", AppVersion()));
}

namespace UI {

void SliderValueLabel::Describe(Description<SliderValueLabel>& type) {
    OVYN_FIELDS(type, Label);
}

void SliderValueLabel::OnStart() {
    if (!Label) return Log::Error("[SliderValueLabel] ({}) Label text is missing.", Node().Name);
    Slider* slider = Node().Get<Slider>();
    if (!slider) return;
    Show(slider->Value());
    slider->OnValueChanged.Subscribe(*this, &SliderValueLabel::Show);
}

void SliderValueLabel::Show(float value) {
    if (Label) Label->SetText(fmt::to_string(value));
}

}  // namespace UI

namespace Common::UI {

void EvenSizeGrid::Describe(Description<EvenSizeGrid>& type) {
    type.Field("TargetGrid", &EvenSizeGrid::TargetGrid).Mark(EditorTools::ReadOnlyAttribute());
    type.Method("UpdateCellSize", &EvenSizeGrid::UpdateCellSize).Mark(EditorTools::ButtonAttribute{"Force Refresh"});
}

Routine EvenSizeGrid::UpdateOnceLaidOut() {
    co_await EndOfFrame();
    co_await EndOfFrame();
    UpdateCellSize();
}

void EvenSizeGrid::UpdateCellSize() {
    if (!TargetGrid) TargetGrid = Node().Get<GridLayout>();
    if (!TargetGrid) return Log::Error("Missing GridLayout component.");
    TargetGrid->CellSize.x = (Frame::Of(*this).Extent().x - TargetGrid->Spacing.x) / 2;
}

void ExtendedToggle::Describe(Description<ExtendedToggle>& type) {
    OVYN_FIELDS(type, OnObjects, OffObjects);
}

void ExtendedToggle::OnStart() {
    Toggle* toggle = Node().Get<Toggle>();
    if (!toggle) return;
    Apply(toggle->IsOn());
    toggle->OnValueChanged.Subscribe(*this, [this](bool isOn) {
        if (isOn != value) Apply(isOn);
    });
}

void ExtendedToggle::Apply(bool isOn) {
    value = isOn;
    for (SceneObject* object : OnObjects) SetActive(object, isOn);
    for (SceneObject* object : OffObjects) SetActive(object, !isOn);
}

}  // namespace Common::UI
}  // namespace Ovyn
