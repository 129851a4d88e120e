#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "game/app/Application.h"
#include "game/app/FramePacer.h"
#include "pilot/FrameStats.h"
#include "pilot/PilotLog.h"
#include "pilot/Script.h"

namespace Ovyn {

class RenderSystem;

struct PilotOptions {
    LaunchOptions Launch{.Output = Display::Offscreen, .Seed = 1};
    bool DrawsEveryFrame = false;
};

/// The real game, with a script in place of the player.
class Pilot {
public:
    static constexpr float kPatience = 60;  // s of game time that a command waits by default

    Pilot(const PilotOptions& options, PilotLog& log);

    /// "-" is standard input. Throws a ScriptFailure that names the file and the line.
    void RunScript(const std::filesystem::path& file);
    void RunLine(std::string_view line);

    /// Each frame fails the script over a logged error, or when the game has quit.
    void RunFrame();
    void Wait(float seconds);
    /// False if the condition still does not hold after that long.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = kPatience);

    Application& Game() { return game; }
    PilotLog& GameLog() { return log; }
    Json ReportStats();
    void DrawEveryFrame(bool draw);
    /// Writes what is on the screen as a PNG.
    void Shoot(const std::filesystem::path& file);
    /// Where the running script lies.
    const std::filesystem::path& ScriptFolder() const { return scriptFolder; }

private:
    PilotOptions options;
    PilotLog& log;
    Application game;
    RenderSystem& picture;
    FramePacer pacer;
    FrameStats stats;
    std::filesystem::path scriptFolder;
    bool hasStarted = false;
};

/// Plays the script, in a temporary data folder unless one is given. On a failure prints why and answers false.
bool RunPilot(PilotOptions options, const std::filesystem::path& script);

}  // namespace Ovyn
