/*
 * Runs a row of buttons as tabs. A click goes to `UpdateSelected`, which stores the index, has
 * `Draw` pass each toggle its state, and then reports the index. Each toggle applies the state to
 * its image, objects and page and raises its own event. Those events are raised at each redraw,
 * also for toggles whose state did not change.
 */
#include "game/widgets/controls/ButtonToggleGroup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Ovyn::Common::UI {
namespace {

constexpr int kRedrawOnly = -5;  // no toggle's index, nor that of no selection

Button* ButtonOf(const ButtonToggle* toggle) {
    return toggle ? toggle->Node().Get<Button>() : nullptr;
}

}  // namespace

void ButtonToggle::Describe(Description<ButtonToggle>& type) {
    OVYN_FIELDS(type, ChangeObjects, ActiveObject, OtherObject, ConnectedUI, OnStateChanged, TargetImage);
}

void ButtonToggle::OnStart() {
    image = Node().Get<Image>();
}

void ButtonToggle::SetActive(bool value, const std::shared_ptr<Sprite>& sprite, std::optional<Color> color) {
    // `image` is found in `OnStart`; before that the sprite is skipped, and so is the colour
    // unless `TargetImage` is set. A null sprite or an empty colour leaves the present one.
    if (image && sprite) image->Sprite = sprite;
    if (Image* tinted = TargetImage ? TargetImage : image; tinted && color) tinted->Color = *color;
    if (ChangeObjects) {
        // The qualifier is needed, as the member `SetActive` hides the free function of that name.
        Ovyn::SetActive(ActiveObject, value);
        Ovyn::SetActive(OtherObject, !value);
    }
    Ovyn::SetActive(ConnectedUI, value);
    OnStateChanged.Invoke(value);
}

void ButtonToggle::UpdateOutline(bool active) {
    if (Outline* outline = Node().Get<Outline>()) outline->SetEnabled(active);
}

void ButtonToggleGroup::Describe(Description<ButtonToggleGroup>& type) {
    OVYN_FIELDS(type, Toggles, SelectDefault, DefaultSelected, EnableDisableActiveObject, ChangeColor, ActiveColor,
                NormalColor, ChangeSprite, ActiveSprite, NormalSprite, UseOutlineComponent, ActiveIndex,
                OnValueChanged);
}

Task<> ButtonToggleGroup::Initialize() {
    co_await NextFrame();
    co_await NextFrame();
    for (int i = 0; i < std::ssize(Toggles); ++i) {
        // The index is captured once, so reordering `Toggles` later would make the buttons select
        // the wrong entries.
        if (Button* button = ButtonOf(Toggles[i])) button->OnClick.Subscribe(*this, [this, i] { UpdateSelected(i); });
    }
    // With `ActiveIndex` 2, the value -5 differs from it and is out of range, so 2 is kept, drawn
    // and reported. Passing -1 would return early when nothing is selected.
    UpdateSelected(kRedrawOnly);
    if (SelectDefault && ActiveIndex < 0) ClickDefault();
}

// Selects by clicking, so the button's other listeners run as well. It has to come after the group
// has subscribed, or the click would not reach `UpdateSelected`.
void ButtonToggleGroup::ClickDefault() {
    if (!IsInRange(DefaultSelected)) {
        Log::Error("[ButtonToggleGroup]: DefaultSelected is out of bounds.");
        // With three toggles, a default of 7 becomes 0; an empty list is caught on the next line.
        DefaultSelected = 0;
    }
    Button* button = Toggles.empty() ? nullptr : ButtonOf(Toggles[DefaultSelected]);
    if (!button) return;
    Draw(*Toggles[DefaultSelected], true);
    button->Click();
}

void ButtonToggleGroup::UpdateSelected(int selected) {
    if (selected == ActiveIndex) return;
    if (IsInRange(selected)) ActiveIndex = selected;
    for (int i = 0; i < std::ssize(Toggles); ++i) {
        if (Toggles[i]) Draw(*Toggles[i], i == ActiveIndex);
    }
    OnValueChanged.Invoke(ActiveIndex);
}

void ButtonToggleGroup::UpdateSelected(const ButtonToggle& selected) {
    const auto member = std::ranges::find(Toggles, selected.Id(), &Ref<ButtonToggle>::Id);
    if (member == Toggles.end()) return Log::Info("{} does not belong to this ToggleGroup!", selected.Node().Name);
    UpdateSelected(static_cast<int>(member - Toggles.begin()));
}

void ButtonToggleGroup::Draw(ButtonToggle& toggle, bool active) const {
    const std::shared_ptr<Sprite>& sprite = active ? ActiveSprite : NormalSprite;
    const Color& color = active ? ActiveColor : NormalColor;
    // Null and nullopt tell the toggle to leave its sprite or colour alone.
    toggle.SetActive(active, ChangeSprite ? sprite : nullptr, ChangeColor ? std::optional(color) : std::nullopt);
    if (UseOutlineComponent) toggle.UpdateOutline(active);
    if (EnableDisableActiveObject) SetActive(toggle.ActiveObject, active);
}

}  // namespace Ovyn::Common::UI
