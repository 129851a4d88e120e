/*
 * Each frame the distance to the main camera is turned into a level, and a change of level
 * switches the groups up to it on and the rest off. A routine fills the groups once, a physics
 * step after the start.
 */
#include "game/vehicle/accessories/TolvexCarLOD.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "game/vehicle/camera/CameraMounts.h"
#include "game/vehicle/lights/TolvexCarControllerLight.h"
#include "game/vehicle/wheels/TolvexCarControllerWheelCollider.h"

namespace Ovyn {
namespace {

/// By level, in metres before the bias. Beyond the first the level stays as it was.
constexpr float kReach[] = {100, 50, 25};

template <class T>
void AddAll(TolvexCarLOD::LODGroup& group, const SceneObject& car) {
    for (const T* component : car.GetAllInChildren<T>()) group.Add(&component->Node());
}

}  // namespace

void TolvexCarLOD::LODGroup::Add(SceneObject* object) {
    // Skips null, and an object already listed, such as one that carries both a camera mount and
    // an emitter.
    if (object && std::ranges::find(group, object, &Ref<SceneObject>::Get) == group.end()) group.emplace_back(object);
}

void TolvexCarLOD::LODGroup::Switch(bool on) {
    // Acts only on a change of state, so repeated calls do not undo what other code has since done
    // to the objects.
    if (std::exchange(active, on) == on) return;
    for (SceneObject* object : group) SetActive(object, on);
    for (TolvexCarControllerWheelCollider* wheel : wheelColliderGroup) {
        if (wheel) wheel->alignWheel = wheel->drawSkid = on;
    }
}

void TolvexCarLOD::Describe(Description<TolvexCarLOD>& type) {
    OVYN_FIELDS(type, lodBias);
    OVYN_STATE(type, distanceToCamera, level);
}

void TolvexCarLOD::OnStart() {
    FillGroups();
}

// After a step, when the wheels and exhausts have made their particles and sounds.
Routine TolvexCarLOD::FillGroups() {
    co_await NextPhysicsStep();

    LODGroup& always = lodGroup[0];
    AddAll<TolvexCarControllerLight>(always, Node());
    const auto wheels = Node().GetAllInChildren<TolvexCarControllerWheelCollider>();
    always.wheelColliderGroup.assign(wheels.begin(), wheels.end());

    LODGroup& nearby = lodGroup[1];
    nearby.Add(Node().Find(TolvexCarControllerCore::kSoundsName));
    AddAll<CameraMount>(nearby, Node());
    AddAll<ParticleEmitter>(nearby, Node());
}

void TolvexCarLOD::OnFrame() {
    // Without a main camera the last distance stands.
    if (const Camera* camera = Camera::Main())
        distanceToCamera = Distance(Node().Position(), camera->Node().Position());
    for (int i = 0; i < std::ssize(kReach); ++i) {
        // The reaches shrink, so the last one that holds wins. With a bias of 2 they are 200, 100
        // and 50 m, and a car 80 m away gets level 1.
        if (distanceToCamera < kReach[i] * lodBias) level = i;
    }
    // The old level starts at -1, so the first frame applies the groups whatever the level is.
    if (std::exchange(oldLevel, level) != level) SetLOD();
}

void TolvexCarLOD::SetLOD() {
    for (int i = 0; i < std::ssize(lodGroup); ++i) i <= level ? lodGroup[i].EnableGroup() : lodGroup[i].DisableGroup();
}

}  // namespace Ovyn
