#pragma once

#include "engine/ui/Image.h"
#include "game/common/ObjectPooler.h"

namespace Ovyn::CarCustomization {

/// A row of the decal editor: a picture of its catalogue, or one of the car's layers.
class DecalUiItem : public Common::PoolObjectBase {
public:
    Ref<Image> DecalPreviewImg;
    Ref<Image> BackgroundImage;
    int Index = 0;       ///< Of the picture.
    int OrderIndex = 0;  ///< Of the layer; 0 is the bottom one.

    static void Describe(Description<DecalUiItem>& type);

    void SetData(std::shared_ptr<Sprite> preview, const Color& color, int index, int order);
    void Select();
    void Deselect();

    /// What a tap does in the catalogue, and in the list of layers.
    void SelectDecal();
    void SelectLayer();

private:
    void TakeOrderButtons() const;
};

/// Marks the aiming mark.
class DecalManipulator : public Component {};

}  // namespace Ovyn::CarCustomization
