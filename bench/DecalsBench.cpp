#include <benchmark/benchmark.h>

#include "engine/scene/World.h"
#include "game/customization/decals/DecalsRuntime.h"
#include "game/decals/minimizer/DecalsMeshMinimizer.h"
#include "game/decals/projectors/DecalProjector.h"
#include "support/TestMeshes.h"

namespace Ovyn {
namespace {

/// One decal on a ball with as many triangles as the argument says.
void ReprojectDecal(benchmark::State& state) {
    World world;
    SceneObject& car = SceneObject::Create("Car");
    auto& paint = car.Add<MeshRenderer>();
    paint.Mesh = BallMesh(1.5f, RoundToInt(std::sqrt(state.range() / 4.0f)));
    auto& decals = car.Add<DecalProjection::GameDecals>();
    decals.uvRectangles.resize(1);
    decals.SetUseVertexColors(true);
    auto& runtime = car.Add<CarCustomization::DecalsRuntime>();
    runtime.AffectedMeshFilters = {paint};

    auto& projector = SceneObject::Create("Slot", &car).Add<DecalProjection::GameDecalProjector>();
    projector.Node().SetPose({0, 0, -3}, Euler(-90, 0, 0));
    projector.Node().SetLocalScale({1, 3, 1});
    projector.meshOffset = 0.002f;
    for (auto _ : state) runtime.UpdateProjector(&projector);
}
BENCHMARK(ReprojectDecal)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

/// A flat decal of as many triangles as the argument says, thinned out to its four corners.
void MinimizeFlatDecal(benchmark::State& state) {
    using namespace DecalProjection;
    World world;
    auto& decals = SceneObject::Create("Car").Add<GameDecals>();
    decals.uvRectangles.resize(1);
    const auto floor = FloorMesh(0.9f, RoundToInt(std::sqrt(state.range() / 2.0f)));
    DecalsMesh mesh(&decals);
    DecalsMeshMinimizer minimizer;
    for (auto _ : state) {
        state.PauseTiming();
        mesh.ClearAll();
        mesh.AddProjector(std::make_shared<DecalProjector>(Vec3(0, 0.5f, 0), Quat(), Vec3(1), 90, 0, 0, 0));
        mesh.Add(floor.get(), Mat4(1), Mat4(1));
        state.ResumeTiming();
        minimizer.MinimizeActiveProjectorOfDecalsMesh(&mesh);
    }
}
BENCHMARK(MinimizeFlatDecal)->Arg(200)->Arg(800)->Arg(3200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Ovyn
