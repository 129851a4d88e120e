/*
 * Keeps rows, decal infos and projectors in step, layer by layer, and moves the edited decal over
 * the car. selectedDecalIndex points into the three lists, but it outlives an edit, so the code
 * asks EditedDecal whether one is going on. Choosing or adding a layer makes its projector active;
 * from then on OnFrame casts a ray through the aiming mark and places the projector where it meets
 * the car. Adding, deleting and swapping change the lists together and then call ApplyLayerOrder,
 * which renumbers the rows and writes the record. Ending an edit clears the active projector, and
 * that stops the work per frame.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchControls.h"
#include "game/common/values/Extensions.h"
#include "game/customization/CarCustomization.h"
#include "game/customization/cameras/SimpleOrbitCamera.h"
#include "game/customization/decals/DecalsRuntime.h"
#include "game/decals/utilities/Extensions.h"
#include "game/profile/CustomizationCatalogues.h"
#include "game/screens/decals/DecalsPanel.h"
#include "game/screens/garage/CustomizationPanel.h"
#include "game/widgets/colors/HsvColorPicker.h"

// The layers, and placing the one that is being edited.
namespace Ovyn::CarCustomization {
namespace {

constexpr Vec3 kParkingPlace{100, 100, 100};  // far from every car
constexpr float kStandOff = 1.5f;             // m from the car: half a decal's depth
constexpr float kScaleStep = 0.004f;          // m a frame, at full deflection
constexpr float kPanStep = 0.005f;            // m for each unit dragged
constexpr int kCounterLimit = 20;             // what the counter shows after a change, whatever the setting

// Hands out the live list, so assigning through it changes the car's record. It tests nothing: a
// car with its record must be present.
std::vector<std::shared_ptr<DecalInfo>>& RecordedDecals() {
    return CustomizationPanel::CurrentCar()->CarCustomData->Decals.DecalsList;
}

// Takes the position the next decal would get: with a limit of 10, position 9 passes and 10 is
// refused and logged.
bool IsOverLimit(int position, std::string_view operation) {
    if (position < CustomizationSettings::Instance()->MaxAllowedDecals) return false;
    Log::Error("DecalsPanel:{}() : Car decals list contains more decals than the allowed limit!, decals count: {}",
               operation, RecordedDecals().size());
    return true;
}

}  // namespace

std::shared_ptr<Sprite> DecalsPanel::ImageAt(int index) const {
    return index >= 0 && index < std::ssize(DecalImagesList) ? DecalImagesList[index] : nullptr;
}

DecalInfo* DecalsPanel::EditedDecal() const {
    const bool isEditing = Driver() && Driver()->ActiveProjector && selectedDecalIndex < LayerCount();
    return isEditing ? DecalScripts[selectedDecalIndex].get() : nullptr;
}

Routine DecalsPanel::UpdateCurrentCar() {
    while (!Car()) co_await EndOfFrame();
    const std::string carId = Car()->CarId;
    // The pool is tested first, so the car's id is not noted before rows can be built. For the
    // same car as last time the layers are kept.
    if (!decalLayersPool || std::exchange(lastCarFullUid, carId) == carId) co_return;

    decalLayersPool->ResetAllPooledObjects();
    LayersList.clear();
    DecalScripts.clear();
    for (const std::shared_ptr<DecalInfo>& decal : RecordedDecals()) {
        if (IsOverLimit(LayerCount(), "UpdateCurrentCar")) break;
        AppendLayer(decal);
    }
    HideAllBordersFromSelected();
    ShowLayerCount(CustomizationSettings::Instance()->MaxAllowedDecals);
}

void DecalsPanel::AppendLayer(std::shared_ptr<DecalInfo> decal) {
    if (!decalLayersPool) return;
    // Taken before the row is added, so it is the new layer's position: with three layers present,
    // the new one is 3.
    selectedDecalIndex = LayerCount();
    const Ref<DecalUiItem> row = decalLayersPool->GetObject();
    row->SetData(ImageAt(decal->Index), decal->Color(), decal->Index, selectedDecalIndex);
    LayersList.push_back(row);
    // The info is shared with the car's record, not copied, so later edits reach both. It is moved
    // last because the row reads it above.
    DecalScripts.push_back(std::move(decal));
}

// Two limits apply: the allowed number of recorded decals, and the projectors on the car. Slots
// from LayerCount() on are free, so three layers on three projectors leave no room. The caller
// must have checked Driver().
bool DecalsPanel::HasRoomForDecal() const {
    if (IsOverLimit(static_cast<int>(RecordedDecals().size()), "SelectFromDecalsList")) return false;
    if (LayerCount() < std::ssize(Driver()->Projectors)) return true;
    Log::Error("DecalsPanel:SelectFromDecalsList() : The car has no free decal slot.");
    return false;
}

void DecalsPanel::SelectFromDecalsList(int index) {
    if (!Driver()) return;
    if (DecalInfo* decal = EditedDecal()) {
        decal->Index = LayersList[selectedDecalIndex]->Index = index;
        LayersList[selectedDecalIndex]->DecalPreviewImg->Sprite = ImageAt(index);
    } else if (HasRoomForDecal()) {
        AddToSelected(index);
    } else {
        return;
    }
    ShowEditingControls(true);
    // A projector is active on both paths: an edited decal has one, and AddToSelected sets one.
    Driver()->ActiveProjector->vertexColor = ColorPicker->CurrentColor();
    Driver()->SetDecalImage(index);
    UpdateAllProjectorsAboveCurrent();
}

void DecalsPanel::AddToSelected(int index) {
    Log::Info("Adding new decal to car => {}  ,  decal index {} ", Car()->CarId, index);
    const auto decal = std::make_shared<DecalInfo>();
    decal->Index = index;
    decal->SetColor(ColorPicker->CurrentColor());
    decal->CameraPosition = DecalsCamera->GetCameraPosition();
    AppendLayer(decal);
    // Has to follow AppendLayer, which creates the row and selects it. It puts the new decal into
    // the record and its row first in the list, which is where the scrolling below goes.
    ApplyLayerOrder();
    Driver()->SetProjector(selectedDecalIndex);

    if (const auto image = ImageAt(index)) LayersList.back()->Node().Name = image->Name;
    HideAllBordersFromSelected();
    LayersList.back()->Select();
    Extensions::SetVerticalPosition(*LayersScroll, 1, 2);
    ShowLayerCount(kCounterLimit);
}

void DecalsPanel::SelectLayer(int index) {
    // A layer can be edited if it has both a row and a projector: with five layers on four
    // projectors, index 4 is refused.
    if (!Driver() || index < 0 || index >= std::min<int>(LayerCount(), std::ssize(Driver()->Projectors))) return;
    // Has to run before the index changes, or the view of the decal being left would be stored in
    // the one being chosen.
    StoreView();
    selectedDecalIndex = index;
    HideAllBordersFromSelected();
    LayersList[index]->Select();
    Driver()->SetProjector(index);

    // From the view it was placed in, the mark points at the decal again.
    DecalsCamera->ScreenOffset = DecalScripts[index]->ScreenOffset;
    DecalsCamera->SetCameraPosition(DecalScripts[index]->CameraPosition);
    ShowEditingControls(true);
    // Done after the selection, because OnColorChanged writes to whichever decal is selected at
    // that moment.
    ColorPicker->SetColor(Driver()->ActiveProjector->vertexColor);
}

void DecalsPanel::HideAllBordersFromSelected() {
    for (DecalUiItem* row : LayersList) {
        if (row) row->Deselect();
    }
}

void DecalsPanel::StoreView() {
    DecalInfo* decal = EditedDecal();
    if (!decal) return;
    decal->ScreenOffset = DecalsCamera->ScreenOffset;
    decal->CameraPosition = DecalsCamera->GetCameraPosition();
    if (selectedDecalIndex < std::ssize(RecordedDecals()))
        RecordedDecals()[selectedDecalIndex] = DecalScripts[selectedDecalIndex];
}

void DecalsPanel::EndEditing() {
    // From here EditedDecal answers none, so OnFrame, OnMove and OnColorChanged leave the decals
    // alone.
    if (Driver()) Driver()->ActiveProjector = nullptr;
    DecalsCamera->ScreenOffset = Vec3(0);
    ShowEditingControls(false);
}

void DecalsPanel::DeselectDecal() {
    // Makes repeated calls harmless: the done button, the catalogue and closing the screen all
    // come through here, with or without an edit.
    if (!DecalManipulator || !DecalManipulator->IsActiveSelf()) return;
    HideAllBordersFromSelected();
    // Before EndEditing, which clears the active projector and the screen offset that StoreView
    // needs.
    StoreView();
    EndEditing();
    UpdateAllProjectors();
}

void DecalsPanel::ResetByBack() {
    DeleteDecal();
}

void DecalsPanel::DeleteDecal() {
    if (!EditedDecal() || !decalLayersPool) return;
    Log::Info("<color=#aa0000>Delete Decal</color>");
    const int layer = selectedDecalIndex;
    DecalsRuntime& driver = *Driver();
    // Kept in a local because its slot changes below, and it is still needed once the layer is
    // gone.
    const auto projector = driver.ActiveProjector;
    projector->Node().SetPosition(kParkingPlace);

    // The decal's projector becomes the first free slot.
    const auto slots = driver.Projectors.begin();
    // With four layers on projectors a b c d e, deleting layer 1 gives a c d b e: b lands in slot
    // 3, just past the three layers left. This has to happen before the erasing below, while
    // LayerCount() still includes the deleted layer.
    std::rotate(slots + layer, slots + layer + 1, slots + std::min<int>(LayerCount(), std::ssize(driver.Projectors)));
    decalLayersPool->ResetPooledObject(LayersList[layer]);
    // Takes the pooled row out of the list's parent, so that it does not stand among the live
    // rows.
    LayersList[layer]->Node().SetParent(DecalLayersParent->Parent(), false);
    Log::Info("<color=#aa0000> Removing decal at index -> {} </color>", layer);
    LayersList.erase(LayersList.begin() + layer);
    DecalScripts.erase(DecalScripts.begin() + layer);
    ApplyLayerOrder();

    projector->Node().SetActive(false);
    driver.RemoveProjector(projector);
    EndEditing();
    ShowLayerCount(kCounterLimit);
}

void DecalsPanel::MoveDecal(int step) {
    if (!EditedDecal()) return;
    const int from = selectedDecalIndex;
    const int to = from + step;
    auto& slots = Driver()->Projectors;
    // A step past either end changes nothing: with three layers, moving layer 2 up would give 3.
    if (to >= 0 && to < std::min<int>(LayerCount(), std::ssize(slots))) {
        std::swap(slots[from], slots[to]);
        std::swap(LayersList[from], LayersList[to]);
        std::swap(DecalScripts[from], DecalScripts[to]);
        // The index follows the decal, so the same one stays in edit after the swap.
        selectedDecalIndex = to;
        ApplyLayerOrder();
    }
    UpdateAllProjectors();
}

void DecalsPanel::ApplyLayerOrder() {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        LayersList[layer]->OrderIndex = layer;
        // Each row is pushed to the front in turn, so layers 0, 1, 2 end up listed as 2, 1, 0.
        LayersList[layer]->Node().SetSiblingIndex(0);  // the top layer ends up first in the list
    }
    // Sending them to the end in slot order leaves the projectors as siblings in that same order,
    // the free ones after those in use.
    for (const auto& projector : Driver()->Projectors) projector->Node().MakeLastSibling();
    // Copies the pointers, so the record and DecalScripts go on sharing the same infos.
    RecordedDecals() = DecalScripts;
}

// With no decal in edit the picker just keeps the colour for the next one added. Otherwise info,
// row and projector have to change together.
void DecalsPanel::OnColorChanged(const Color& color) {
    DecalInfo* decal = EditedDecal();
    if (!decal) return;
    decal->SetColor(color);
    LayersList[selectedDecalIndex]->DecalPreviewImg->Color = color;
    Driver()->ActiveProjector->vertexColor = color;
}

void DecalsPanel::OnFrame() {
    DecalInfo* decal = EditedDecal();
    if (!decal) return;
    if (const std::optional<Ray> aim = Aim(false)) {
        PlaceEditedDecal(*decal, *aim);
    } else {
        // While the mark misses the car the projector waits far away, and the scale and rotation
        // controls are not read.
        Driver()->ActiveProjector->Node().SetPosition(kParkingPlace);
    }
    UpdateProjectors(selectedDecalIndex, selectedDecalIndex + 1);
}

// The first hit counts: something untagged in front of the car gives none. The answer holds the
// point hit, not the camera's position, together with the ray's direction.
std::optional<Ray> DecalsPanel::Aim(bool hitTriggers) const {
    const Ray ray = DecalsCamera->MainCamera->ScreenPointToRay(DecalManipulator->Position());
    const auto hit = Physics::Raycast(ray.Origin, ray.Direction, kInfinity, CarLayer,
                                      hitTriggers ? Triggers::Hit : Triggers::Ignore);
    if (!hit || hit->Collider->Node().Tag != TargetPartsTag) return std::nullopt;
    return Ray{hit->Point, ray.Direction};
}

void DecalsPanel::PlaceEditedDecal(DecalInfo& decal, const Ray& aim) {
    const float growth = TouchControls::Axis("Decal-Uniform-Scale-V");
    decal.ExtraRotation += TouchControls::Axis("Decal-Rotation");
    // Uniform growth is added on both axes: horizontal 0.5 with growth 0.5 widens x by 0.004 in a
    // frame, while z gains 0.002 if its own control is at rest.
    decal.Scale.x += (TouchControls::Axis("Decal-Horizontal-Scale") + growth) * kScaleStep;
    decal.Scale.z += (TouchControls::Axis("Decal-Vertical-Scale") + growth) * kScaleStep;

    SceneObject& projector = Driver()->ActiveProjector->Node();
    // A negative distance goes back along the ray, so the projector stands 1.5 m before the point
    // hit and faces along the view.
    projector.SetPose(aim.At(-kStandOff), DecalProjection::ProjectorRotationUtility::ProjectorRotation(
                                              aim.Direction, DecalsCamera->Node().Up()));
    decal.Position = projector.LocalPosition();
    // Read before the total rotation is applied, so that the player's extra turn stays apart in
    // ExtraRotation.
    decal.Rotation = projector.LocalRotation();
    projector.SetLocalRotation(decal.TotalRotation());
    projector.SetLocalScale(decal.Scale);
}

void DecalsPanel::OnMove(Vec2 offset) {
    // A drag of 100 units moves the offset by 0.5 m along the camera's own axes, turned into world
    // directions. The limits then hold on the world's axes: with the default XLimits, an x of 2.3
    // becomes 2.
    const Vec3 moved = DecalsCamera->ScreenOffset + DecalsCamera->Node().DirectionToWorld(Vec3(offset * kPanStep, 0));
    DecalsCamera->ScreenOffset = {XLimits.ClampValue(moved.x), YLimits.ClampValue(moved.y),
                                  ZLimits.ClampValue(moved.z)};
    if (DecalInfo* decal = EditedDecal()) decal->Position = Driver()->ActiveProjector->Node().LocalPosition();
}

void DecalsPanel::OnDragEnd() {
    // Trigger colliders count as hits here, while OnFrame ignores them when it places the decal.
    if (EditedDecal() && !Aim(true)) DeleteDecal();
}

// endSlot is exclusive and is cut to the number of projectors. The caller must have checked
// Driver().
void DecalsPanel::UpdateProjectors(int firstSlot, int endSlot) {
    DecalsRuntime& driver = *Driver();
    for (int slot = firstSlot; slot < std::min<int>(endSlot, std::ssize(driver.Projectors)); ++slot) {
        // A stored decal with a picture that does not exist keeps its layer, and shows nothing.
        if (ImageAt(driver.Projectors[slot]->uv1RectangleIndex)) driver.UpdateProjector(driver.Projectors[slot]);
    }
}

void DecalsPanel::UpdateAllProjectors() {
    if (Driver()) UpdateProjectors(0, static_cast<int>(Driver()->Projectors.size()));
}

void DecalsPanel::UpdateAllProjectorsAboveCurrent() {
    // Includes the current layer: with layer 1 of four selected, slots 1, 2 and 3 are updated.
    if (EditedDecal()) UpdateProjectors(selectedDecalIndex, LayerCount());
}

}  // namespace Ovyn::CarCustomization
