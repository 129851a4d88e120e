/*
 * Holds small components that work independently, each keeping a label, a layout or the visibility
 * of objects in line with some other state. Where the source has a change event, they apply the
 * present value first and then subscribe, since the event tells only of later changes. Where it
 * has none, as with a width or a list's children, they look again late in each frame.
 */
#include "game/widgets/controls/SmallWidgets.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/platform/AppVersion.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/common/editor/EditorMarks.h"
#include "game/common/text/StringExtension.h"

namespace Ovyn {

void AppVersionText::OnCreate() {
    if (Label* label = Node().Get<Label>()) label->SetText(fmt::format("v{}", AppVersion()));
}

namespace {

constexpr std::string_view kCut = "\u2026";

}  // namespace

void OneLineText::Show(Label& label, std::string_view written) {
    // Calling this again for the same label reuses the component, which then fits the new text.
    OneLineText& line = label.Node().GetOrAdd<OneLineText>();
    // The whole text is kept as code points, so a label that grows can show again what was cut.
    line.letters = Utf8::Decode(Shaping::Drawable(written, Font::Sans()));
    std::ranges::replace(line.letters, U'\n', U' ');
    line.Fit(line.Room());
}

void OneLineText::OnLateFrame() {
    if (const float room = Room(); room != fittedTo) Fit(room);
}

// Gives the width for the text without margins, or 0 when no limit is known. A frame that fits its
// width to the text can't serve as the limit itself, so its `MaxWidth` is used, or else the
// parent's width. A `MaxWidth` of 200 with margins of 8 in total leaves 192.
float OneLineText::Room() const {
    const Label& label = *Node().Get<Label>();
    const Frame* frame = Node().Get<Frame>();
    if (frame && !frame->FitWidth) return label.TextRect().width;
    if (frame && frame->MaxWidth > 0) return frame->MaxWidth - label.Margin.Total().x;
    const SceneObject* box = Node().Parent();
    const Frame* boxFrame = box ? box->Get<Frame>() : nullptr;
    return boxFrame ? boxFrame->Extent().x - label.Margin.Total().x : 0;
}

void OneLineText::Fit(float room) {
    Label& label = *Node().Get<Label>();
    fittedTo = room;
    label.SetText(StringExtension::FixPlayerText(Utf8::Encode(letters)));
    // The full text is set first because the label measures what it holds. A room of 0 or less
    // leaves it uncut.
    if (room <= 0 || label.PreferredWidth() - label.Margin.Total().x <= room) return;

    // The longest start that fits, cut before the spaces at its end.
    const auto shortened = [this](size_t count) {
        std::u32string start = letters.substr(0, count);
        while (!start.empty() && start.back() == U' ') start.pop_back();
        return StringExtension::FixPlayerText(Utf8::Encode(start) + std::string(kCut));
    };
    // Halves the range between a count taken to fit and one known to be too long. If 6 of 10
    // letters fit, it tries 5, 7 and 6, and stops at 6 and 7. If not even one fits, only the
    // ellipsis remains.
    size_t fits = 0;
    size_t fails = letters.size();
    while (fails - fits > 1) {
        const size_t count = (fits + fails) / 2;
        label.SetText(shortened(count));
        (label.PreferredWidth() - label.Margin.Total().x <= room ? fits : fails) = count;
    }
    // The last count tried may have been too long, so the best one is set again.
    label.SetText(shortened(fits));
}

void EmptyListNotice::Describe(Description<EmptyListNotice>& type) {
    OVYN_FIELDS(type, List, Notice);
}

void EmptyListNotice::OnLateFrame() {
    if (!List || !Notice) return;
    const std::vector<SceneObject*> rows = List->Children();
    // An empty list counts as having no active row, so the notice shows. `Notice` must not be a
    // child of `List`: once shown it would count as a row and be hidden again in the next frame.
    Notice->SetActive(std::ranges::none_of(rows, [](const SceneObject* row) { return row->IsActiveSelf(); }));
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
    // The cell size depends on the frame's width, which is read only after two frames have ended.
    co_await EndOfFrame();
    co_await EndOfFrame();
    UpdateCellSize();
}

void EvenSizeGrid::UpdateCellSize() {
    if (!TargetGrid) TargetGrid = Node().Get<GridLayout>();
    if (!TargetGrid) return Log::Error("Missing GridLayout component.");
    // Two columns share the width less the one gap between them: 320 with a spacing of 20 gives
    // cells of 150. The height is left alone.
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
        // A report of the state already applied is dropped, so objects switched by other code in
        // the meantime are not reset by it.
        if (isOn != value) Apply(isOn);
    });
}

void ExtendedToggle::Apply(bool isOn) {
    value = isOn;
    for (SceneObject* object : OnObjects) SetActive(object, isOn);
    // The second list is applied last, so an object in both follows `OffObjects`.
    for (SceneObject* object : OffObjects) SetActive(object, !isOn);
}

}  // namespace Common::UI
}  // namespace Ovyn
