/*
 * Runs a script against the game, one line at a time. Each line is split into words and its
 * command is looked up in three tables; commands that take time come back to RunFrame, which steps
 * the game, times the step and fails on a logged error. The game starts late, before the first
 * command that needs it. Failures travel as exceptions, gain file and line in RunScript and end in
 * RunPilot, which prints them.
 */
#include "pilot/Pilot.h"

#include <fstream>
#include <iostream>

#include "engine/core/Math.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Time.h"
#include "engine/ui/Group.h"
#include "game/online/network/Network.h"
#include "game/widgets/LoadingScreen.h"
#include "pilot/Commands.h"
#include "pilot/LabelChecks.h"

namespace Ovyn {
namespace {

// Rounds to the nearest frame, so less than half a frame is none.
int FramesIn(float seconds) {
    return RoundToInt(seconds / FramePacer::kFrameSeconds);
}

// Without creating a loading screen before the game has made its own.
bool IsLoadingScreenShown() {
    if (!LoadingScreen::HasInstance()) return false;
    const Ref<LoadingScreen> screen = LoadingScreen::Instance();
    return screen && screen->LoadingPanel && screen->LoadingPanel->Node().IsActive();
}

const Command& FindCommand(std::string_view name) {
    for (const std::span<const Command> group : {ScriptCommands(), WidgetCommands(), MonkeyCommands()}) {
        const auto found = std::ranges::find(group, name, &Command::Name);
        if (found != group.end()) return *found;
    }
    throw ScriptFailure(fmt::format("there is no command {}", name));
}

}  // namespace

// The render system is looked up in the current world, so game has to be declared, and so built,
// before picture.
Pilot::Pilot(const PilotOptions& options, PilotLog& log)
    : options(options), log(log), game(options.Launch), picture(*World::Current().FindSystem<RenderSystem>()) {
    picture.DrawsEveryFrame = options.DrawsEveryFrame;
    // As the game makes its window: before the first frame.
    if (options.DrawsEveryFrame) picture.Device();
}

void Pilot::RunScript(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (file != "-" && !stream) throw ScriptFailure(fmt::format("{} cannot be read", file.string()));
    // An include runs inside the outer script, whose folder is put back afterwards so that its
    // later includes resolve against it.
    const std::filesystem::path outerFolder = std::exchange(scriptFolder, file.parent_path());

    std::string line;
    for (int number = 1; std::getline(file == "-" ? std::cin : stream, line); ++number) {
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            throw ScriptFailure(fmt::format("{}:{}: {}\n  {}", file.string(), number, line, error.what()));
        }
    }
    scriptFolder = outerFolder;
}

void Pilot::RunLine(std::string_view line) {
    Words words(line);
    if (words.AtEnd()) return;
    const Command& command = FindCommand(words.Take());
    // The first scene waits for the first command that needs it, so that a script can allow errors or pick another.
    if (command.Name == "scene") hasStarted = true;
    // The && leaves the flag alone for allow and include; an included line starts the game itself
    // when it needs to.
    if (command.Name != "allow" && command.Name != "include" && !std::exchange(hasStarted, true)) {
        game.Start();
        RunFrame();
    }
    command.Run(*this, words);
    if (!words.AtEnd()) throw ScriptFailure(fmt::format("{} is one word too many", words.Take()));
    log.FailOnError();
    std::fflush(stdout);
}

void Pilot::RunFrame() {
    if (game.HasQuit()) throw ScriptFailure("the game has quit");
    // Waits before the clock is read, so pacing does not count as frame cost.
    if (game.NeedsRealTime()) pacer.WaitForNextFrame();

    // Asked on both sides of the step, as the frame can open or close the loading screen.
    const bool isLoadingBefore = IsLoadingScreenShown();
    const double startsAt = Time::UnscaledNow();
    const auto start = std::chrono::steady_clock::now();
    const double drawingBefore = picture.SecondsDrawing();
    game.RunFrame(FramePacer::kFrameSeconds);
    stats.Add({.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
               .DrawSeconds = picture.SecondsDrawing() - drawingBefore,
               .DrawCalls = picture.Stats().DrawCalls,
               .Triangles = picture.Stats().Triangles,
               .IsBehindLoadingScreen = isLoadingBefore || IsLoadingScreenShown(),
               .StartsAt = startsAt});
    log.FailOnError();
}

void Pilot::Wait(float seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) RunFrame();
}

bool Pilot::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and after the last, so 0 seconds means one
    // test and no frame.
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0) return false;
        RunFrame();
    }
    return true;
}

void Pilot::DrawEveryFrame(bool draw) {
    picture.DrawsEveryFrame = draw;
}

void Pilot::Shoot(const std::filesystem::path& file) {
    picture.Device().Screenshot(true).Save(file);
    CheckLabels();
}

Json Pilot::ReportStats() {
    const Relay::Traffic traffic = Network::Client().Totals();
    return stats.Report({traffic.BytesReceived, traffic.BytesSent});
}

bool RunPilot(PilotOptions options, const std::filesystem::path& script) {
    // Outside the try, so that its lines can still be printed in the handler.
    PilotLog log;
    try {
        const TemporaryFolder firstRun;
        if (options.Launch.DataFolder.empty()) options.Launch.DataFolder = firstRun.Path();
        // The pilot is a temporary and gone by the end of this line, so the check after it also
        // covers errors logged while the game shuts down, and the folder outlasts the game.
        Pilot(options, log).RunScript(script);
        log.FailOnError();
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        log.PrintLastLines();
        return false;
    }
}

}  // namespace Ovyn
