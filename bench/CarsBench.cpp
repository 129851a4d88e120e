#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <ctime>

#include "engine/core/TemporaryFolder.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/app/Application.h"
#include "game/customization/CarCustomization.h"
#include "game/play/car/CarController.h"
#include "game/play/car/EnterExitVehicle.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "support/TestMeshes.h"

namespace Ovyn {
namespace {

using CarCustomization::CarCustomData;
using CarCustomization::DecalInfo;

constexpr int kCarCount = 10;
constexpr int kSteps = 3000;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::shared_ptr<Mesh> Ground() {
    return FloorMesh(3000, 150);
}

/// Far enough apart for each to drive its circle alone.
Vec3 StartOf(int car) {
    constexpr int kMiddleCar = kCarCount / 2;
    return {static_cast<float>(car - kMiddleCar) * 200, 0.1f, 50};
}

struct Game {
    TemporaryFolder Folder;
    Application App{{.Output = Display::None, .DataFolder = Folder.Path(), .Seed = 1}};

    /// A sedan that nobody but the benchmark drives.
    static SceneObject& AddCar(const Vec3& position) {
        SceneObject& car = *Instantiate("Player-Cars/Sedan", {.Position = position});
        car.Get<VehicleController::CarController>()->OverrideInputs = true;
        car.Get<VehicleController::EnterExitVehicle>()->SetEnabled(false);
        return car;
    }
};

/// Times a frame's physics steps: the components' hooks, the wheels, the solver and the interpolation.
struct StepTimer : System {
    double Seconds = 0;

    void BeginFrame() override { Seconds = -ThreadSeconds(); }
    void EndPhysics() override { Seconds += ThreadSeconds(); }
};

void StepTenCars(benchmark::State& state) {
    Game game;
    const auto& timer = World::Current().AddSystem<StepTimer>();
    SceneObject::Create("Ground").Add<MeshCollider>().Mesh = Ground();
    std::vector<TolvexCarControllerV*> cars;
    for (int i = 0; i < kCarCount; ++i) {
        cars.push_back(Game::AddCar(StartOf(i)).Get<TolvexCarControllerV>());
        cars.back()->Node().Get<CarCustomization::CarCustomization>()->ApplyDefaultData();
        cars.back()->canControl = true;
        cars.back()->StartEngine(true);
        cars.back()->inputs = {.throttleInput = 0.5f, .steerInput = 0.15f};
    }
    for (int i = 0; i < 100; ++i) game.App.RunFrame(Time::kPhysicsStep);

    for (auto _ : state) {
        game.App.RunFrame(Time::kPhysicsStep);
        state.SetIterationTime(timer.Seconds);
    }
    state.counters["km/h"] = cars.front()->speed;
    if (!std::ranges::all_of(cars, &TolvexCarControllerV::isGrounded)) state.SkipWithError("A car left the ground.");
}
BENCHMARK(StepTenCars)->Iterations(kSteps)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// The yardstick: Bullet's own vehicle, a box on four rays with no drivetrain, sound or effects.
struct BareCar {
    btBoxShape Hull{{0.9f, 0.5f, 2.3f}};
    btRigidBody Body{1350, nullptr, &Hull, {2500, 2700, 480}};
    btDefaultVehicleRaycaster Rays;
    btRaycastVehicle Vehicle{{}, &Body, &Rays};

    BareCar(btDynamicsWorld& world, const Vec3& start) : Rays(&world) {
        Body.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), {start.x, 0.8f, start.z}));
        Body.setActivationState(DISABLE_DEACTIVATION);
        Body.setDamping(0.07f, 0.1f);
        Vehicle.setCoordinateSystem(0, 1, 2);
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = 25;
        tuning.m_suspensionCompression = tuning.m_suspensionDamping = 3;
        for (const Vec2& place : {Vec2(-0.8f, 1.4f), Vec2(0.8f, 1.4f), Vec2(-0.8f, -1.4f), Vec2(0.8f, -1.4f)}) {
            const bool isFront = place.y > 0;
            btWheelInfo& wheel =
                Vehicle.addWheel({place.x, -0.2f, place.y}, {0, -1, 0}, {-1, 0, 0}, 0.3f, 0.35f, tuning, isFront);
            wheel.m_steering = isFront ? 0.05f : 0;
            wheel.m_engineForce = isFront ? 0 : 800;
        }
        world.addRigidBody(&Body);
        world.addAction(&Vehicle);
    }
};

void StepTenBareBulletCars(benchmark::State& state) {
    MeshData ground = Ground()->Data();
    btTriangleIndexVertexArray triangles(static_cast<int>(ground.Triangles.size() / 3), ground.Triangles.data(),
                                         3 * sizeof(int), static_cast<int>(ground.Vertices.size()),
                                         &ground.Vertices.front().x, sizeof(Vec3));
    btBvhTriangleMeshShape shape(&triangles, true);
    btRigidBody floor(0, nullptr, &shape);
    std::deque<BareCar> cars;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.addRigidBody(&floor);
    for (int i = 0; i < kCarCount; ++i) cars.emplace_back(world, StartOf(i));

    for (auto _ : state) {
        const double start = ThreadSeconds();
        world.stepSimulation(Time::kPhysicsStep, 0);
        state.SetIterationTime(ThreadSeconds() - start);
    }
    state.counters["km/h"] = std::abs(cars.front().Vehicle.getCurrentSpeedKmHour());
}
BENCHMARK(StepTenBareBulletCars)->Iterations(kSteps)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// Ten decals along each side, writing on both panes, and plates with four fields.
std::shared_ptr<CarCustomData> FullRecord() {
    auto record = CarCustomData::GetDefaultData("Sedan");
    record->FrontGlassWritingValue = record->RearGlassWritingValue = "ملك الهجولة";
    record->LicensePlateValue = "4_1234_ABD_1234_ابد";
    for (int i = 0; i < 20; ++i) {
        const float side = i % 2 == 0 ? 1 : -1;
        const Vec3 position(side * 1.5f, 0.7f, static_cast<float>(i) * 0.2f - 1.9f);
        record->Decals.DecalsList.push_back(std::make_shared<DecalInfo>(
            DecalInfo{.Index = i, .Position = position, .Rotation = Euler(0, 0, -90 * side)}));
    }
    return record;
}

/// The frame in which a new car takes its record.
void ApplyFullRecord(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        SceneObject& car = Game::AddCar({});
        game.App.RunFrame(Time::kPhysicsStep);
        car.Get<CarCustomization::CarCustomization>()->ApplySaveData(FullRecord());
        const double start = ThreadSeconds();
        game.App.RunFrame(Time::kPhysicsStep);
        state.SetIterationTime(ThreadSeconds() - start);
        car.DestroyNow();
    }
}
BENCHMARK(ApplyFullRecord)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Ovyn
