/*
 * Lets the player edit the car on show and saves the edits when the panel closes. Enabling the
 * root panel loads the car's values into the controls, at once or as soon as the spawner has
 * finished; disabling it saves and lets go of the car. In between, control callbacks write
 * straight to `editedCar`, except during loading, when CarToEdit holds them back. Choosing the
 * tire smoke part also makes a rear wheel smoke as a preview, which is kept up frame by frame and
 * has to be undone on leaving.
 */
#include "game/screens/garage/CustomizationPanel.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/common/LifecycleEvents.h"
#include "game/common/values/Extensions.h"
#include "game/customization/CarCustomization.h"
#include "game/customization/CarSpawner.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "game/vehicle/wheels/TolvexCarControllerWheelCollider.h"
#include "game/widgets/BackManager.h"
#include "game/widgets/BlackFade.h"
#include "game/widgets/controls/ButtonToggleGroup.h"

namespace Ovyn {
namespace {

// The values are compared with the part selector's ActiveIndex, so their order must match the
// order of its buttons.
enum VisualPart { kBodyPaint, kWindshield, kTireSmoke };

// Doors, hood and bumpers come off, so each has a paint slot of its own; the menu shows the first and sets them all.
constexpr int kShownPaint = 0;

// A car that stands still would keep its smoke about the wheel, where it rises through the body; blown back and
// out, it trails as it does behind a drifting car.
constexpr float kPreviewWind = 5;      // m/s² away from the rear of the car
constexpr float kPreviewSpread = 2;    // m/s² out to the wheel's own side
constexpr float kPreviewLift = -0.6f;  // m/s² taken off the rise, so that it stays low beside the body

}  // namespace

void CustomizationPanel::MainSectionButtons::Describe(Description<MainSectionButtons>& type) {
    OVYN_FIELDS(type, Root, VisualsBttn, WheelsBttn, DecalsBttn, WritingBttn);
}

void CustomizationPanel::VisualsPanelContainer::Describe(Description<VisualsPanelContainer>& type) {
    OVYN_FIELDS(type, Panel, VisualsColorPicker, BodyPaintMetallic, BodyPaintSmoothness, PartSelector);
}

void CustomizationPanel::Describe(Description<CustomizationPanel>& type) {
    OVYN_FIELDS(type, RootPanel, MainButtons, DecalsPanel, VisualsPanel, WheelsPanel, WritingPanel);
    OVYN_STATE(type, editingFrontWheels, editingRearWheels, currentLicenseIndex);
    type.Property("CurrentCar", &CustomizationPanel::CurrentCar);
}

CustomizationPanel::Car* CustomizationPanel::CurrentCar() {
    const Ref<CarSpawner> spawner = CarSpawner::Instance();
    return spawner ? spawner->CurrentCar.Get() : nullptr;
}

// Null while values are being loaded, so a control that reports a change because the code moved it
// does not edit the car. Callbacks that write to the car should get it from here, not from
// `editedCar`.
CustomizationPanel::Car* CustomizationPanel::CarToEdit() const {
    return isSettingValues ? nullptr : editedCar.Get();
}

bool CustomizationPanel::IsCarShown() {
    const Ref<CarSpawner> spawner = CarSpawner::Instance();
    return spawner && !spawner->IsLoadingCar && spawner->CurrentCar;
}

void CustomizationPanel::Init() {
    // A second call returns at once; binding again would make each click and slider move act
    // twice.
    if (std::exchange(isInitialized, true)) return;
    BindSections();
    BindVisuals();
    BindWheels();
    BindWriting();
    RootPanel->EnabledCallbacks.Subscribe(*this, &CustomizationPanel::SetValues);
    RootPanel->DisabledCallbacks.Subscribe(*this, &CustomizationPanel::Close);
}

void CustomizationPanel::SetValues() {
    // Until the load is done the controls have no car to change. Stopping the routines drops a
    // wait left over from an earlier opening.
    editedCar = nullptr;
    StopRoutines(*this);
    if (IsCarShown()) return LoadControls();
    LoadWhenShown();
}

Routine CustomizationPanel::LoadWhenShown() {
    co_await Until([] { return IsCarShown(); });
    // The panel may have been hidden during the wait, and a closed panel should not take hold of a
    // car.
    if (RootPanel->Node().IsActive()) LoadControls();
}

void CustomizationPanel::LoadControls() {
    // Comes first because the setters below read their values from `editedCar`.
    editedCar = CurrentCar();
    WhileLoading([this] {
        SetVisualPanelValues();
        SetWheelPanelValues();
        SetWritingPanelValues();
    });
}

void CustomizationPanel::WhileLoading(const std::function<void()>& load) {
    // Without the flag, setting a slider to the first paint slot's value would count as an edit
    // and go to all parts. A door with a metallic value of 0.2 would take on the 0.8 of the slot
    // that is shown, just by opening the panel.
    isSettingValues = true;
    Guarded(this, load);
    isSettingValues = false;
}

void CustomizationPanel::SetVisualPanelValues() {
    const Car* car = editedCar.Get();
    if (!car) return;
    VisualsPanel.BodyPaintMetallic->SetValue(car->GetBodyPaintMetallic(kShownPaint));
    VisualsPanel.BodyPaintSmoothness->SetValue(car->GetBodyPaintSmoothness(kShownPaint));
    // The selector's index has not changed, so its event is raised by hand to make ShowPart fill
    // the color picker and set the sliders' state for the new car.
    VisualsPanel.PartSelector->OnValueChanged.Invoke(VisualsPanel.PartSelector->ActiveIndex);
}

void CustomizationPanel::OnCreate() {
    Instancer::OnCreate();
    Init();
}

// Each physics step puts out the smoke of a wheel that does not slip.
void CustomizationPanel::OnFrame() {
    // This only keeps the smoke going. Turning it off is left to ShowPart, when another part is
    // picked, and to the action that runs on leaving the section.
    const bool previewsSmoke = VisualsPanel.Panel->IsActive() && VisualsPanel.PartSelector->ActiveIndex == kTireSmoke;
    if (previewsSmoke) SmokeRearWheels(editedCar, true);
}

void CustomizationPanel::SmokeRearWheels(const Car* car, bool on) {
    const auto* controller = car ? car->Node().Get<TolvexCarControllerV>() : nullptr;
    if (!controller) return;
    // Only the wheel on the camera's side: the far one's smoke would be seen through the car.
    const Camera* camera = Camera::Main();
    const auto distance = [&](const TolvexCarControllerWheelCollider* wheel) {
        // A missing wheel or camera counts as distance 0. Without a camera both sides are equal,
        // and the left wheel is taken.
        return wheel && camera ? Distance(wheel->Node().Position(), camera->Node().Position()) : 0.0f;
    };
    TolvexCarControllerWheelCollider* const rear[] = {controller->RearLeftWheelCollider.Get(),
                                                      controller->RearRightWheelCollider.Get()};
    const bool leftIsNear = distance(rear[0]) <= distance(rear[1]);
    for (TolvexCarControllerWheelCollider* wheel : rear) {
        // With the left wheel 4 m away and the right one 6 m, `leftIsNear` is true: the left gives
        // true == true and smokes, the right false == true and does not. With `on` false both are
        // switched off.
        if (wheel) wheel->EnableParticles(on && (wheel == rear[0]) == leftIsNear);
    }
    on ? BlowSmoke(*controller) : StillSmoke();
}

void CustomizationPanel::BlowSmoke(const TolvexCarControllerV& controller) {
    const SceneObject& body = controller.Node();
    for (auto* wheel : {controller.RearLeftWheelCollider.Get(), controller.RearRightWheelCollider.Get()}) {
        if (!wheel || wheel->allWheelParticles.empty() || !wheel->allWheelParticles[0]) continue;
        ParticleEmitter& smoke = *wheel->allWheelParticles[0];
        // OnFrame comes here again and again while the preview runs. An emitter already in the
        // list is passed over, or the push would be added anew each frame and the smoke would fly
        // off ever faster.
        if (std::ranges::any_of(blownSmoke, [&](const auto& blown) { return blown.Smoke == &smoke; })) continue;
        // A negative x in the car's own space is its left side, where outwards is against Right().
        const Vec3 out = body.Right() * (body.PointToLocal(smoke.Node().Position()).x < 0 ? -1.0f : 1.0f);
        // For a left wheel on a car with forward +Z and right +X this gives (-2, -0.6, -5).
        const Vec3 push = -body.Forward() * kPreviewWind + out * kPreviewSpread + Vec3(0, kPreviewLift, 0);
        blownSmoke.push_back({&smoke, push});
        smoke.Acceleration += push;
    }
}

void CustomizationPanel::StillSmoke() {
    // The list is emptied as it is read, so a second call takes nothing off twice. Subtracting the
    // stored push brings back the emitter's own acceleration, even if the car has turned since.
    for (const BlownSmoke& blown : std::exchange(blownSmoke, {})) {
        if (blown.Smoke) blown.Smoke->Acceleration -= blown.Push;
    }
}

void CustomizationPanel::BindSections() {
    // The one section with something to undo on leaving: the smoke preview.
    BindSection(*MainButtons.VisualsBttn, VisualsPanel.Panel, [this] { SmokeRearWheels(editedCar, false); });
    BindSection(*MainButtons.WheelsBttn, WheelsPanel.Panel);
    BindSection(*MainButtons.WritingBttn, WritingPanel.Panel);
    // The decals section is optional; without its button or panel the other sections still work.
    if (!MainButtons.DecalsBttn || !DecalsPanel) return;

    const auto blinkTo = [this](bool shown) {
        // The switch is handed to the fade as a callback, both on entering and on going back,
        // instead of being made at once.
        Common::BlackFade::QuickFadeInAndOut(TiedTo(*this, [this, shown] { ShowSection(*DecalsPanel, shown); }));
    };
    MainButtons.DecalsBttn->OnClick.Subscribe(*this, [this, blinkTo] {
        blinkTo(true);
        BackManager::RegisterBack(TiedTo(*this, [blinkTo] { blinkTo(false); }));
    });
}

void CustomizationPanel::BindSection(Button& button, Ref<SceneObject> panel, std::function<void()> onLeave) {
    // Built once and registered anew at each opening, so that going back closes this section and
    // then runs its `onLeave`, if there is one.
    const VoidCallback leave = TiedTo(*this, [=, this] {
        ShowSection(*panel, false);
        if (onLeave) onLeave();
    });
    button.OnClick.Subscribe(*this, [=, this] {
        ShowSection(*panel, true);
        BackManager::RegisterBack(leave);
    });
}

// The main buttons and a section take turns: showing one hides the other.
void CustomizationPanel::ShowSection(SceneObject& panel, bool shown) {
    MainButtons.Root->SetActive(!shown);
    panel.SetActive(shown);
}

void CustomizationPanel::Close() {
    for (SceneObject* panel : {VisualsPanel.Panel, WheelsPanel.Panel, WritingPanel.Panel}) SetActive(panel, false);
    Save();
}

void CustomizationPanel::Save() {
    StopRoutines(*this);
    // Must come before `editedCar` is cleared, or there would be nothing to save.
    SaveEdits();
    editedCar = nullptr;
}

void CustomizationPanel::SaveEdits() const {
    // Saves the car whose values were loaded, even if the spawner has since put up another. If
    // none was loaded, nothing is written.
    if (editedCar) editedCar->SaveAll();
}

void CustomizationPanel::BindVisuals() {
    VisualsPanel.PartSelector->OnValueChanged.Subscribe(*this, &CustomizationPanel::ShowPart);
    VisualsPanel.VisualsColorPicker->OnValueChanged.Subscribe(*this, &CustomizationPanel::Recolor);
    const auto bindFinish = [this](Slider& slider, void (Car::*set)(float, int)) {
        // Limits are set before subscribing, so a value changed by them does not reach the
        // callback as an edit.
        Extensions::SetLimits(slider, 0, 1, false);
        slider.OnValueChanged.Subscribe(*this, [this, set](float value) {
            if (Car* car = CarToEdit()) (car->*set)(value, Car::kAllParts);
        });
    };
    bindFinish(*VisualsPanel.BodyPaintMetallic, &Car::SetBodyColorMetallic);
    bindFinish(*VisualsPanel.BodyPaintSmoothness, &Car::SetBodyColorSmoothness);
}

void CustomizationPanel::ShowPart(int part) {
    // Uses `editedCar` and not CarToEdit, because this also has to run during loading, when
    // CarToEdit gives null.
    const Car* car = editedCar.Get();
    if (!car) return;
    SmokeRearWheels(car, part == kTireSmoke);
    ColorPicker& picker = *VisualsPanel.VisualsColorPicker;
    if (part == kBodyPaint) picker.SetColor(car->GetBodyPaintColor(kShownPaint));
    if (part == kWindshield) picker.SetColor(car->WindshieldColor());
    if (part == kTireSmoke) picker.SetColor(car->WheelsSmokeColor());
    // Metallic and smoothness belong to the body paint, so the sliders are locked for the other
    // parts.
    VisualsPanel.BodyPaintMetallic->SetInteractable(part == kBodyPaint);
    VisualsPanel.BodyPaintSmoothness->SetInteractable(part == kBodyPaint);
}

void CustomizationPanel::Recolor(const Color& color) {
    Car* car = CarToEdit();
    if (!car) return;
    // The picker reports only a color, so the part it is meant for is read from the selector. An
    // index outside the three parts changes nothing.
    switch (VisualsPanel.PartSelector->ActiveIndex) {
        case kBodyPaint: return car->SetBodyColor(color, Car::kAllParts);
        case kWindshield: return car->SetWindshieldColor(color);
        case kTireSmoke: return car->SetWheelsSmokeColor(color);
        default: return;
    }
}

}  // namespace Ovyn
