/*
 * Shows one picture with its colour and passes taps on to DecalsPanel, by picture index in the
 * catalogue and by layer index in the layer list. A tapped row also takes over the panel's one set
 * of order buttons.
 */
#include "game/screens/decals/DecalUiItem.h"

#include "engine/ui/Frame.h"
#include "game/screens/decals/DecalsPanel.h"
#include "game/widgets/BackManager.h"

namespace Ovyn::CarCustomization {

void DecalUiItem::Describe(Description<DecalUiItem>& type) {
    type.Base<PoolObjectBase>();
    OVYN_FIELDS(type, DecalPreviewImg, BackgroundImage, Index, OrderIndex);
    type.Method("SelectDecal", &DecalUiItem::SelectDecal);
    type.Method("SelectLayer", &DecalUiItem::SelectLayer);
}

void DecalUiItem::SetData(std::shared_ptr<Sprite> preview, const Color& color, int index, int order) {
    DecalPreviewImg->Sprite = std::move(preview);
    DecalPreviewImg->Color = color;
    Index = index;
    OrderIndex = order;
    Node().SetLocalScale(Vec3(1));
}

void DecalUiItem::Select() {
    if (BackgroundImage) BackgroundImage->Color = DecalsPanel::Instance()->SelectedLayerColor;
}

void DecalUiItem::Deselect() {
    if (BackgroundImage) BackgroundImage->Color = DecalsPanel::Instance()->NormalLayerColor;
}

void DecalUiItem::SelectDecal() {
    // The list is closed directly below, so the back entry that OpenDecalsList registered has to
    // go.
    BackManager::RemoveBack();
    DecalsPanel::Instance()->SelectFromDecalsList(Index);
    DecalsPanel::Instance()->BackFromDecalList();
    TakeOrderButtons();  // out of sight in the hidden catalogue, until a layer is chosen
}

void DecalUiItem::SelectLayer() {
    DecalsPanel::Instance()->SelectLayer(OrderIndex);
    TakeOrderButtons();
}

// The rows share one holder, which moves under the row tapped last. DecalsPanel hides it again
// when editing ends.
void DecalUiItem::TakeOrderButtons() const {
    Frame& buttons = *DecalsPanel::Instance()->LayerOrderBttnsHolder;
    buttons.Node().SetActive(true);
    buttons.Node().SetParent(&Node(), false);
    buttons.SetPosition(Vec2(0));
}

}  // namespace Ovyn::CarCustomization
