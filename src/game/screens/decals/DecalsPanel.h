#pragma once

#include <optional>

#include "engine/scene/Layers.h"
#include "game/common/Instancer.h"
#include "game/common/values/Ranges.h"
#include "game/profile/CarCustomData.h"
#include "game/screens/decals/DecalUiItem.h"

namespace Ovyn {

class Button;
class Frame;
class GarageOrbitCamera;
class Label;
class ScrollView;
class TouchPad;

namespace Common {
class SimpleOrbitCamera;
}

namespace External::ColorPickers {
class HsvColorPicker;
}

namespace CarCustomization {

class CarCustomization;
class DecalsRuntime;

/// The garage's decal editor. The decal being edited follows a fixed aiming mark, and dragging moves the camera.
/// Layer i is row i of `LayersList`, entry i of `DecalScripts` and slot i of the car's projectors; 0 is the bottom.
/// Edits go into the car's live record, which the customization menu saves when it closes.
class DecalsPanel : public Common::Instancer<DecalsPanel> {
public:
    std::string TargetPartsTag = "Car";
    Ref<GarageOrbitCamera> MainCamera;
    Ref<Common::SimpleOrbitCamera> DecalsCamera;
    /// The aiming mark. It is active exactly while a decal is being edited.
    Ref<SceneObject> DecalManipulator;
    Ref<TouchPad> MoveTouchPad;
    Ref<Button> DoneBttn;
    Ref<Button> DeleteBttn;
    Ref<Button> DecalColorBttn;
    Ref<External::ColorPickers::HsvColorPicker> ColorPicker;
    Ref<SceneObject> ColorPickerUI;
    Ref<Image> ColorBttnImage;
    std::shared_ptr<Sprite> ColorPickerIcon;
    std::shared_ptr<Sprite> LayersIcon;

    int DefaultDecalIndex = 26;
    /// In the order of the decal atlas.
    std::vector<std::shared_ptr<Sprite>> DecalImagesList;
    Ref<Button> OpenDecalsListBttn;
    Ref<SceneObject> DecalsList;

    Ref<SceneObject> LayersHolder;
    Ref<Label> LayersCounterText;
    Ref<Button> AddNewDecalBttn;
    Ref<Frame> LayerOrderBttnsHolder;
    Ref<Button> ReorderUpBttn;
    Ref<Button> ReorderDownBttn;
    Ref<ScrollView> LayersScroll;
    Ref<SceneObject> DecalLayersParent;
    std::shared_ptr<Template> LayerRow;
    Color SelectedLayerColor{0, 0.533f, 0.765f};
    Color NormalLayerColor = kWhite;

    /// How far the camera can be moved, along the world's axes.
    MinMax XLimits{-4, 2};
    MinMax YLimits{0.07f, 3};
    MinMax ZLimits{-2, 6};
    LayerMask CarLayer;

    std::vector<std::shared_ptr<DecalInfo>> DecalScripts;
    std::vector<Ref<DecalUiItem>> LayersList;

    static void Describe(Description<DecalsPanel>& type);

    void Initialize();
    Routine UpdateCurrentCar();
    void EnableDecalsCamera();
    void BackFromDecalList();

    /// Gives the edited decal that picture, or else adds a decal with it.
    void SelectFromDecalsList(int index);
    void SelectLayer(int index);
    void DeselectDecal();
    void DeleteDecal();
    void ResetByBack();
    void MoveDecalUp() { MoveDecal(+1); }
    void MoveDecalDown() { MoveDecal(-1); }

    void OnMove(Vec2 offset);
    /// A drag that ends with the mark off the car deletes the decal.
    void OnDragEnd();
    void OnColorChanged(const Color& color);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void BindControls();
    void OpenDecalsList();
    void ShowEditingControls(bool editing);
    void ShowColorPicker(bool shown);
    void ShowLayerCount(int limit);

    /// Both are none until the garage shows a car with its record.
    static CarCustomization* Car();
    static DecalsRuntime* Driver();
    /// None while no decal is being edited.
    DecalInfo* EditedDecal() const;
    int LayerCount() const { return static_cast<int>(LayersList.size()); }
    /// None for an index outside the list.
    std::shared_ptr<Sprite> ImageAt(int index) const;

    void AppendLayer(std::shared_ptr<DecalInfo> decal);
    bool HasRoomForDecal() const;
    void AddToSelected(int index);
    void MoveDecal(int step);
    void HideAllBordersFromSelected();
    /// After layers were added, removed or swapped: brings rows, projectors and the car's record in line.
    void ApplyLayerOrder();
    void StoreView();
    void EndEditing();

    /// The point of the car under the aiming mark, and the direction it is seen in.
    std::optional<Ray> Aim(bool hitTriggers) const;
    void PlaceEditedDecal(DecalInfo& decal, const Ray& aim);
    void UpdateProjectors(int firstSlot, int endSlot);
    void UpdateAllProjectors();
    void UpdateAllProjectorsAboveCurrent();

    std::optional<Common::ObjectPooler<DecalUiItem>> decalLayersPool;
    std::string lastCarFullUid;
    int selectedDecalIndex = 0;
    bool isInitialized = false;
    int firstRun = 0;
};

}  // namespace CarCustomization
}  // namespace Ovyn
