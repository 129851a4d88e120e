/*
 * Fills the wheel controls from the edited car and sends their reports back to one axle or both.
 * The axle selector sets two flags through ChooseAxles. SetWheelPanelValues reads them to pick the
 * axle whose values are shown, and the handlers made by BindAxleControl read them to pick the
 * setters to call. The handlers get their car from CarToEdit, so reports made while values are
 * being loaded change nothing.
 */
#include "engine/ui/Slider.h"
#include "game/common/values/Extensions.h"
#include "game/customization/CarCustomization.h"
#include "game/profile/CustomizationCatalogues.h"
#include "game/screens/garage/CustomizationPanel.h"
#include "game/widgets/controls/ButtonToggleGroup.h"
#include "game/widgets/controls/UIItemSelector.h"

namespace Ovyn {
namespace {

using CarCustomization::CarDefaultCustomData;
using CarCustomization::CustomizationSettings;
using CarCustomization::WheelCustomData;

// These are the button indexes of WheelsSelector, so their order must follow the order of its
// buttons.
enum AxleChoice { kBothAxles, kFrontAxle, kRearAxle };

constexpr float kMaxCamber = 12;  // degrees

struct Range {
    float min;
    float max;
    bool wholeNumbers;
};

/// From so many parts of the default below it to so many above.
Range Around(float standard, float below, float above, bool wholeNumbers) {
    // The absolute value keeps min at or below max for a negative default. With parts 0.3 and
    // 0.65, a default of 10 gives 7 to 16.5, and a default of -10 gives -13 to -3.5. A default of
    // 0 gives a range with no width.
    return {standard - below * std::abs(standard), standard + above * std::abs(standard), wholeNumbers};
}

void Show(Slider* slider, Range range, float value) {
    if (!slider) return;
    // The limits go first, so that the value is set with this car's range already in force.
    Extensions::SetLimits(*slider, range.min, range.max, range.wholeNumbers);
    slider->SetValue(value);
}

void Show(UIItemSelector* selector, int index) {
    if (selector) selector->SetSelectedItem(index);
}

// The selector's event has another name than that of the other controls. This overload wins over
// the generic one below, which lets BindAxleControl treat all controls alike.
auto& ChangeOf(UIItemSelector& selector) {
    return selector.OnValueChange;
}

auto& ChangeOf(auto& control) {
    return control.OnValueChanged;
}

}  // namespace

void CustomizationPanel::WheelsPanelContainer::Describe(Description<WheelsPanelContainer>& type) {
    OVYN_FIELDS(type, Panel, WheelsSelector, TiresSelector, BrakeSelector, RimsSelector, TireProfile, TireWidth,
                RimSize, Suspension, AxleWidth, Camber, RimsColorPicker);
}

void CustomizationPanel::SetWheelPanelValues() {
    const Car* car = editedCar.Get();
    if (!car) return;
    const auto standard = CarDefaultCustomData::GetCustomData(car->CarId);
    // The first wheel's defaults set the tire and rim ranges for both axles. A car without wheel
    // defaults gets those of an empty WheelCustomData.
    const WheelCustomData wheel = standard->WheelCustoms.empty() ? WheelCustomData() : *standard->WheelCustoms.front();
    const WheelsPanelContainer& panel = WheelsPanel;

    // With both axles chosen both flags are false, so this group shows the front axle, while the
    // group that tests the front flag below shows the rear one. With a single axle chosen, both
    // groups show that axle.
    const bool rear = editingRearWheels;
    Show(panel.TiresSelector, rear ? car->RearTireTexture() : car->FrontTireTexture());
    Show(panel.BrakeSelector, rear ? car->RearBrakeDisk() : car->FrontBrakeDisk());
    Show(panel.RimsSelector, rear ? car->RearRimIndex() : car->FrontRimIndex());
    Show(panel.Suspension, Around(standard->Suspension.x, 0.3f, 0.65f, false),
         rear ? car->RearWheelsSuspension() : car->FrontWheelsSuspension());
    Show(panel.Camber, {0, kMaxCamber, true}, rear ? car->RearWheelCamber() : car->FrontWheelCamber());
    Show(panel.AxleWidth, Around(standard->AxleWidth.x, 1, 1, false),
         rear ? car->RearAxleWidth() : car->FrontAxleWidth());

    const bool front = editingFrontWheels;
    Show(panel.TireWidth, Around(wheel.TireWidth, 0.4f, 0.4f, true),
         front ? car->FrontTireWidth() : car->RearTireWidth());
    Show(panel.TireProfile, Around(wheel.TireProfile, 0.2f, 0.4f, true),
         front ? car->FrontTireProfile() : car->RearTireProfile());
    Show(panel.RimSize, Around(wheel.RimSize, 0.2f, 0.4f, true), front ? car->FrontRimSize() : car->RearRimSize());
    panel.RimsColorPicker->SetColor(front ? car->FrontRimColor() : car->RearRimColor());
}

// Both flags clear means both setters run. With one flag set, either way of computing `front`
// gives the same answer: for the front axle alone it is true and only setFront runs, for the rear
// alone it is false and only setRear runs. `first` therefore matters only while both flags are
// set. The flags are read at each report, so a new choice of axle needs no new binding.
template <class Control, class Value>
void CustomizationPanel::BindAxleControl(Control* control, Axle first, void (Car::*setFront)(Value),
                                         void (Car::*setRear)(Value)) {
    if (!control) return;
    ChangeOf(*control).Subscribe(*this, [=, this](auto reported) {
        Car* car = CarToEdit();
        if (!car) return;
        // The setters may take a reference or another type than the control reports, so the report
        // is first converted to the plain value type.
        const auto value = static_cast<std::remove_cvref_t<Value>>(reported);
        const bool both = !editingFrontWheels && !editingRearWheels;
        const bool front = first == Axle::Front ? editingFrontWheels : !editingRearWheels;
        if (both || front) (car->*setFront)(value);
        if (both || !front) (car->*setRear)(value);
    });
}

void CustomizationPanel::BindWheels() {
    const WheelsPanelContainer& panel = WheelsPanel;
    // Taken now, so that the selector's first report finds the controls as they should be and changes no wheel.
    ChooseAxles(panel.WheelsSelector->ActiveIndex);
    // Choosing the axles only shows their values: what the controls report on the way changes no wheel.
    panel.WheelsSelector->OnValueChanged.Subscribe(*this, [this](int index) {
        // The flags must change before the reload, which reads them to decide whose values to
        // show.
        ChooseAxles(index);
        WhileLoading([this] { SetWheelPanelValues(); });
    });

    // The tire and rim selectors must be present here, while the brake selector may be missing;
    // BindAxleControl skips a null control too.
    const auto settings = CustomizationSettings::Instance();
    panel.TiresSelector->ItemsCount = settings->TireTexturesCount;
    panel.RimsSelector->ItemsCount = static_cast<int>(settings->RimPaths.size());
    if (panel.BrakeSelector) panel.BrakeSelector->ItemsCount = settings->BrakeTexturesCount;

    BindAxleControl(panel.TiresSelector.Get(), Axle::Rear, &Car::SetFrontTireTexture, &Car::SetRearTireTexture);
    BindAxleControl(panel.BrakeSelector.Get(), Axle::Rear, &Car::SetFrontBrakeDisk, &Car::SetRearBrakeDisk);
    BindAxleControl(panel.RimsSelector.Get(), Axle::Rear, &Car::SetFrontRimIndex, &Car::SetRearRimIndex);
    BindAxleControl(panel.TireWidth.Get(), Axle::Rear, &Car::SetFrontTireWidth, &Car::SetRearTireWidth);
    BindAxleControl(panel.TireProfile.Get(), Axle::Rear, &Car::SetFrontTireProfile, &Car::SetRearTireProfile);
    BindAxleControl(panel.RimSize.Get(), Axle::Rear, &Car::SetFrontRimSize, &Car::SetRearRimSize);
    BindAxleControl(panel.RimsColorPicker.Get(), Axle::Front, &Car::SetFrontRimColor, &Car::SetRearRimColor);
    BindAxleControl(panel.Suspension.Get(), Axle::Front, &Car::SetFrontWheelsSuspension, &Car::SetRearWheelsSuspension);
    BindAxleControl(panel.Camber.Get(), Axle::Front, &Car::SetFrontWheelCamber, &Car::SetRearWheelCamber);
    BindAxleControl(panel.AxleWidth.Get(), Axle::Front, &Car::SetFrontAxleWidth, &Car::SetRearAxleWidth);
}

// Index 0 clears both flags, 1 sets only the front one and 2 only the rear one. An index outside
// that range leaves the last choice in place.
void CustomizationPanel::ChooseAxles(int index) {
    if (index < kBothAxles || index > kRearAxle) return;
    editingFrontWheels = index == kFrontAxle;
    editingRearWheels = index == kRearAxle;
}

}  // namespace Ovyn
