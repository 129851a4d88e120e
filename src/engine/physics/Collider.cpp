/*
 * Describes the fields of the collider shapes, computes their boxes in object space and ties them
 * to the running simulation. Enabling hands a collider to the current simulation, if there is one.
 * Disabling and reshaping act only while `proxy` is set, so both do nothing for a collider that no
 * simulation holds.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/bullet/Simulation.h"
#include "engine/render/MeshRenderer.h"

namespace Ovyn {

void PhysicsMaterial::Describe(Description<PhysicsMaterial>& type) {
    OVYN_FIELDS(type, Friction, Bounciness);
}

void Collider::Describe(Description<Collider>& type) {
    OVYN_FIELDS(type, IsTrigger, Material);
}

RigidBody* Collider::Body() const {
    return Node().GetInParents<RigidBody>();
}

// Follows `Body`, so for a collider on a child object this is the object that carries the body,
// not the child.
SceneObject& Collider::Owner() const {
    const RigidBody* body = Body();
    return body ? body->Node() : Node();
}

void Collider::Reshape() {
    if (proxy) Simulation::Current()->Reshape(*proxy);
}

void Collider::OnEnable() {
    if (Simulation* simulation = Simulation::Current()) simulation->Add(*this);
}

void Collider::OnDisable() {
    if (proxy) Simulation::Current()->Remove(*this);
}

void BoxCollider::Describe(Description<BoxCollider>& type) {
    type.Base<Collider>();
    OVYN_FIELDS(type, Center, Size);
}

Bounds BoxCollider::LocalBounds() const {
    // A negative size mirrors nothing here: `abs` keeps the box's minimum below its maximum.
    return Ovyn::Bounds::Around(Center, glm::abs(Size));
}

void SphereCollider::Describe(Description<SphereCollider>& type) {
    type.Base<Collider>();
    OVYN_FIELDS(type, Center, Radius);
}

Bounds SphereCollider::LocalBounds() const {
    return Ovyn::Bounds::Around(Center, Vec3(2 * std::abs(Radius)));
}

void CapsuleCollider::Describe(Description<CapsuleCollider>& type) {
    type.Base<Collider>();
    OVYN_FIELDS(type, Center, Radius, Height);
}

Bounds CapsuleCollider::LocalBounds() const {
    const float width = 2 * std::abs(Radius);
    // The height never falls below the two round ends: Radius 0.5 with Height 0.4 gives a box of 1
    // by 1 by 1, the same as a sphere.
    return Ovyn::Bounds::Around(Center, {width, std::max(Height, width), width});
}

void MeshCollider::Describe(Description<MeshCollider>& type) {
    type.Base<Collider>();
    OVYN_FIELDS(type, Mesh, Convex);
}

// The renderer is looked up anew at each call, so a mesh assigned to it later is found by the next
// one. Null when neither has a mesh, which `LocalBounds` answers with a default box.
const Mesh* MeshCollider::MeshInUse() const {
    if (Mesh) return Mesh.get();
    const auto* renderer = Node().Get<MeshRenderer>();
    return renderer ? renderer->Mesh.get() : nullptr;
}

Bounds MeshCollider::LocalBounds() const {
    const Ovyn::Mesh* mesh = MeshInUse();
    return mesh ? mesh->Bounds() : Ovyn::Bounds();
}

}  // namespace Ovyn
