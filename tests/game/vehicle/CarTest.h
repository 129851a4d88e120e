#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "game/vehicle/wheels/TolvexCarControllerWheelCollider.h"
#include "support/GameTest.h"
#include "support/TestMeshes.h"

namespace Ovyn {

inline constexpr const char* kCarIds[] = {"Sedan", "SportSedan", "Coupe", "Muscle", "Hatch", "Suv", "Pickup", "Truck"};

/// The game's own cars on endless flat asphalt, driven through their input records.
class CarTest : public GameTest {
protected:
    static constexpr Vec3 kStart{50, 0.02f, 50};

    CarTest() {
        auto& ground = SceneObject::Create("Ground").Add<MeshCollider>();
        ground.Mesh = FloorMesh(12000, 60);
        ground.Material = Assets::Load<PhysicsMaterial>("Asphalt");
    }

    /// A copy of a template without what belongs to the network and the game modes, which would drive it.
    static SceneObject& Place(const std::string& path, const Vec3& position, float heading = 0) {
        const auto strip = [](SceneObject& copy) {
            std::vector<Component*> foreign = copy.GetAll<Component>();
            std::erase_if(foreign, [](const Component* component) {
                const std::string_view name = component->DescribedType()->Name;
                return name.starts_with("Tolvex") || name == "RigidBody" || name == "Joint" ||
                       name.ends_with("Collider");
            });
            for (Component* component : foreign) component->RemoveNow();
        };
        return *Instantiate(path, {.Position = position, .Rotation = Euler(0, heading, 0), .Prepare = strip});
    }

    /// Replaces `car` with a new one that has come to rest.
    void Spawn(const std::string& id = "Sedan") {
        if (car) car->Node().DestroyNow();
        car = Place("Player-Cars/" + id, kStart).Get<TolvexCarControllerV>();
        RunFor(1, frame);
    }

    /// Holds the inputs, and calls `watch` after each frame.
    void Drive(const TolvexCarInputs& inputs, float seconds, const std::function<void()>& watch = {}) {
        car->inputs = inputs;
        for (int i = RoundToInt(seconds / frame); i > 0; --i) {
            RunFrames(1, frame);
            if (watch) watch();
        }
    }

    /// Answers how long it took, or a minute.
    float DriveUntil(const TolvexCarInputs& inputs, const std::function<bool()>& isThere) {
        float seconds = 0;
        for (; !isThere() && seconds < 60; seconds += frame) Drive(inputs, frame);
        return seconds;
    }

    float Reach(float speed, float boost = 0) {
        return DriveUntil({.throttleInput = 1, .boostInput = boost}, [&] { return car->speed >= speed; });
    }

    /// Degrees between where the car points and where it goes.
    float SlideAngle() const { return Angle(car->Node().Forward(), car->rigid()->Velocity()); }
    float Tilt() const { return Angle(car->Node().Up(), kUp); }

    Ref<TolvexCarControllerV> car;
    float frame = kFrame;
};

}  // namespace Ovyn
