#include "engine/core/TemporaryFolder.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "game/app/Application.h"
#include "game/customization/CarCustomization.h"

using namespace Ovyn;

namespace {

constexpr int kFramesWatched = 6;

struct Game {
    Application App;

    explicit Game(const TemporaryFolder& data) : App({.Output = Display::None, .DataFolder = data.Path(), .Seed = 1}) {
        // A bad record is expected to be logged.
        Log::SetSink([](Log::Level, std::string_view) {});
        auto& ground = SceneObject::Create("Ground").Add<BoxCollider>();
        ground.Center = {0, -0.5f, 0};
        ground.Size = {100, 1, 100};
    }
};

bool HasFiniteNumbers(const SceneObject& object) {
    if (!IsFinite(object.Position()) || !IsFinite(object.Rotation()) || !IsFinite(object.WorldScale())) return false;
    const auto* renderer = object.Get<MeshRenderer>();
    if (!renderer || !renderer->Mesh) return true;
    const MeshData& mesh = renderer->Mesh->Data();
    const auto isFinite = [](const auto& vector) { return IsFinite(vector); };
    return std::ranges::all_of(mesh.Vertices, isFinite) && std::ranges::all_of(mesh.Normals, isFinite) &&
           std::ranges::all_of(mesh.UVs, isFinite);
}

}  // namespace

/// The input is the record that another player's car comes with. Whatever it holds, applying it ends with one
/// outcome, and every transform and mesh of the car stays finite while it stands on the ground.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TemporaryFolder folder;
    // Never destroyed: at exit the engine's own statics would be gone before it.
    static Game& game = *new Game(folder);

    SceneObject& car = *Instantiate("Player-Cars/Truck");
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    int outcomes = 0;
    const auto count = [&] { ++outcomes; };
    car.Get<CarCustomization::CarCustomization>()->ApplySaveData(CarCustomization::CarCustomData::Parse(json, "Truck"),
                                                                 count, count);
    for (int frame = 0; frame < kFramesWatched; ++frame) game.App.RunFrame(Time::kPhysicsStep);

    const auto isFinite = [](const SceneObject* object) { return HasFiniteNumbers(*object); };
    if (outcomes != 1 || !std::ranges::all_of(car.Hierarchy(), isFinite)) std::abort();
    car.DestroyNow();
    game.App.RunFrame(Time::kPhysicsStep);  // frees the routines that the car left
    return 0;
}
