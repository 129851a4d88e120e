#pragma once

#include <memory>

#include "engine/core/Asset.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace Ovyn {

class ColliderProxy;
class Mesh;
class RigidBody;

/// A kind of surface: `catalogues/<path>.json`. Two surfaces in contact use the means of their values. Tyres have
/// their own friction and use a material only to tell one ground from another.
struct PhysicsMaterial : Asset {
    float Friction = 0.6f;
    float Bounciness = 0;

    static void Describe(Description<PhysicsMaterial>& type);
};

/// A shape that belongs to the nearest body on or above its object, or stands still when there is none. It follows
/// its object's transform and layer by itself.
class Collider : public Component {
public:
    /// A trigger stops nothing and reports what overlaps it. One of the two must be on a body or be a CapsuleMover,
    /// and concave meshes are never reported.
    bool IsTrigger = false;
    std::shared_ptr<PhysicsMaterial> Material;

    static void Describe(Description<Collider>& type);

    RigidBody* Body() const;
    /// The object of the body, else the collider's own.
    SceneObject& Owner() const;
    /// The box around the shape in the object's own space.
    virtual Ovyn::Bounds LocalBounds() const = 0;
    Ovyn::Bounds Bounds() const { return LocalBounds().Transformed(Node().LocalToWorld()); }
    Vec3 ClosestPointOnBounds(const Vec3& point) const { return Bounds().ClosestPoint(point); }

    /// Call after changing a field of a collider that has already been through a physics step or a cast.
    void Reshape();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Simulation;

    ColliderProxy* proxy = nullptr;
};

class BoxCollider : public Collider {
public:
    Vec3 Center;
    Vec3 Size{1};

    static void Describe(Description<BoxCollider>& type);
    Ovyn::Bounds LocalBounds() const override;
};

class SphereCollider : public Collider {
public:
    Vec3 Center;
    float Radius = 0.5f;

    static void Describe(Description<SphereCollider>& type);
    Ovyn::Bounds LocalBounds() const override;
};

/// Stands along its object's y axis.
class CapsuleCollider : public Collider {
public:
    Vec3 Center;
    float Radius = 0.5f;
    float Height = 2;  ///< from tip to tip

    static void Describe(Description<CapsuleCollider>& type);
    Ovyn::Bounds LocalBounds() const override;
};

/// The triangles of a mesh, or their convex hull. Triangles are solid only where there is no body; on one they serve
/// casts alone.
class MeshCollider : public Collider {
public:
    std::shared_ptr<Ovyn::Mesh> Mesh;  ///< None takes that of the object's MeshRenderer.
    bool Convex = false;

    static void Describe(Description<MeshCollider>& type);
    const Ovyn::Mesh* MeshInUse() const;
    Ovyn::Bounds LocalBounds() const override;
};

}  // namespace Ovyn
