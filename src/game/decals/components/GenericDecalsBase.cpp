/*
 * Holds the settings of a decals component and guards their changes. The modes decide which
 * attributes the mesh code computes, so they are frozen while a decals mesh is linked. Material
 * and atlas may change at any time, and go out to the renderer children when the changed value is
 * the one in use.
 */
#include "game/decals/components/GenericDecalsBase.h"

namespace Ovyn::DecalProjection {
namespace {

using enum ErrorKind;

// The two modes in which the presets differ. Rows are found by the enumerator's value, so their
// order has to follow ProjectionMode.
struct Preset {
    UV2Mode Uv2;
    TangentsMode Tangents;
};

// By projection mode. All project their first coordinates and take the target's normals.
constexpr Preset kPresets[] = {
    {UV2Mode::None, TangentsMode::None},         {UV2Mode::None, TangentsMode::Project},
    {UV2Mode::Lightmapping, TangentsMode::None}, {UV2Mode::Lightmapping, TangentsMode::Project},
    {UV2Mode::TargetUV, TangentsMode::Target},
};

}  // namespace

void GenericDecalsBase::Describe(Description<GenericDecalsBase>& type) {
    OVYN_FIELDS(type, m_ProjectionMode, m_UVMode, m_UV2Mode, m_NormalsMode, m_TangentsMode, m_UseVertexColors,
                m_VertexColorTint, m_AffectSameLODOnly, m_LightmapUpdateMode, m_AreRenderersEditable,
                m_TextureAtlasType, m_TextureAtlasAsset, m_Material, uvRectangles, uv2Rectangles,
                m_AreDecalsMeshesOptimized, m_MeshAssetFolder);
}

void GenericDecalsBase::RefuseWhilePlaying() {
    throw DecalError(
        InvalidOperation,
        "This operation can only be executed in the editor, meaning while the application is not playing.");
}

void GenericDecalsBase::RequireUnlinked(std::string_view mode) const {
    if (!IsLinkedWithADecalsMesh()) return;
    throw DecalError(
        InvalidOperation,
        fmt::format("The {} mode can't be changed as long as the instance is linked with a decals mesh.", mode));
}

void GenericDecalsBase::RequireFreeMode(std::string_view mode) const {
    // The link is checked first, so a linked instance reports the link even when the projection
    // mode would refuse as well.
    RequireUnlinked(mode);
    if (m_ProjectionMode == ProjectionMode::Advanced) return;
    throw DecalError(InvalidOperation,
                     fmt::format("Setting a new {} mode is only possible in the advanced projection mode!", mode));
}

void GenericDecalsBase::SetCurrentProjectionMode(ProjectionMode mode) {
    RequireUnlinked("projection");
    m_ProjectionMode = mode;
    // Advanced has the value 5, one past the five rows, so it returns here and the modes stay as
    // the last preset left them. BumpOfTarget has the value 4 and takes the last row: second
    // coordinates and tangents from the target.
    const auto row = static_cast<std::size_t>(mode);
    if (row >= std::size(kPresets)) return;
    m_UVMode = UVMode::Project;
    m_UV2Mode = kPresets[row].Uv2;
    m_NormalsMode = NormalsMode::Target;
    m_TangentsMode = kPresets[row].Tangents;
}

void GenericDecalsBase::SetCurrentUVMode(UVMode mode) {
    RequireFreeMode("uv");
    m_UVMode = mode;
}

void GenericDecalsBase::SetCurrentUV2Mode(UV2Mode mode) {
    RequireFreeMode("uv2");
    m_UV2Mode = mode;
}

void GenericDecalsBase::SetCurrentNormalsMode(NormalsMode mode) {
    RequireFreeMode("normals");
    m_NormalsMode = mode;
}

void GenericDecalsBase::SetCurrentTangentsMode(TangentsMode mode) {
    RequireFreeMode("tangents");
    m_TangentsMode = mode;
}

void GenericDecalsBase::SetUseVertexColors(bool use) {
    Require(!IsLinkedWithADecalsMesh(), InvalidOperation,
            "The vertex color mode can't be changed as long as the instance is linked with a decals mesh.'");
    m_UseVertexColors = use;
}

std::shared_ptr<Material> GenericDecalsBase::CurrentMaterial() const {
    if (m_TextureAtlasType == TextureAtlasType::Builtin) return m_Material;
    return m_TextureAtlasAsset ? m_TextureAtlasAsset->material : nullptr;
}

const std::vector<UVRectangle>* GenericDecalsBase::CurrentUvRectangles() const {
    // The pointer leads into this component's own list or the asset's, so it must not be kept
    // beyond a change of the asset.
    if (m_TextureAtlasType == TextureAtlasType::Builtin) return &uvRectangles;
    return m_TextureAtlasAsset ? &m_TextureAtlasAsset->uvRectangles : nullptr;
}

const std::vector<UVRectangle>* GenericDecalsBase::CurrentUv2Rectangles() const {
    if (m_TextureAtlasType == TextureAtlasType::Builtin) return &uv2Rectangles;
    return m_TextureAtlasAsset ? &m_TextureAtlasAsset->uv2Rectangles : nullptr;
}

void GenericDecalsBase::SetCurrentTextureAtlasType(TextureAtlasType type) {
    m_TextureAtlasType = type;
    // The type alone decides which material CurrentMaterial returns, so the renderers need it
    // again although neither material was set.
    ApplyMaterialToMeshRenderers();
}

void GenericDecalsBase::SetCurrentTextureAtlasAsset(std::shared_ptr<TextureAtlas::TextureAtlasAsset> asset) {
    m_TextureAtlasAsset = std::move(asset);
    // Under Builtin the asset is only remembered; it shows once the type changes to Reference.
    if (m_TextureAtlasType == TextureAtlasType::Reference) ApplyMaterialToMeshRenderers();
}

void GenericDecalsBase::SetCurrentMaterial(std::shared_ptr<Material> material) {
    m_Material = std::move(material);
    if (m_TextureAtlasType == TextureAtlasType::Builtin) ApplyMaterialToMeshRenderers();
}

}  // namespace Ovyn::DecalProjection
