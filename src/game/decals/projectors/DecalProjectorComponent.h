/*
 * Scene components that hold a decal's settings, while the box itself comes from the node's
 * position, rotation and local scale. Shared settings sit in the generic base, and the plain and
 * skinned branches differ in which decals component they look for. WrappedProjector reads these
 * components live, so an edit here shows in its next getter call. Values that need checking are
 * private behind setters; the rest are open fields.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/decals/DecalError.h"
#include "game/decals/DecalModes.h"

namespace Ovyn::DecalProjection {

// Declared only, since pointers to them are enough here; the source file includes the full types
// that the lookups need.
class Decals;
class GenericDecalsBase;
class SkinnedDecals;

enum class DetailsMode { Disabled, AffectRenderers, ExcludeRenderers };
enum class RendererInclusion { Current, CurrentAndChildren };

struct AffectedDetail {
    Ref<SceneObject> transform;
    RendererInclusion rendererInclusion = RendererInclusion::Current;

    static void Describe(Description<AffectedDetail>& type);
};

/// One decal's box, which is its object's transform.
class GenericDecalProjectorBaseComponent : public Component {
public:
    // For authoring tools; projecting reads none of these.
    LayerMask affectedLayers = LayerMask::All();
    bool affectInactiveRenderers = false;
    bool affectOtherDecals = false;
    bool skipUnreadableMeshes = false;
    DetailsMode detailsMode = DetailsMode::Disabled;
    std::vector<AffectedDetail> affectedDetails;
    bool projectAfterOffset = false;
    float normalsSmoothing = 0;

    float cullingAngle = 90;
    float meshOffset = 0;
    int uv1RectangleIndex = 0;
    int uv2RectangleIndex = 0;
    Color vertexColor = kWhite;

    static void Describe(Description<GenericDecalProjectorBaseComponent>& type);

    float VertexColorBlending() const { return m_VertexColorBlending; }
    void SetVertexColorBlending(float blending) { m_VertexColorBlending = CheckedBlending(blending); }

    /// On this object or the nearest above it.
    GenericDecalsBase* GetDecalsBase() const;
    // Leaves the scale out, so lengths keep their size: for an unrotated node at (1, 2, 3), the
    // point (0, -1, 0) maps to (1, 1, 3) whatever the node's scale.
    Mat4 UnscaledLocalToWorldMatrix() const { return Compose(Node().Position(), Node().Rotation()); }
    Bounds WorldBounds() const;

private:
    // Describe lists this field as well, which it can do as a member of the class.
    float m_VertexColorBlending = 0;
};

class DecalProjectorComponent : public GenericDecalProjectorBaseComponent {
public:
    // For authoring tools.
    bool ignoreMeshMinimizer = false;
    bool useCustomMeshMinimizerMaximumErrors = false;
    bool affectMeshes = true;
    bool affectTerrains = true;
    bool useTerrainDensity = false;
    float terrainDensity = 0.5f;

    static void Describe(Description<DecalProjectorComponent>& type);

    // Asks for Decals itself, so a nearer SkinnedDecals is passed over, although GetDecalsBase
    // would return that one.
    Decals* GetDecals() const;

    float MeshMinimizerMaximumAbsoluteError() const { return m_MeshMinimizerMaximumAbsoluteError; }
    float MeshMinimizerMaximumRelativeError() const { return m_MeshMinimizerMaximumRelativeError; }
    void SetMeshMinimizerMaximumAbsoluteError(float error);
    void SetMeshMinimizerMaximumRelativeError(float error);

private:
    // Both bounds hold a value whether or not useCustomMeshMinimizerMaximumErrors is set, and both
    // start from the same default.
    float m_MeshMinimizerMaximumAbsoluteError = kDefaultMinimizerError;
    float m_MeshMinimizerMaximumRelativeError = kDefaultMinimizerError;
};

// Adds no stored state to the base; what sets it apart is that it looks for SkinnedDecals.
class SkinnedDecalProjectorComponent : public GenericDecalProjectorBaseComponent {
public:
    SkinnedDecals* GetDecals() const;
};

// These two add no members, so code written for their bases takes them unchanged.
class GameDecalProjector : public DecalProjectorComponent {};
class GameSkinnedDecalProjector : public SkinnedDecalProjectorComponent {};

/// Marks an object that holds projectors.
class DecalProjectorGroupBase : public Component {
public:
    /// On this object or the nearest above it.
    GenericDecalsBase* GetDecalsBase() const;
};

class DecalProjectorGroup : public DecalProjectorGroupBase {};
class GameDecalProjectorGroup : public DecalProjectorGroup {};
class SkinnedDecalProjectorGroup : public DecalProjectorGroupBase {};
class GameSkinnedDecalProjectorGroup : public SkinnedDecalProjectorGroup {};

}  // namespace Ovyn::DecalProjection
