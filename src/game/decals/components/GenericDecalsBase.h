#pragma once

#include "game/decals/DecalError.h"
#include "game/decals/DecalModes.h"
#include "game/decals/TextureAtlasAsset.h"
#include "game/decals/components/DecalsMeshRenderer.h"

namespace Ovyn::DecalProjection {

class GenericDecalsMeshBase;
struct Block;
template <class T>
struct PreservedArrays;

/// Shows a decal mesh through renderer children, and holds its modes, material and atlas.
class GenericDecalsBase : public Component {
public:
    /// The most that one renderer's mesh takes.
    static constexpr int c_MaximumVertexCount = 65535;

    /// The atlas, while its type is `Builtin`.
    std::vector<UVRectangle> uvRectangles;
    std::vector<UVRectangle> uv2Rectangles;

    static void Describe(Description<GenericDecalsBase>& type);

    /// The mesh that holds projectors for this component. While there is one, the modes cannot change.
    GenericDecalsMeshBase* LinkedDecalsMesh() const { return m_LinkedDecalsMesh; }
    bool IsLinkedWithADecalsMesh() const { return m_LinkedDecalsMesh != nullptr; }

    ProjectionMode CurrentProjectionMode() const { return m_ProjectionMode; }
    UVMode CurrentUVMode() const { return m_UVMode; }
    UV2Mode CurrentUV2Mode() const { return m_UV2Mode; }
    NormalsMode CurrentNormalsMode() const { return m_NormalsMode; }
    TangentsMode CurrentTangentsMode() const { return m_TangentsMode; }
    bool UseVertexColors() const { return m_UseVertexColors; }
    const Color& VertexColorTint() const { return m_VertexColorTint; }
    void SetCurrentProjectionMode(ProjectionMode mode);
    void SetCurrentUVMode(UVMode mode);
    void SetCurrentUV2Mode(UV2Mode mode);
    void SetCurrentNormalsMode(NormalsMode mode);
    void SetCurrentTangentsMode(TangentsMode mode);
    void SetUseVertexColors(bool use);
    void SetVertexColorTint(const Color& tint) { m_VertexColorTint = tint; }

    TextureAtlasType CurrentTextureAtlasType() const { return m_TextureAtlasType; }
    const std::shared_ptr<TextureAtlas::TextureAtlasAsset>& CurrentTextureAtlasAsset() const {
        return m_TextureAtlasAsset;
    }
    /// With the type `Reference` these three are the atlas asset's, and none without one.
    std::shared_ptr<Material> CurrentMaterial() const;
    const std::vector<UVRectangle>* CurrentUvRectangles() const;
    const std::vector<UVRectangle>* CurrentUv2Rectangles() const;
    void SetCurrentTextureAtlasType(TextureAtlasType type);
    void SetCurrentTextureAtlasAsset(std::shared_ptr<TextureAtlas::TextureAtlasAsset> asset);
    void SetCurrentMaterial(std::shared_ptr<Material> material);

    // For authoring tools. The first two are set in content alone: their setters refuse in a running game.
    bool AffectSameLODOnly() const { return m_AffectSameLODOnly; }
    DecalProjection::LightmapUpdateMode LightmapUpdateMode() const { return m_LightmapUpdateMode; }
    bool AreRenderersEditable() const { return m_AreRenderersEditable; }
    bool AreDecalsMeshesOptimized() const { return m_AreDecalsMeshesOptimized; }
    void SetAffectSameLODOnly(bool) const { RefuseWhilePlaying(); }
    void SetLightmapUpdateMode(DecalProjection::LightmapUpdateMode) const { RefuseWhilePlaying(); }
    void SetAreRenderersEditable(bool editable) { m_AreRenderersEditable = editable; }
    void OptimizeDecalsMeshes() { m_AreDecalsMeshesOptimized = true; }
    void SetDecalsMeshesAreNotOptimized() { m_AreDecalsMeshesOptimized = false; }

    std::vector<Ref<DecalsMeshRenderer>> DecalsMeshRenderers() const { return m_DecalsMeshRenderers; }
    bool IsDecalsMeshRenderer(const Renderer& renderer) const;
    /// Takes over the renderer children that are already there.
    void InitializeDecalsMeshRenderers();
    void PushDecalsMeshRenderer();
    void PopDecalsMeshRenderer();
    void ApplyMaterialToMeshRenderers();

    // Read from the first renderer child, written to all.
    bool CastShadows() const { return FirstRenderer().MeshRenderer().CastShadows; }
    bool ReceiveShadows() const { return FirstRenderer().MeshRenderer().ReceiveShadows; }
    bool UseLightProbes() const { return FirstRenderer().UseLightProbes; }
    SceneObject* LightProbeAnchor() const { return FirstRenderer().LightProbeAnchor; }
    void SetCastShadows(bool cast);
    void SetReceiveShadows(bool receive);
    void SetUseLightProbes(bool use);
    void SetLightProbeAnchor(SceneObject* anchor);

    /// Writes the whole mesh into as many renderer children as it needs.
    void UpdateDecalsMeshes(GenericDecalsMeshBase* mesh);
    /// Each rewrites one attribute, which the mesh must have been preserving since it was last written whole.
    void UpdateVertexColors(GenericDecalsMeshBase* mesh);
    void UpdateProjectedUVs(GenericDecalsMeshBase* mesh);
    void UpdateProjectedUV2s(GenericDecalsMeshBase* mesh);

    void OnEnable() override;

protected:
    virtual DecalsMeshRenderer& AddDecalsMeshRendererComponentToSceneObject(SceneObject& object) = 0;
    /// Puts `data`, which holds those vertices of the mesh, into the renderer.
    virtual void Show(DecalsMeshRenderer& renderer, MeshData data, const GenericDecalsMeshBase& mesh,
                      const Block& vertices) = 0;

    /// The entries of the block; none of a list that is not in use.
    template <class T>
    static std::vector<T> CopyListRangeToArray(const std::vector<T>& list, int lower, int upper) {
        if (upper < lower || upper >= std::ssize(list)) return {};
        return {list.begin() + lower, list.begin() + upper + 1};
    }

private:
    friend class GenericDecalsMeshBase;

    [[noreturn]] static void RefuseWhilePlaying();
    void RequireUnlinked(std::string_view mode) const;
    void RequireFreeMode(std::string_view mode) const;
    void RequireOwn(const GenericDecalsMeshBase* mesh) const;
    DecalsMeshRenderer& FirstRenderer() const;
    MeshData DataOf(GenericDecalsMeshBase& mesh, const Block& vertices, const Block& indices) const;
    template <class T>
    void Rewrite(std::vector<T> MeshData::* attribute, const std::vector<T>& list, PreservedArrays<T>& preserved,
                 std::string_view plural, std::string_view singular);

    GenericDecalsMeshBase* m_LinkedDecalsMesh = nullptr;
    ProjectionMode m_ProjectionMode = ProjectionMode::Diffuse;
    UVMode m_UVMode = UVMode::Project;
    UV2Mode m_UV2Mode = UV2Mode::None;
    NormalsMode m_NormalsMode = NormalsMode::Target;
    TangentsMode m_TangentsMode = TangentsMode::None;
    bool m_UseVertexColors = false;
    Color m_VertexColorTint = kWhite;
    bool m_AffectSameLODOnly = false;
    DecalProjection::LightmapUpdateMode m_LightmapUpdateMode = DecalProjection::LightmapUpdateMode::Always;
    bool m_AreRenderersEditable = false;
    TextureAtlasType m_TextureAtlasType = TextureAtlasType::Builtin;
    std::shared_ptr<TextureAtlas::TextureAtlasAsset> m_TextureAtlasAsset;
    std::shared_ptr<Material> m_Material;
    bool m_AreDecalsMeshesOptimized = false;
    std::string m_MeshAssetFolder = "Assets";
    std::vector<Ref<DecalsMeshRenderer>> m_DecalsMeshRenderers;
};

}  // namespace Ovyn::DecalProjection
