#include "game/screens/garage/CustomizationPanel.h"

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

enum VisualPart { kBodyPaint, kWindshield, kTireSmoke };

// Doors, hood and bumpers come off, so each has a paint slot of its own; the menu shows the first and sets them all.
constexpr int kShownPaint = 0;

void SetRearWheelsSmoking(const CustomizationPanel::Car* car, bool on) {
    const auto* controller = car ? car->Node().Get<TolvexCarControllerV>() : nullptr;
    if (!controller) return;
    for (auto* wheel : {controller->RearLeftWheelCollider.Get(), controller->RearRightWheelCollider.Get()}) {
        if (wheel) wheel->EnableParticles(on);
    }
}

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

CustomizationPanel::Car* CustomizationPanel::CarToEdit() const {
    return isSettingValues ? nullptr : editedCar.Get();
}

bool CustomizationPanel::IsCarShown() {
    const Ref<CarSpawner> spawner = CarSpawner::Instance();
    return spawner && !spawner->IsLoadingCar && spawner->CurrentCar;
}

void CustomizationPanel::Init() {
    if (std::exchange(isInitialized, true)) return;
    BindSections();
    BindVisuals();
    BindWheels();
    BindWriting();
    RootPanel->EnabledCallbacks.Subscribe(*this, &CustomizationPanel::SetValues);
    RootPanel->DisabledCallbacks.Subscribe(*this, &CustomizationPanel::Close);
}

void CustomizationPanel::SetValues() {
    editedCar = nullptr;
    StopRoutines(*this);
    if (IsCarShown()) return LoadControls();
    LoadWhenShown();
}

Routine CustomizationPanel::LoadWhenShown() {
    co_await Until([] { return IsCarShown(); });
    if (RootPanel->Node().IsActive()) LoadControls();
}

void CustomizationPanel::LoadControls() {
    editedCar = CurrentCar();
    WhileLoading([this] {
        SetVisualPanelValues();
        SetWheelPanelValues();
        SetWritingPanelValues();
    });
}

void CustomizationPanel::WhileLoading(const std::function<void()>& load) {
    isSettingValues = true;
    Guarded(this, load);
    isSettingValues = false;
}

void CustomizationPanel::SetVisualPanelValues() {
    const Car* car = editedCar.Get();
    if (!car) return;
    VisualsPanel.BodyPaintMetallic->SetValue(car->GetBodyPaintMetallic(kShownPaint));
    VisualsPanel.BodyPaintSmoothness->SetValue(car->GetBodyPaintSmoothness(kShownPaint));
    VisualsPanel.PartSelector->OnValueChanged.Invoke(VisualsPanel.PartSelector->ActiveIndex);
}

void CustomizationPanel::OnCreate() {
    Instancer::OnCreate();
    Init();
}

// Each physics step puts out the smoke of a wheel that does not slip.
void CustomizationPanel::OnFrame() {
    const bool previewsSmoke = VisualsPanel.Panel->IsActive() && VisualsPanel.PartSelector->ActiveIndex == kTireSmoke;
    if (previewsSmoke) SetRearWheelsSmoking(editedCar, true);
}

void CustomizationPanel::BindSections() {
    BindSection(*MainButtons.VisualsBttn, VisualsPanel.Panel, [this] { SetRearWheelsSmoking(editedCar, false); });
    BindSection(*MainButtons.WheelsBttn, WheelsPanel.Panel);
    BindSection(*MainButtons.WritingBttn, WritingPanel.Panel);
    if (!MainButtons.DecalsBttn || !DecalsPanel) return;

    const auto blinkTo = [this](bool shown) {
        Common::BlackFade::QuickFadeInAndOut(TiedTo(*this, [this, shown] { ShowSection(*DecalsPanel, shown); }));
    };
    MainButtons.DecalsBttn->OnClick.Subscribe(*this, [this, blinkTo] {
        blinkTo(true);
        BackManager::RegisterBack(TiedTo(*this, [blinkTo] { blinkTo(false); }));
    });
}

void CustomizationPanel::BindSection(Button& button, Ref<SceneObject> panel, std::function<void()> onLeave) {
    const VoidCallback leave = TiedTo(*this, [=, this] {
        ShowSection(*panel, false);
        if (onLeave) onLeave();
    });
    button.OnClick.Subscribe(*this, [=, this] {
        ShowSection(*panel, true);
        BackManager::RegisterBack(leave);
    });
}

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
    SaveEdits();
    editedCar = nullptr;
}

void CustomizationPanel::SaveEdits() const {
    if (editedCar) editedCar->SaveAll();
}

void CustomizationPanel::BindVisuals() {
    VisualsPanel.PartSelector->OnValueChanged.Subscribe(*this, &CustomizationPanel::ShowPart);
    VisualsPanel.VisualsColorPicker->OnValueChanged.Subscribe(*this, &CustomizationPanel::Recolor);
    const auto bindFinish = [this](Slider& slider, void (Car::*set)(float, int)) {
        Extensions::SetLimits(slider, 0, 1, false);
        slider.OnValueChanged.Subscribe(*this, [this, set](float value) {
            if (Car* car = CarToEdit()) (car->*set)(value, Car::kAllParts);
        });
    };
    bindFinish(*VisualsPanel.BodyPaintMetallic, &Car::SetBodyColorMetallic);
    bindFinish(*VisualsPanel.BodyPaintSmoothness, &Car::SetBodyColorSmoothness);
}

void CustomizationPanel::ShowPart(int part) {
    const Car* car = editedCar.Get();
    if (!car) return;
    SetRearWheelsSmoking(car, part == kTireSmoke);
    ColorPicker& picker = *VisualsPanel.VisualsColorPicker;
    if (part == kBodyPaint) picker.SetColor(car->GetBodyPaintColor(kShownPaint));
    if (part == kWindshield) picker.SetColor(car->WindshieldColor());
    if (part == kTireSmoke) picker.SetColor(car->WheelsSmokeColor());
    VisualsPanel.BodyPaintMetallic->SetInteractable(part == kBodyPaint);
    VisualsPanel.BodyPaintSmoothness->SetInteractable(part == kBodyPaint);
}

void CustomizationPanel::Recolor(const Color& color) {
    Car* car = CarToEdit();
    if (!car) return;
    switch (VisualsPanel.PartSelector->ActiveIndex) {
        case kBodyPaint: return car->SetBodyColor(color, Car::kAllParts);
        case kWindshield: return car->SetWindshieldColor(color);
        case kTireSmoke: return car->SetWheelsSmokeColor(color);
        default: return;
    }
}

}  // namespace Ovyn
