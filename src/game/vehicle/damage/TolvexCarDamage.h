#pragma once

#include <vector>

#include "engine/scene/Layers.h"
#include "game/vehicle/damage/TolvexCarDamageData.h"

namespace Ovyn {

class Mesh;
class MeshRenderer;
class SceneObject;
class TolvexCarControllerLight;
class TolvexCarControllerV;
class TolvexCarControllerWheelCollider;
struct Contact;

/// What collisions do to one car: dents, bent and lost wheels, loose parts and broken lamps. A collision moves
/// targets; meshes and wheels follow them frame by frame, and a repair leads them back.
class TolvexCarDamage {
public:
    using Wheel = TolvexCarControllerWheelCollider;

    enum class DeformationMode {
        Accurate,  ///< over about a second
        Fast,      ///< at once
    };

    /// Nothing happens while it is unset.
    Ref<TolvexCarControllerV> carController;
    /// `Initialize` gathers meshes, lights, parts and wheels by itself.
    bool automaticInstallation = true;
    LayerMask damageFilter = LayerMask::All();
    DeformationMode deformationMode = DeformationMode::Accurate;
    /// 0..100: the higher, the more of a collision's points are used.
    int damageResolution = 100;
    /// In 10,000 N·s.
    float minimumCollisionImpulse = 0.5f;

    bool meshDeformation = true;
    float randomizeVertices = 1;  ///< degrees
    float damageRadius = 0.5f;    ///< m, for parts too
    float damageMultiplier = 1;
    /// The deepest dent in m; a wheel pushed half as far comes off. 0 or less sets no limit.
    float maximumDamage = 0.5f;
    /// A repair ends when everything is closer than this to its place, in m.
    float minimumVertDistanceForDamagedMesh = 0.002f;
    bool recalculateNormals = true;
    /// Only carried: a mesh's bounds always follow its vertices.
    bool recalculateBounds = true;

    bool wheelDamage = true;
    float wheelDamageRadius = 1;
    float wheelDamageMultiplier = 1;
    bool wheelDetachment = true;
    bool lightDamage = true;
    float lightDamageRadius = 0.5f;
    /// Only carried: lamps take the plain impulse.
    float lightDamageMultiplier = 1;
    bool partDamage = true;

    bool repairNow = false;
    bool repaired = true;
    bool deformingNow = false;
    bool deformed = true;

    std::vector<Ref<MeshRenderer>> meshFilters;
    std::vector<Ref<TolvexCarDetachablePart>> detachableParts;
    std::vector<Ref<TolvexCarControllerLight>> lights;
    std::vector<Ref<Wheel>> wheels;
    TolvexCarDamageData damageData;

    static void Describe(Description<TolvexCarDamage>& type);

    void Initialize(TolvexCarControllerV& car);
    void OnCollision(const Contact& collision);
    /// A collision that came in as `impulse` N·s at these points of the world.
    void Hit(float impulse, const std::vector<Vec3>& points);
    void UpdateRepair();
    void UpdateDamage();
    void DetachWheel(Wheel& wheel);

    /// For a car without automatic installation.
    void GetMeshes(std::vector<Ref<MeshRenderer>> given) { meshFilters = std::move(given); }
    void GetLights(std::vector<Ref<TolvexCarControllerLight>> given) { lights = std::move(given); }
    void GetParts(std::vector<Ref<TolvexCarDetachablePart>> given) { detachableParts = std::move(given); }
    void GetWheels(std::vector<Ref<Wheel>> given) { wheels = std::move(given); }

private:
    /// Made on the first dent, when the renderer gets a mesh of its own: other cars share the one it had.
    struct MeshRecord {
        std::shared_ptr<Mesh> original;
        std::shared_ptr<Mesh> dented;
        std::vector<Vec3> targets;
        /// What the authored normals differ by from computed ones, so that undented panels keep their shading.
        std::vector<Vec3> normalBias;
    };

    struct WheelRecord {
        Ref<Wheel> wheel;
        Vec3 original;
        Vec3 target;
    };

    void GatherMeshes();
    bool IsOnWheel(const SceneObject& object) const;
    void RefreshRecords();
    void DamageMesh(float impulse);
    MeshRecord& RecordOf(size_t index);
    void Dent(MeshRecord& record, const Vec3& centre, const Vec3& inward, float impulse) const;
    void DamageWheel(float impulse);
    void DamagePart(float impulse);
    void DamageLight(float impulse);
    Vec3 InwardFrom(const Vec3& point) const;
    float FollowRate() const;
    void MoveVertices(const MeshRecord& record, const std::vector<Vec3>& goals) const;
    bool RepairMeshes();
    void RestoreMeshes();
    bool RepairWheels();
    bool HasFlatTyre() const;

    std::vector<MeshRecord> meshData;    // in the order of `meshFilters`
    std::vector<WheelRecord> wheelData;  // in the order of `wheels`
    std::vector<Vec3> contactPoints;
    float deformationTime = 0;
};

}  // namespace Ovyn
