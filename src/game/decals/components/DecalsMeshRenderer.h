#pragma once

#include "engine/render/SkinnedMeshRenderer.h"

namespace Ovyn::DecalProjection {

/// Marks a child of a decals component that shows its decal mesh, or a part of it.
class DecalsMeshRenderer : public Component {
public:
    // Kept for content that sets them; this engine lights every surface from the sky.
    bool UseLightProbes = true;
    Ref<SceneObject> LightProbeAnchor;

    static void Describe(Description<DecalsMeshRenderer>& type) { OVYN_FIELDS(type, UseLightProbes, LightProbeAnchor); }

    /// The one on the same object, which is added when it is missing.
    virtual Ovyn::MeshRenderer& MeshRenderer() const { return Node().GetOrAdd<Ovyn::MeshRenderer>(); }
};

/// A car's decals lie so close to its paint that they could only shadow each other.
class GameDecalsMeshRenderer : public DecalsMeshRenderer {
public:
    void OnCreate() override {
        UseLightProbes = false;
        MeshRenderer().CastShadows = false;
        MeshRenderer().ReceiveShadows = false;
    }
};

class SkinnedDecalsMeshRenderer : public DecalsMeshRenderer {
public:
    SkinnedMeshRenderer& MeshRenderer() const override { return Node().GetOrAdd<SkinnedMeshRenderer>(); }
};

class GameSkinnedDecalsMeshRenderer : public SkinnedDecalsMeshRenderer {};

}  // namespace Ovyn::DecalProjection
