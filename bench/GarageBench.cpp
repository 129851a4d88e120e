#include <benchmark/benchmark.h>

#include "engine/core/TemporaryFolder.h"
#include "pilot/Pilot.h"

namespace Ovyn {
namespace {

constexpr int kLayers = 20;

/// Leaves the editor open on the last of its layers, with the aiming mark on the car's side.
void EditLastDecal(Pilot& pilot) {
    pilot.RunLine("tap SplashScreen.EnglishBttn");
    pilot.RunLine("tap MainMenuController.GarageBttn");
    pilot.RunLine("tap CustomizationPanel.MainButtons.DecalsBttn");
    pilot.RunLine(R"(drag "/Menu/TouchPad" -130 0 0.3)");
    for (int layer = 0; layer < kLayers; ++layer) {
        if (layer > 0) pilot.RunLine("tap DecalsPanel.DoneBttn");
        pilot.RunLine("tap DecalsPanel.AddNewDecalBttn");
    }
    pilot.RunLine("expect DecalsPanel.LayersList.Count == 20");
    pilot.RunLine("until DecalsRuntime.TriangleCount > 0 within 1");
}

/// A whole frame of the menu, undrawn, in which the edited decal is aimed and projected anew.
void EditDecalFrame(benchmark::State& state) {
    const TemporaryFolder folder;
    PilotOptions options;
    options.Launch.DataFolder = folder.Path();
    PilotLog log;
    Pilot pilot(options, log);
    EditLastDecal(pilot);
    for (auto _ : state) pilot.RunFrame();
}
BENCHMARK(EditDecalFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Ovyn
