/*
 * Lists the stored fields of an atlas asset and its rectangles for the engine's type descriptions.
 */
#include "game/decals/TextureAtlasAsset.h"

namespace Ovyn {

void DecalProjection::UVRectangle::Describe(Description<UVRectangle>& type) {
    OVYN_FIELDS(type, name, lowerLeftUV, upperRightUV);
}

void TextureAtlas::TextureAtlasAsset::Describe(Description<TextureAtlasAsset>& type) {
    OVYN_FIELDS(type, material, uvChannelModification, uvRectangles, uv2Rectangles);
}

}  // namespace Ovyn
