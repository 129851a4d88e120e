#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Mesh.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "game/vehicle/wheels/TolvexCarControllerWheelCollider.h"
#include "support/GameTest.h"

namespace Ovyn {

inline constexpr const char* kCarIds[] = {"Sedan", "SportSedan", "Coupe", "Muscle", "Hatch", "Suv", "Pickup", "Truck"};

/// The game's own cars on endless flat asphalt, driven through their input records.
class CarTest : public GameTest {
protected:
    static constexpr Vec3 kStart{50, 0.02f, 50};

    CarTest() {
        auto& ground = SceneObject::Create("Ground").Add<MeshCollider>();
        ground.Mesh = Grid(6000, 60);
        ground.Material = Assets::Load<PhysicsMaterial>("Asphalt");
    }

    /// A level square that reaches that far from the origin, in so many cells along each side.
    static std::shared_ptr<Mesh> Grid(float reach, int cells) {
        MeshData data;
        for (int z = 0; z <= cells; ++z) {
            for (int x = 0; x <= cells; ++x) {
                data.Vertices.push_back(Vec3(x, 0, z) * (2 * reach / static_cast<float>(cells)) -
                                        Vec3(reach, 0, reach));
                const int corner = z * (cells + 1) + x;
                const int above = corner + cells + 1;
                if (x == cells || z == cells) continue;
                data.Triangles.insert(data.Triangles.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
            }
        }
        return std::make_shared<Mesh>(std::move(data));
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
