/*
 * Projectors that answer each getter from a scene component instead of from stored values. Nothing
 * is cached, so two calls can differ if the component or its node changed in between. The mesh
 * blocks and projection flags inherited from the base belong to the wrapper, so two wrappers of
 * one component keep separate ones.
 */
#pragma once

#include "game/decals/projectors/DecalProjectorComponent.h"
#include "game/decals/projectors/GenericDecalProjectorBase.h"

namespace Ovyn::DecalProjection {

/// A projector that reads a component, as it is at each moment.
template <class Base, class ProjectorComponent>
class WrappedProjector : public Base {
public:
    // Takes a reference, so a wrapper cannot be made without a component. Each getter follows the
    // kept Ref, so the component must still exist whenever one is called.
    explicit WrappedProjector(ProjectorComponent& component) : m_DecalProjector(component) {}

    Vec3 Position() const override { return m_DecalProjector->Node().Position(); }
    Quat Rotation() const override { return m_DecalProjector->Node().Rotation(); }
    // The local scale, not the world's: stored decals rely on it.
    Vec3 Scale() const override { return m_DecalProjector->Node().LocalScale(); }
    float CullingAngle() const override { return m_DecalProjector->cullingAngle; }
    float MeshOffset() const override { return m_DecalProjector->meshOffset; }
    int UV1RectangleIndex() const override { return m_DecalProjector->uv1RectangleIndex; }
    int UV2RectangleIndex() const override { return m_DecalProjector->uv2RectangleIndex; }
    Color VertexColor() const override { return m_DecalProjector->vertexColor; }
    float VertexColorBlending() const override { return m_DecalProjector->VertexColorBlending(); }

protected:
    // Protected, so that each subclass can offer it publicly under a name that tells which kind of
    // component it returns.
    ProjectorComponent* WrappedComponent() const { return m_DecalProjector; }

private:
    Ref<ProjectorComponent> m_DecalProjector;
};

class WrappedDecalProjector : public WrappedProjector<DecalProjectorBase, DecalProjectorComponent> {
public:
    using WrappedProjector::WrappedProjector;

    DecalProjectorComponent* WrappedDecalProjectorComponent() const { return WrappedComponent(); }
};

class WrappedSkinnedDecalProjector
    : public WrappedProjector<SkinnedDecalProjectorBase, SkinnedDecalProjectorComponent> {
public:
    using WrappedProjector::WrappedProjector;

    SkinnedDecalProjectorComponent* WrappedSkinnedDecalProjectorComponent() const { return WrappedComponent(); }
};

}  // namespace Ovyn::DecalProjection
