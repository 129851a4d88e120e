/*
 * Gives a collider its Bullet shape and keeps it placed, either as a static object of its own or
 * as a part of a body's compound. `Follow` compares versions and the trigger flag with what was
 * built last, then rebuilds, places again or does nothing. Scale is worked into the shape, so a
 * new scale means a new shape. The old one leaves the world or the body before it is replaced, as
 * Bullet keeps bare pointers to it.
 */
#include "engine/physics/bullet/ColliderProxy.h"

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>

#include "engine/physics/CapsuleMover.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/MeshShape.h"
#include "engine/render/Mesh.h"

namespace Ovyn {
namespace {

constexpr float kThinnest = 0.002f;   // m
constexpr float kHullMargin = 0.01f;  // m

std::unique_ptr<btCollisionShape> HullOf(const Mesh& mesh, const Vec3& scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec3& vertex : mesh.Vertices()) hull->addPoint(ToBullet(vertex * scale), false);
    hull->optimizeConvexHull();
    hull->setMargin(kHullMargin);
    // The points were added without updating the box, and the box includes the margin, so this
    // comes last.
    hull->recalcLocalAabb();
    return hull;
}

std::unique_ptr<btCollisionShape> PrimitiveOf(const Collider& collider, const Vec3& scale) {
    // The absolute value allows for mirrored scales, the least size for flat ones.
    const Vec3 half = glm::max(collider.LocalBounds().Extents() * glm::abs(scale), Vec3(kThinnest));
    const float radius = std::max(half.x, half.z);
    if (dynamic_cast<const SphereCollider*>(&collider))
        return std::make_unique<btSphereShape>(std::max(radius, half.y));
    if (dynamic_cast<const CapsuleCollider*>(&collider)) {
        // Bullet wants the distance between the centres of the caps: half a height of 0.9 and a
        // radius of 0.3 give 1.2. A capsule no taller than it is wide becomes a sphere.
        return std::make_unique<btCapsuleShape>(radius, 2 * std::max(half.y - radius, 0.0f));
    }
    return std::make_unique<btBoxShape>(ToBullet(half));
}

}  // namespace

ColliderProxy* Occupant::At(int index) const {
    // A lone collider ignores the index. In a body it is the number of the compound's child, which
    // matches because `Assemble` adds the children in the order of `Colliders`.
    if (!Body) index = 0;
    return index >= 0 && index < std::ssize(Colliders) ? Colliders[index] : nullptr;
}

ColliderProxy::ColliderProxy(Collider& source, btCollisionWorld& world)
    : Source(source), world(world), occupant{{this}}, isMover(dynamic_cast<CapsuleMover*>(&source) != nullptr) {
    object.setUserPointer(&occupant);
    object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // Bullet skips pairs in which neither side is active, so a static object costs sleeping bodies
    // nothing.
    object.forceActivationState(ISLAND_SLEEPING);
}

ColliderProxy::~ColliderProxy() {
    Withdraw();
}

void ColliderProxy::Withdraw() {
    if (object.getBroadphaseHandle()) world.removeCollisionObject(&object);
    if (IsPartOfBody()) Body->RemovePart(*this);
    placedVersion.reset();
}

void ColliderProxy::MoveTo(BodyProxy* body) {
    if (body == Body) return;
    // Before `Body` changes, as the old body has to give up the part.
    Withdraw();
    Body = body;
}

void ColliderProxy::Follow() {
    const unsigned version = PoseVersion();
    if (Source.IsTrigger != isTrigger) NeedsShape = true;
    if (!NeedsShape && version == placedVersion) return;

    if (NeedsShape || Distance(Source.Node().WorldScale(), scale) > 1e-4f) {
        Withdraw();
        BuildShape();
    }
    if (shape) Place();
    // Noted without a shape as well, so that a mesh that cannot be used is not tried again on
    // every call.
    placedVersion = PoseVersion();
}

// A part of a body is placed again only when it has moved within the body.
unsigned ColliderProxy::PoseVersion() const {
    if (!IsPartOfBody()) return Source.Node().TransformVersion();

    unsigned version = Body->ScaleVersion();
    const SceneObject* top = &Body->Source.Node();
    // The body's own link is left out, so a moving body does not have its parts placed anew.
    for (const SceneObject* link = &Source.Node(); link && link != top; link = link->Parent())
        version += link->LocalVersion();
    return version;
}

void ColliderProxy::BuildShape() {
    NeedsShape = false;
    isTrigger = Source.IsTrigger;
    scale = Source.Node().WorldScale();
    // The shape goes first, because it reads the arrays in `triangles`.
    shape.reset();
    triangles.reset();
    hullFaces.clear();

    const auto* meshCollider = dynamic_cast<const MeshCollider*>(&Source);
    // Mesh points already count from the object's origin; a primitive is built round its own
    // centre, which `Place` then offsets.
    center = meshCollider ? Vec3() : Source.LocalBounds().Center();
    if (!meshCollider) {
        shape = PrimitiveOf(Source, scale);
    } else if (const Mesh* mesh = meshCollider->MeshInUse(); mesh && mesh->IsSound() && !mesh->Triangles().empty()) {
        if (meshCollider->Convex) {
            shape = HullOf(*mesh, scale);
            hullFaces = FacesOf(static_cast<const btConvexHullShape&>(*shape));
        } else {
            BuildTriangles(*mesh);
        }
    }
    if (shape) shape->setUserPointer(&Source);
}

// From a copy, as a hull with faces of its own would meet other shapes in another way.
std::vector<ColliderProxy::FacePlane> ColliderProxy::FacesOf(const btConvexHullShape& hull) {
    btConvexHullShape copy(&hull.getUnscaledPoints()->getX(), hull.getNumPoints());
    if (!copy.initializePolyhedralFeatures() || !copy.getConvexPolyhedron()) return {};
    const btConvexPolyhedron& polyhedron = *copy.getConvexPolyhedron();
    if (polyhedron.m_vertices.size() == 0) return {};

    btVector3 middle(0, 0, 0);
    for (int i = 0; i < polyhedron.m_vertices.size(); ++i) middle += polyhedron.m_vertices[i];
    middle /= static_cast<float>(polyhedron.m_vertices.size());
    std::vector<FacePlane> faces;
    for (int i = 0; i < polyhedron.m_faces.size(); ++i) {
        const btScalar* plane = polyhedron.m_faces[i].m_plane;
        FacePlane face{btVector3(plane[0], plane[1], plane[2]), plane[3]};
        // The middle of the corners lies inside, so a normal that points towards it is turned
        // outward: for a face at x = 1 with normal (-1, 0, 0) and offset 1, a middle at 0 gives 1,
        // and both change sign.
        if (face.Normal.dot(middle) + face.Offset > 0) face = {-face.Normal, -face.Offset};
        faces.push_back(face);
    }
    return faces;
}

void ColliderProxy::BuildTriangles(const Mesh& mesh) {
    triangles = std::make_unique<Triangles>();
    triangles->Indices = mesh.Triangles();
    for (const Vec3& vertex : mesh.Vertices()) triangles->Vertices.push_back(vertex * scale);

    btIndexedMesh lists;
    lists.m_numTriangles = static_cast<int>(triangles->Indices.size() / 3);
    // Bullet reads these arrays in place, so they must be complete before their addresses are
    // taken, and live as long as the shape.
    lists.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(triangles->Indices.data());
    lists.m_triangleIndexStride = 3 * sizeof(int);
    lists.m_numVertices = static_cast<int>(triangles->Vertices.size());
    lists.m_vertexBase = reinterpret_cast<const unsigned char*>(triangles->Vertices.data());
    lists.m_vertexStride = sizeof(Vec3);
    triangles->Array.addIndexedMesh(lists);

    auto tree = std::make_unique<MeshShape>(triangles->Array, triangles->Vertices, triangles->Indices);
    // So that a body which slides over the mesh does not trip on the edges between its triangles.
    btGenerateInternalEdgeInfo(tree.get(), &triangles->Edges);
    triangles->Rays = std::make_unique<TreeRays>(*tree, triangles->Vertices, triangles->Indices);
    shape = std::move(tree);
}

void ColliderProxy::Place() {
    const SceneObject& node = Source.Node();
    if (IsPartOfBody()) {
        // Through the local transforms, which are exact however far from the origin the body is.
        Vec3 position = center;
        Quat rotation;
        const SceneObject* top = &Body->Source.Node();
        for (const SceneObject* link = &node; link && link != top; link = link->Parent()) {
            position = link->LocalPosition() + link->LocalRotation() * (position * link->LocalScale());
            rotation = link->LocalRotation() * rotation;
        }
        // The compound has no scale, so the top's is applied to the position; the shape already
        // has its own.
        poseInBody = ToBullet(position * top->WorldScale(), rotation);
        return Body->SetPart(*this);
    }

    const Vec3 position = node.PointToWorld(center);
    if (!IsFinite(position)) return;
    object.setWorldTransform(ToBullet(position, node.Rotation()));
    if (object.getBroadphaseHandle()) return world.updateSingleAabb(&object);

    // Otherwise the mask is 0, and Bullet's own filter pairs the object with nothing. One that
    // stops bodies meets only dynamic ones.
    const bool stopsBodies = !Body && !isTrigger && !isMover;
    object.setCollisionShape(shape.get());
    world.addCollisionObject(&object, btBroadphaseProxy::StaticFilter,
                             stopsBodies ? btBroadphaseProxy::DefaultFilter : 0);
}

btTransform ColliderProxy::WorldPose() const {
    // A part follows the body's present pose in Bullet without another `Place`.
    return IsPartOfBody() ? Body->OriginPose() * poseInBody : object.getWorldTransform();
}

Bounds ColliderProxy::WorldBounds() const {
    btVector3 min;
    btVector3 max;
    // Needs a shape, which a mesh collider may lack.
    shape->getAabb(WorldPose(), min, max);
    return {FromBullet(min), FromBullet(max)};
}

}  // namespace Ovyn
