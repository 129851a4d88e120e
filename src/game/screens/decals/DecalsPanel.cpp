/*
 * Wires the decal editor's controls and handles its opening and closing. Initialize builds the row
 * pool and binds the controls once. Enabling the screen loads the current car's layers and hands
 * the view from the main camera to the decal camera; disabling it ends the edit, stores the decals
 * and hands the view back. Whether the aiming mark is active doubles as the sign that a decal is
 * being edited, so the controls are switched together.
 */
#include "game/screens/decals/DecalsPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchControls.h"
#include "game/common/text/LocalizedString.h"
#include "game/common/text/Translation.h"
#include "game/customization/CarCustomization.h"
#include "game/customization/cameras/GarageOrbitCamera.h"
#include "game/customization/cameras/SimpleOrbitCamera.h"
#include "game/customization/decals/DecalsRuntime.h"
#include "game/profile/CustomizationCatalogues.h"
#include "game/profile/DataManager.h"
#include "game/screens/garage/CustomizationPanel.h"
#include "game/widgets/BackManager.h"
#include "game/widgets/PopUps.h"
#include "game/widgets/colors/HsvColorPicker.h"

// The screen: its controls, opening and closing.
namespace Ovyn::CarCustomization {
namespace {

constexpr int kRowsMadeInAdvance = 6;

void WarnOfLimit() {
    // The Arabic message is in display form already.
    const LocalizedString message{
        "تﺎﻘﺼﻠﻤﻠﻟ ﻰﺼﻗﻷا ﺪﺤﻟا ﻰﻟإ ﺖﻠﺻو ﺪﻘﻟ<br>،ﺪﻳﺪﺟ ﻖﺼﻠﻣ ﺔﻓﺎﺿﻹ  !ﺎﻬﺑ حﻮﻤﺴﻤﻟا <br>.ﻻوأ ةدﻮﺟﻮﻤﻟا تﺎﻘﺼﻠﻤﻟا ﺪﺣأ ﺔﻟازﺈﺑ ﻢﻗ",
        "Maximum decals reached! Remove one to add a new decal."};
    PopUps::ShowSingleBttnPopup(LocalizedString("تحذير", "Warning").GetValueFixed(), message.GetValue(), {},
                                Translation::GetFixed("ok"));
}

}  // namespace

void DecalsPanel::Describe(Description<DecalsPanel>& type) {
    OVYN_FIELDS(type, TargetPartsTag, MainCamera, DecalsCamera, DecalManipulator, MoveTouchPad, DoneBttn, DeleteBttn,
                DecalColorBttn, ColorPicker, ColorPickerUI, ColorBttnImage, ColorPickerIcon, LayersIcon,
                DefaultDecalIndex, DecalImagesList, OpenDecalsListBttn, DecalsList, LayersHolder, LayersCounterText,
                AddNewDecalBttn, LayerOrderBttnsHolder, ReorderUpBttn, ReorderDownBttn, LayersScroll, DecalLayersParent,
                LayerRow, SelectedLayerColor, NormalLayerColor, XLimits, YLimits, ZLimits, CarLayer);
    OVYN_STATE(type, DecalScripts, LayersList, selectedDecalIndex);
    type.Method("SelectFromDecalsList", &DecalsPanel::SelectFromDecalsList);
    type.Method("DeselectDecal", &DecalsPanel::DeselectDecal);
    type.Method("ResetByBack", &DecalsPanel::ResetByBack);
}

// Answers a car only if its record is there too, so callers that get one may use CarCustomData
// without another test.
CarCustomization* DecalsPanel::Car() {
    CarCustomization* car = CustomizationPanel::CurrentCar();
    return car && car->CarCustomData ? car : nullptr;
}

DecalsRuntime* DecalsPanel::Driver() {
    return Car() ? Car()->DecalsManager.Get() : nullptr;
}

void DecalsPanel::OnCreate() {
    Instancer::OnCreate();
    Initialize();
}

void DecalsPanel::Initialize() {
    ShowEditingControls(false);
    // Later calls just hide the editing controls. Binding a second time would make one tap run its
    // handler twice.
    if (std::exchange(isInitialized, true)) return;
    // The search includes inactive objects because OnDisable leaves this camera switched off.
    if (!DecalsCamera) DecalsCamera = Scenes::FindFirst<Common::SimpleOrbitCamera>(Inactive::Include);
    decalLayersPool.emplace(LayerRow ? &LayerRow->Root() : nullptr, kRowsMadeInAdvance, DecalLayersParent.Get(), false,
                            true, nullptr, DecalLayersParent->Parent());
    BindControls();
    // New decals take the picker's current colour, so they start white until it changes.
    ColorPicker->SetColor(kWhite);
}

void DecalsPanel::BindControls() {
    DoneBttn->OnClick.Subscribe(*this, &DecalsPanel::DeselectDecal);
    DeleteBttn->OnClick.Subscribe(*this, &DecalsPanel::DeleteDecal);
    MoveTouchPad->OnMove.Subscribe(*this, &DecalsPanel::OnMove);
    MoveTouchPad->OnTouchUp.Subscribe(*this, &DecalsPanel::OnDragEnd);
    if (AddNewDecalBttn) AddNewDecalBttn->OnClick.Subscribe(*this, [this] { SelectFromDecalsList(DefaultDecalIndex); });
    if (ReorderUpBttn) ReorderUpBttn->OnClick.Subscribe(*this, &DecalsPanel::MoveDecalUp);
    if (ReorderDownBttn) ReorderDownBttn->OnClick.Subscribe(*this, &DecalsPanel::MoveDecalDown);
    ColorPicker->OnValueChanged.Subscribe(*this, &DecalsPanel::OnColorChanged);
    DecalColorBttn->OnClick.Subscribe(*this, [this] { ShowColorPicker(!ColorPickerUI->IsActiveSelf()); });
    OpenDecalsListBttn->OnClick.Subscribe(*this, &DecalsPanel::OpenDecalsList);
}

void DecalsPanel::OnEnable() {
    // This routine waits for a car and is not awaited, so the cameras change over even while no
    // car is shown yet.
    UpdateCurrentCar();
    EnableDecalsCamera();
}

void DecalsPanel::EnableDecalsCamera() {
    if (!MainCamera || !DecalsCamera) return;
    const SceneObject& view = MainCamera->Node();
    // The decal camera takes over the main camera's position and rotation before the switch, so
    // the view does not jump.
    DecalsCamera->SetCameraPosition(
        {.Rotation = view.Rotation(), .Position = view.Position(), .Distance = MainCamera->StartDistance});
    SetActive(MainCamera, false);
    SetActive(DecalsCamera, true);
}

void DecalsPanel::OnDisable() {
    // The scene switches the screen off once before the player does.
    if (std::exchange(firstRun, 1) == 0 || !DecalsCamera || !DecalsCamera->Target) return;
    // Must come before the decals are stored: it writes the edited decal's last view into the
    // record. It also has to run while the aiming mark is still active, since it does nothing
    // otherwise.
    DeselectDecal();
    DecalsCamera->ScreenOffset = Vec3(0);
    BackFromDecalList();
    if (const CarCustomization* car = Car()) DataManager::SetCarDecals(car->CarId, *car->CarCustomData);
    SetActive(MainCamera, true);
    SetActive(DecalsCamera, false);
    if (MainCamera) MainCamera->ResetInitialValue();
    SetActive(DecalManipulator, false);
}

void DecalsPanel::OpenDecalsList() {
    const CarCustomization* car = Car();
    if (!car) return;
    // With a limit of 10, nine recorded decals let the list open and ten bring the warning.
    if (std::ssize(car->CarCustomData->Decals.DecalsList) >= CustomizationSettings::Instance()->MaxAllowedDecals)
        return WarnOfLimit();
    DecalsList->SetActive(true);
    // With nothing being edited, a pick from the list adds a decal. Without this it would replace
    // the picture of the one being edited.
    DeselectDecal();
    BackManager::RegisterBack(TiedTo(*this, [this] { BackFromDecalList(); }));
}

void DecalsPanel::BackFromDecalList() {
    SetActive(DecalsList, false);
}

// Starting an edit leaves the order buttons alone, since the tapped row brings them. Ending one
// hides them and brings the layer list back in place of the colour picker.
void DecalsPanel::ShowEditingControls(bool editing) {
    SetActive(DecalManipulator, editing);
    SetActive(DecalColorBttn, editing);
    SetActive(DeleteBttn, editing);
    if (editing) return;
    SetActive(LayerOrderBttnsHolder, false);
    ShowColorPicker(false);
}

// The picker and the layer list take turns: showing one hides the other.
void DecalsPanel::ShowColorPicker(bool shown) {
    SetActive(ColorPickerUI, shown);
    SetActive(LayersHolder, !shown);
    if (ColorBttnImage) ColorBttnImage->Sprite = shown ? ColorPickerIcon : LayersIcon;
}

// Three layers with a limit of 20 read "(3/20)".
void DecalsPanel::ShowLayerCount(int limit) {
    if (LayersCounterText) LayersCounterText->SetText(fmt::format("({}/{})", LayerCount(), limit));
}

}  // namespace Ovyn::CarCustomization
