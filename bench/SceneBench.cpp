/*
 * Times two costs of a scene with Google Benchmark: a frame over 10,000 objects whose components
 * override no hooks, and the copying of a 200-object tree. Both build the same flat tree, a root
 * whose children each refer back to it.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Ovyn {
namespace {

class Fitting : public Component {
public:
    float Mass = 1;
    std::string Label = "fitting";
    Ref<SceneObject> Mount;
    std::vector<Vec3> Points{4};

    static void Describe(Description<Fitting>& type) { OVYN_FIELDS(type, Mass, Label, Mount, Points); }
};

SceneObject& MakeObjects(int count) {
    SceneObject& root = SceneObject::Create("Root");
    // Counts from 1 because the root is one of `count`: 200 gives a root and 199 children.
    for (int i = 1; i < count; ++i) SceneObject::Create("Child", &root).Add<Fitting>().Mount = root;
    return root;
}

void FrameOverIdleObjects(benchmark::State& state) {
    World world;
    MakeObjects(10'000);
    // One frame runs untimed, so work done only in the first frame stays out of the figures.
    world.RunFrame(1.0f / 60);
    for (auto _ : state) world.RunFrame(1.0f / 60);
}
BENCHMARK(FrameOverIdleObjects)->Unit(benchmark::kMicrosecond);

void CopyTemplateOf200Objects(benchmark::State& state) {
    World world;
    const SceneObject& original = MakeObjects(200);
    for (auto _ : state) {
        SceneObject& copy = Instantiate(original);
        // Only the copying is timed, not the removal or the frame after it.
        state.PauseTiming();
        copy.Destroy();
        world.RunFrame(1.0f / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(CopyTemplateOf200Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Ovyn
