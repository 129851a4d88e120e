#pragma once

#include "engine/render/Material.h"

namespace Ovyn::DecalProjection {

/// Where one decal's picture lies in the atlas.
struct UVRectangle {
    std::string name = "UVRectangle";
    Vec2 lowerLeftUV{0};
    Vec2 upperRightUV{1};

    static void Describe(Description<UVRectangle>& type);

    Vec2 Size() const { return upperRightUV - lowerLeftUV; }
    const std::string& ToString() const { return name; }
};

}  // namespace Ovyn::DecalProjection

namespace Ovyn::TextureAtlas {

enum class UVChannelModificationEnum { Combined, Separately };

/// An atlas that several decals components share.
struct TextureAtlasAsset : Asset {
    std::shared_ptr<Material> material;
    UVChannelModificationEnum uvChannelModification = UVChannelModificationEnum::Combined;
    std::vector<DecalProjection::UVRectangle> uvRectangles;
    std::vector<DecalProjection::UVRectangle> uv2Rectangles;

    static void Describe(Description<TextureAtlasAsset>& type);
};

}  // namespace Ovyn::TextureAtlas
