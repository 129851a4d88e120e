/*
 * Moves the windshield texts, their colors and the license plate between the edited car and the
 * controls. Texts and colors reach the car as they are reported, but a plate stays in the menu
 * until FitPlate hands it over. One index, currentLicenseIndex, selects the plate that is loaded,
 * shown, stepped from and fitted.
 */
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "game/customization/CarCustomization.h"
#include "game/customization/plates/LicenseBase.h"
#include "game/screens/garage/CustomizationPanel.h"

namespace Ovyn {

void CustomizationPanel::WritingPanelContainer::Describe(Description<WritingPanelContainer>& type) {
    OVYN_FIELDS(type, Panel, FrontGlassInput, RearGlassInput, FrontGlassColorPicker, RearGlassColorPicker,
                LicenseScripts, LicensePlateContainer, NextPlate, PreviousPlate, UpdateLicenseBttn);
}

void CustomizationPanel::SetWritingPanelValues() {
    const Car* car = editedCar.Get();
    if (!car) return;
    const WritingPanelContainer& panel = WritingPanel;
    if (panel.FrontGlassInput) panel.FrontGlassInput->SetText(car->FrontGlassTextValue());
    if (panel.RearGlassInput) panel.RearGlassInput->SetText(car->RearGlassTextValue());
    if (panel.FrontGlassColorPicker) panel.FrontGlassColorPicker->SetColor(car->FrontGlassTextColor());
    if (panel.RearGlassColorPicker) panel.RearGlassColorPicker->SetColor(car->RearGlassTextColor());

    const std::string stored = car->LicensePlateValue();
    const auto match = std::ranges::find_if(panel.LicenseScripts, [&](const LicenseBase* plate) {
        return plate && plate->LicenseCountry == LicenseBase::CountryOf(stored);
    });
    // A car without a plate starts at the first style. A stored plate that matches no style leaves
    // the index as it was, and its text is then set on that plate.
    if (stored.empty()) currentLicenseIndex = 0;
    if (match != panel.LicenseScripts.end())
        currentLicenseIndex = static_cast<int>(match - panel.LicenseScripts.begin());
    if (CurrentPlate() && !stored.empty()) CurrentPlate()->SetLicensePlate(stored);
    ShowCurrentPlate();
}

void CustomizationPanel::BindWriting() {
    const auto bindText = [this](TextInput* input, auto set) {
        if (!input) return;
        // Texts use editedCar directly and are applied when editing ends. Colors below go through
        // CarToEdit, so setting a picker while loading does not write back to the car.
        input->OnEndEdit.Subscribe(*this, [this, set](const std::string& text) {
            if (Car* car = editedCar.Get()) (car->*set)(text);
        });
    };
    const auto bindColor = [this](ColorPicker* picker, auto set) {
        if (!picker) return;
        picker->OnValueChanged.Subscribe(*this, [this, set](Color color) {
            if (Car* car = CarToEdit()) (car->*set)(color);
        });
    };
    const WritingPanelContainer& panel = WritingPanel;
    bindText(panel.FrontGlassInput, &Car::SetFrontGlassTextValue);
    bindText(panel.RearGlassInput, &Car::SetRearGlassTextValue);
    bindColor(panel.FrontGlassColorPicker, &Car::SetFrontGlassTextColor);
    bindColor(panel.RearGlassColorPicker, &Car::SetRearGlassTextColor);

    if (panel.UpdateLicenseBttn) panel.UpdateLicenseBttn->OnClick.Subscribe(*this, &CustomizationPanel::FitPlate);
    // Stepping needs both buttons. This return must stay behind the other bindings, or a missing
    // arrow would leave them out.
    if (!panel.NextPlate || !panel.PreviousPlate) return;
    panel.NextPlate->OnClick.Subscribe(*this, [this] { StepPlate(1); });
    panel.PreviousPlate->OnClick.Subscribe(*this, [this] { StepPlate(-1); });
}

void CustomizationPanel::FitPlate() {
    if (editedCar && CurrentPlate()) editedCar->SetLicensePlateValue(CurrentPlate()->LicenseString());
}

void CustomizationPanel::StepPlate(int direction) {
    const int count = static_cast<int>(WritingPanel.LicenseScripts.size());
    if (count == 0) return;
    // Adding count keeps the sum from going negative: with 4 plates, stepping back from 0 gives (0
    // - 1 + 4) % 4 = 3, and stepping on from 3 gives 8 % 4 = 0.
    currentLicenseIndex = (currentLicenseIndex + direction + count) % count;
    ShowCurrentPlate();
    // This also happens on coming back to the style that held the car's stored plate; the car
    // itself keeps its plate until FitPlate runs.
    if (LicenseBase* plate = CurrentPlate()) plate->ClearAllFields();
}

void CustomizationPanel::ShowCurrentPlate() {
    LicenseBase* current = CurrentPlate();
    // There may be no current plate, and then the loop hides every plate in the list.
    if (current) current->IsReadOnly = false;
    for (const LicenseBase* plate : WritingPanel.LicenseScripts) SetActive(plate, plate == current);
}

LicenseBase* CustomizationPanel::CurrentPlate() const {
    const auto& plates = WritingPanel.LicenseScripts;
    // An empty list gives null even at index 0, and an entry may itself be null, so callers test
    // the result.
    return currentLicenseIndex < std::ssize(plates) ? plates[currentLicenseIndex].Get() : nullptr;
}

}  // namespace Ovyn
