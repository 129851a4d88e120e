/*
 * Holds the commands that wait, check, read and change the game. Arguments are taken from the
 * words in the order they are written, and RunLine complains about any left over. Checks read
 * their target anew on each test, with the pilot running frames in between.
 */
#include "engine/scene/Scene.h"
#include "pilot/Commands.h"
#include "pilot/Pilot.h"
#include "pilot/Target.h"

namespace Ovyn {
namespace {

void Check(Pilot& pilot, Words& words, float seconds) {
    const Target target(words.Take());
    const Condition condition(words);
    // For expect, which passes 0, "within" is left over as an extra word; for until it replaces
    // the default patience.
    if (seconds > 0 && words.Skip("within")) seconds = words.TakeNumber();
    if (!pilot.WaitUntil([&] { return condition.HoldsFor(target.Read()); }, seconds)) {
        // No frame has run since the last test, so this shows the value that failed it.
        throw ScriptFailure("found " + target.Read().Dump());
    }
}

void Set(Pilot&, Words& words) {
    const Target target(words.Take());
    target.Write(words.TakeValue());
}

void Call(Pilot&, Words& words) {
    const Target target(words.Take());
    std::vector<Json> arguments;
    while (!words.AtEnd()) arguments.push_back(words.TakeValue());
    target.Call(arguments);
}

void OpenScene(Pilot& pilot, Words& words) {
    const std::string name = words.TakeText();
    const auto load = Scenes::Load(name, words.Skip("additive") ? LoadMode::Additive : LoadMode::Single);
    pilot.WaitUntil([&] { return load->IsDone; });
}

void AwaitQuit(Pilot& pilot, Words&) {
    // WaitUntil tests before each frame, so none is run after the quit, which RunFrame would throw
    // over.
    if (!pilot.WaitUntil([&] { return pilot.Game().HasQuit(); })) throw ScriptFailure("the game is still running");
}

// RunLine treats scene, allow and include by name, so a rename here has to be made there too.
constexpr Command kCommands[] = {
    {"wait", [](Pilot& pilot, Words& words) { pilot.Wait(words.TakeNumber()); }},
    {"until", [](Pilot& pilot, Words& words) { Check(pilot, words, Pilot::kPatience); }},
    {"expect", [](Pilot& pilot, Words& words) { Check(pilot, words, 0); }},
    {"print", [](Pilot&, Words& words) { fmt::print("{}\n", Target(words.Take()).Read().Dump()); }},
    {"set", Set},
    {"call", Call},
    {"scene", OpenScene},
    {"ended", AwaitQuit},
    {"stats", [](Pilot& pilot, Words&) { fmt::print("{}\n", pilot.ReportStats().Dump()); }},
    {"shot", [](Pilot& pilot, Words& words) { pilot.Shoot(words.TakeText()); }},
    {"draw", [](Pilot& pilot, Words& words) { pilot.DrawEveryFrame(words.TakeValue().AsBool()); }},
    {"allow", [](Pilot& pilot, Words& words) { pilot.GameLog().Allow(words.TakeText()); }},
    {"include", [](Pilot& pilot, Words& words) { pilot.RunScript(pilot.ScriptFolder() / words.TakeText()); }},
};

}  // namespace

std::span<const Command> ScriptCommands() {
    return kCommands;
}

}  // namespace Ovyn
