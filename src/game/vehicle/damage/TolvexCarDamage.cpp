/*
 * Dents meshes, shifts or tears off wheels and passes knocks on to parts and lights after a
 * collision, and takes it all back on repair. Initialize has to run first, as the rest works on
 * its car. OnCollision filters the contact and calls Hit, which for dents and shifts only moves
 * the targets in meshData and wheelData. UpdateDamage then carries the vertices and wheels towards
 * those targets, and UpdateRepair carries them back to the originals. Both record lists match
 * meshFilters and wheels by index, which RefreshRecords restores before each use.
 */
#include "game/vehicle/damage/TolvexCarDamage.h"

#include "engine/core/Random.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "game/vehicle/damage/TolvexCarDetachablePart.h"
#include "game/vehicle/lights/TolvexCarControllerLight.h"
#include "game/vehicle/settings/TolvexCarGetBounds.h"
#include "game/vehicle/wheels/TolvexCarControllerWheelCollider.h"

namespace Ovyn {
namespace {

// An impulse of 25000 N·s counts as 2.5, and from 100000 on it counts as kHardestImpulse.
constexpr float kImpulseUnit = 10000;  // N·s
constexpr float kHardestImpulse = 10;
// With a damageMultiplier of 1, the hardest impulse pushes the point of impact in by 1 m before
// maximumDamage limits it.
constexpr float kDentPerImpulse = 0.1f;         // m
constexpr float kWheelShiftPerImpulse = 0.02f;  // m
constexpr float kReachWithoutCollider = 1;      // m
// At 0.02 s a frame this is a tenth of the way each time, which leaves about half a percent after
// the 50 frames of kSmoothDuration.
constexpr float kSmoothRate = 5;                // share of the remaining way a second
constexpr float kSmoothDuration = 1;            // s

template <class T>
std::vector<Ref<T>> RefsBelow(const SceneObject& object) {
    const std::vector<T*> found = object.GetAllInChildren<T>();
    return {found.begin(), found.end()};
}

// A wheel that was torn off is inactive, so later hits pass it by.
bool IsThere(const Component* component) {
    return component && component->Node().IsActive();
}

/// 1 at the point of impact, 0 from `radius` on.
float Falloff(float distance, float radius) {
    // At 0.5 from the impact with a radius of 2, three quarters of the strength is left.
    return 1 - Clamp01(RatioOrZero(distance, radius));
}

// The bounds rule out distant meshes before any vertex is transformed. DamageMesh asks this before
// RecordOf, so a mesh out of reach is not copied.
bool HasVertexNear(const MeshRenderer& renderer, const Vec3& point, float radius) {
    if (Distance(renderer.WorldBounds().ClosestPoint(point), point) > radius) return false;
    const auto isNear = [&](const Vec3& vertex) {
        return Distance(renderer.Node().PointToWorld(vertex), point) <= radius;
    };
    return std::ranges::any_of(renderer.Mesh->Vertices(), isNear);
}

Quat RandomTilt(float degrees) {
    if (degrees <= 0) return {};
    const Vec3 angles{Random::Range(-degrees, degrees), Random::Range(-degrees, degrees),
                      Random::Range(-degrees, degrees)};
    return Euler(angles);
}

/// A copy of a wheel's model that rolls away by itself.
void DropCopy(const SceneObject& model, float mass) {
    SceneObject& copy = Instantiate(model, {.Position = model.Position(), .Rotation = model.Rotation()});
    // The model may have been switched off itself, and the copy would take that over.
    copy.SetActive(true);
    copy.Add<RigidBody>().Mass = mass;

    // Only the biggest mesh gives the copy its collision shape; without one it gets no collider.
    const MeshRenderer* biggest = TolvexCarGetBounds::GetBiggestMesh(copy);
    if (!biggest) return;
    SceneObject& shape = SceneObject::Create("Mesh Collider", &copy);
    shape.SetPose(biggest->Node().Position(), biggest->Node().Rotation());
    shape.SetLocalScale(biggest->Node().WorldScale());
    auto& collider = shape.Add<MeshCollider>();
    collider.Mesh = biggest->Mesh;
    collider.Convex = true;
}

}  // namespace

void TolvexCarDamage::Describe(Description<TolvexCarDamage>& type) {
    OVYN_FIELDS(type, automaticInstallation, damageFilter, deformationMode, damageResolution, minimumCollisionImpulse,
                meshDeformation, randomizeVertices, damageRadius, damageMultiplier, maximumDamage,
                minimumVertDistanceForDamagedMesh, recalculateNormals, recalculateBounds, wheelDamage,
                wheelDamageRadius, wheelDamageMultiplier, wheelDetachment, lightDamage, lightDamageRadius,
                lightDamageMultiplier, partDamage, meshFilters, detachableParts, lights, wheels);
    OVYN_STATE(type, carController, repairNow, repaired, deformingNow, deformed, damageData);
}

void TolvexCarDamage::Initialize(TolvexCarControllerV& car) {
    carController = car;
    // Otherwise the lists stay as they were authored.
    if (automaticInstallation) {
        GatherMeshes();
        lights = RefsBelow<TolvexCarControllerLight>(car.Node());
        detachableParts = RefsBelow<TolvexCarDetachablePart>(car.Node());
        wheels = RefsBelow<Wheel>(car.Node());
    }
    // Has to follow the gathering, or it would be handed the old list of parts.
    damageData.GetParts(detachableParts);
}

void TolvexCarDamage::GatherMeshes() {
    meshFilters.clear();
    for (MeshRenderer* renderer : carController->Node().GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        // Wheel models are left out: DamageWheel moves a wheel as a whole instead of denting it.
        if (!renderer->Mesh || IsOnWheel(renderer->Node())) continue;
        // Dents are worked out from the vertices, so a mesh that cannot be read is reported and
        // stays in shape.
        if (renderer->Mesh->IsReadable) {
            meshFilters.emplace_back(renderer);
        } else {
            Log::Error(
                "Not deformable mesh detected. Mesh of the {} isReadable is false; Read/Write must be enabled in "
                "import settings for this model!",
                renderer->Node().Name);
        }
    }
}

bool TolvexCarDamage::IsOnWheel(const SceneObject& object) const {
    const auto holdsIt = [&](const Wheel* wheel) { return wheel->wheelModel && object.IsUnder(*wheel->wheelModel); };
    return std::ranges::any_of(carController->allWheelColliders(), holdsIt);
}

// A mesh that was swapped or rebuilt since its first dent, or a wheel that was replaced, starts afresh.
void TolvexCarDamage::RefreshRecords() {
    meshData.resize(meshFilters.size());
    for (size_t i = 0; i < meshData.size(); ++i) {
        MeshRecord& record = meshData[i];
        // A record without a dented copy is still empty and has nothing to compare.
        if (!record.dented) continue;
        const bool isShown = meshFilters[i] && meshFilters[i]->Mesh == record.dented;
        if (!isShown || record.dented->Vertices().size() != record.targets.size()) record = {};
    }

    wheelData.resize(wheels.size());
    for (size_t i = 0; i < wheelData.size(); ++i) {
        Wheel* wheel = wheels[i];
        if (wheelData[i].wheel.Get() == wheel) continue;
        // The present position becomes the one a repair returns to, so a wheel has to be recorded
        // before its first shift.
        const Vec3 position = wheel ? wheel->Node().LocalPosition() : Vec3();
        wheelData[i] = {wheel, position, position};
    }
}

// The first dent gives the renderer a mesh of its own, so other objects that share the original
// keep their shape. The original is held for RestoreMeshes.
TolvexCarDamage::MeshRecord& TolvexCarDamage::RecordOf(size_t index) {
    MeshRecord& record = meshData[index];
    if (record.dented) return record;

    record.original = meshFilters[index]->Mesh;
    record.dented = meshFilters[index]->Mesh = std::make_shared<Mesh>(*record.original);
    const MeshData& data = record.original->Data();
    record.targets = data.Vertices;
    if (data.Normals.size() == data.Vertices.size()) {
        // What the authored normals differ by from smoothed ones. MoveVertices adds it to the new
        // smooth normals, which keeps hard edges and gives an undented mesh its authored shading.
        // If the counts differ the bias stays empty and plain smooth normals are used.
        record.normalBias = SmoothNormals(data.Vertices, data.Triangles);
        std::ranges::transform(data.Normals, record.normalBias, record.normalBias.begin(), std::minus());
    }
    return record;
}

void TolvexCarDamage::OnCollision(const Contact& collision) {
    if (!collision.Other || !damageFilter.Has(collision.Other->Owner().Layer)) return;
    std::vector<Vec3> points;
    points.reserve(collision.Points.size());
    for (const ContactPoint& point : collision.Points) points.push_back(point.Position);
    Hit(Length(collision.Impulse), points);
}

void TolvexCarDamage::Hit(float impulse, const std::vector<Vec3>& points) {
    if (!carController || !carController->useDamage) return;
    const float amount = std::min(impulse / kImpulseUnit, kHardestImpulse);
    // The threshold is in the scaled unit: a minimumCollisionImpulse of 0.5 means 5000 N·s.
    if (amount < minimumCollisionImpulse || amount <= 0) return;

    // A new hit breaks off a repair that is still under way.
    repairNow = repaired = deformed = false;
    deformingNow = true;

    // A damageResolution of 0 uses every sixth contact point, 60 gives 3.5 and so every third, and
    // 120 or more uses them all. The first point is used in each case.
    const auto step = static_cast<size_t>(6 - 5 * Clamp01(static_cast<float>(damageResolution) / 20 / 6));
    contactPoints.clear();
    for (size_t i = 0; i < points.size(); i += step) contactPoints.push_back(points[i]);

    // DamageMesh uses the index of a mesh filter for its record, so the lists must have the same
    // length by now.
    RefreshRecords();
    if (meshDeformation) DamageMesh(amount);
    if (wheelDamage) DamageWheel(amount);
    if (partDamage) DamagePart(amount);
    if (lightDamage) DamageLight(amount);
}

/// In the car's own space, and a metre long in the world.
Vec3 TolvexCarDamage::InwardFrom(const Vec3& point) const {
    const SceneObject& car = carController->Node();
    return MultiplyVector(car.WorldToLocal(), Normalized(carController->Middle() - point));
}

void TolvexCarDamage::DamageMesh(float impulse) {
    // HasVertexNear looks at the vertices as they are drawn, while Dent moves the targets, so the
    // dents of several points add up before anything is seen to move.
    for (const Vec3& point : contactPoints) {
        for (size_t i = 0; i < meshFilters.size(); ++i) {
            const MeshRenderer* renderer = meshFilters[i];
            if (!IsThere(renderer) || !renderer->Mesh || !HasVertexNear(*renderer, point, damageRadius)) continue;
            Dent(RecordOf(i), renderer->Node().PointToLocal(point), InwardFrom(point), impulse);
        }
    }
}

void TolvexCarDamage::Dent(MeshRecord& record, const Vec3& centre, const Vec3& inward, float impulse) const {
    const std::vector<Vec3>& original = record.original->Vertices();
    for (size_t i = 0; i < std::min(record.targets.size(), original.size()); ++i) {
        Vec3& target = record.targets[i];
        // Measured from the target, so dents still on their way count as already made.
        const float distance = Distance(target, centre);
        if (distance > damageRadius) continue;

        // An impulse of 2 at half the radius, with a multiplier of 1, gives a depth of 0.1.
        const float depth = impulse * Falloff(distance, damageRadius) * damageMultiplier * kDentPerImpulse;
        target += RandomTilt(randomizeVertices) * (inward * depth);
        // The limit counts from the original vertex, so repeated hits cannot add up beyond it.
        // Zero or less means no limit.
        if (maximumDamage > 0) target = original[i] + ClampLength(target - original[i], maximumDamage);
    }
}

void TolvexCarDamage::DamageWheel(float impulse) {
    for (auto& [wheel, original, target] : wheelData) {
        if (!IsThere(wheel)) continue;
        const Bounds bounds = wheel->wheelCollider().Bounds();
        for (const Vec3& point : contactPoints) {
            const float distance = Distance(bounds.ClosestPoint(point), point);
            if (distance >= wheelDamageRadius) continue;

            const float shift = impulse * Falloff(distance, wheelDamageRadius) * wheelDamageMultiplier;
            // An impulse of 5 right at the wheel, with a multiplier of 1, shifts it by 0.1.
            target += InwardFrom(point) * (shift * kWheelShiftPerImpulse);
            // With a maximumDamage of 0.5 a wheel comes off once it is more than 0.25 from its
            // place; without a limit it stays on.
            const bool isTornOff = maximumDamage > 0 && Distance(target, original) > maximumDamage / 2;
            if (isTornOff && wheelDetachment) DetachWheel(*wheel);
        }
    }
}

// The wheel is switched off and not destroyed, so RepairWheels can bring it back. The active check
// also stops a second contact point of the same hit from dropping another copy.
void TolvexCarDamage::DetachWheel(Wheel& wheel) {
    if (!carController || !wheel.Node().IsActive()) return;
    wheel.Node().SetActive(false);
    if (wheel.wheelModel) DropCopy(*wheel.wheelModel, wheel.wheelCollider().Mass);
    carController->ESPBroken = true;
}

// A part with a collider takes a share that fades over damageRadius. One without takes the full
// impulse within a metre of its origin. Each contact point in reach knocks it again.
void TolvexCarDamage::DamagePart(float impulse) {
    for (const Vec3& point : contactPoints) {
        for (TolvexCarDetachablePart* part : detachableParts) {
            if (!IsThere(part)) continue;
            if (part->partCollider) {
                const float distance = Distance(part->partCollider->ClosestPointOnBounds(point), point);
                if (distance <= damageRadius) part->OnCollision(impulse * Falloff(distance, damageRadius));
            } else if (Distance(part->Node().Position(), point) < kReachWithoutCollider) {
                part->OnCollision(impulse);
            }
        }
    }
}

void TolvexCarDamage::DamageLight(float impulse) {
    for (const Vec3& point : contactPoints) {
        for (TolvexCarControllerLight* light : lights) {
            if (IsThere(light) && Distance(light->Node().Position(), point) < lightDamageRadius)
                light->OnCollision(impulse);
        }
    }
}

float TolvexCarDamage::FollowRate() const {
    // In fast mode the whole way is covered in one step.
    return deformationMode == DeformationMode::Fast ? 1 : kSmoothRate * Time::Delta();
}

// The normals follow the dents only once the mesh is drawn, as it is moved every frame while it deforms.
void TolvexCarDamage::MoveVertices(const MeshRecord& record, const std::vector<Vec3>& goals) const {
    const auto move = [&goals, rate = FollowRate()](MeshData& data) {
        for (size_t i = 0; i < std::min(goals.size(), data.Vertices.size()); ++i) {
            data.Vertices[i] = Lerp(data.Vertices[i], goals[i], rate);
        }
    };
    if (!recalculateNormals) return move(record.dented->Edit());

    // The bias is captured by value, since the normals are worked out later, when the record may
    // already be cleared.
    record.dented->Reshape(move, [bias = record.normalBias](MeshData& data) {
        data.Normals = SmoothNormals(data.Vertices, data.Triangles);
        for (size_t i = 0; i < bias.size(); ++i) data.Normals[i] = Normalized(data.Normals[i] + bias[i]);
    });
}

void TolvexCarDamage::UpdateDamage() {
    if (!carController) return;
    // Runs whether or not anything is being deformed.
    damageData.CalculateDamage();
    if (!deformingNow || deformed) return;

    RefreshRecords();
    for (const MeshRecord& record : meshData) {
        if (record.dented) MoveVertices(record, record.targets);
    }
    for (const auto& [wheel, original, target] : wheelData) {
        if (wheel) wheel->Node().SetLocalPosition(Lerp(wheel->Node().LocalPosition(), target, FollowRate()));
    }

    deformationTime += Time::Delta();
    // Smooth mode ends by the clock, not on arrival, so a vertex may stop just short of its
    // target.
    deformed = deformationMode == DeformationMode::Fast || deformationTime > kSmoothDuration;
    if (deformed) {
        deformingNow = false;
        deformationTime = 0;
    }
}

void TolvexCarDamage::UpdateRepair() {
    if (!carController || !repairNow) return;
    // A flat tyre is broken too, though no knock has left anything else to mend. A request with nothing to mend lapses,
    // or the next puncture would be mended wherever it happened.
    if (repaired && !HasFlatTyre()) {
        repairNow = false;
        return;
    }

    RefreshRecords();
    const bool meshesAreWhole = RepairMeshes();
    const bool wheelsAreWhole = RepairWheels();
    // Parts and lights are told again in each step, for as long as the meshes and wheels take to
    // return.
    for (TolvexCarDetachablePart* part : detachableParts) {
        if (part) part->OnRepair();
    }
    for (TolvexCarControllerLight* light : lights) {
        if (light) light->OnRepair();
    }

    repaired = meshesAreWhole && wheelsAreWhole;
    if (repaired) {
        repairNow = false;
        // Only now are the vertices close enough to the originals for the swap not to show.
        RestoreMeshes();
    }
}

bool TolvexCarDamage::RepairMeshes() {
    const auto isClose = [this](const Vec3& a, const Vec3& b) {
        return Distance(a, b) < minimumVertDistanceForDamagedMesh;
    };
    bool areWhole = true;
    for (MeshRecord& record : meshData) {
        if (!record.dented) continue;
        const std::vector<Vec3>& original = record.original->Vertices();
        MoveVertices(record, original);
        // The targets follow the repair, so a hit in the middle of it dents the mesh as it then
        // stands and does not bring old dents back.
        record.targets = record.dented->Vertices();
        // A mesh whose vertex count no longer matches counts as whole, or the repair would not
        // end.
        if (original.size() == record.targets.size() && !std::ranges::equal(record.targets, original, isClose))
            areWhole = false;
    }
    return areWhole;
}

// Relies on the RefreshRecords of the same repair step to have matched each record to its filter.
// Dropping the records lets the next hit start from the original mesh.
void TolvexCarDamage::RestoreMeshes() {
    for (size_t i = 0; i < meshData.size(); ++i) {
        if (meshData[i].dented) meshFilters[i]->Mesh = meshData[i].original;
    }
    meshData.clear();
}

bool TolvexCarDamage::HasFlatTyre() const {
    return std::ranges::any_of(wheels, [](const Wheel* wheel) { return wheel && wheel->deflated; });
}

// Treats each wheel on the list, damaged or not: it is set upright, switched on and inflated at
// the first step, while its position may take longer in smooth mode. The target moves along, so a
// later hit shifts the wheel from where it then is.
bool TolvexCarDamage::RepairWheels() {
    bool areWhole = true;
    for (auto& [wheel, original, target] : wheelData) {
        if (!wheel) continue;
        target = Lerp(wheel->Node().LocalPosition(), original, FollowRate());
        if (Distance(target, original) >= minimumVertDistanceForDamagedMesh) areWhole = false;

        wheel->Node().SetLocalPosition(target);
        wheel->Node().SetLocalRotation(Quat());
        wheel->Node().SetActive(true);
        wheel->Inflate();
        carController->ESPBroken = false;
    }
    return areWhole;
}

}  // namespace Ovyn
