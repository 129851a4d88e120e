#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "engine/core/TemporaryFolder.h"
#include "multiplayer/Process.h"
#include "services/relay/Address.h"
#include "support/Needed.h"

namespace Ovyn {

/// `ovyn-server` and pilots as separate processes, in real time. The scripts keep in step through what they see of
/// each other in the game, and tell the test how far they are by printing.
class MultiplayerTest : public testing::Test {
protected:
    void SetUp() override {
        const std::optional<std::string> listening = server.AwaitLine("listening on ");
        if (!listening) FAIL() << server.Output();
        address = Needed(Relay::Address::Parse(*listening));
    }

    struct Player {
        std::string Via;         ///< In place of the server's address.
        std::string DataFolder;  ///< A name that a later run can use again.
    };

    /// Plays scripts/<script>.pilot.
    Process& Play(const std::string& script, const Player& player = {}) {
        return Start(player, ScriptFile(script).string(), false);
    }

    /// Plays a script and then waits, the game standing still, until `Resume` names the rest of it. So a player
    /// who is to come late starts up while the others play.
    Process& PlayAndHold(const std::string& script, const Player& player = {}) {
        Process& pilot = Start(player, "-", true);
        pilot.Write("include " + ScriptFile(script).string() + "\n");
        return pilot;
    }

    static void Resume(Process& pilot, const std::string& script) {
        pilot.Write("include " + ScriptFile(script).string() + "\n");
        pilot.EndInput();
    }

    /// Whether the script gets to a `print` of that value.
    static testing::AssertionResult Prints(Process& pilot, const std::string& value) {
        const bool printed = pilot.AwaitLine(value).has_value();
        return testing::AssertionResult(printed) << pilot.Output();
    }

    static testing::AssertionResult Finishes(Process& process) {
        const bool succeeded = process.Succeeds();
        return testing::AssertionResult(succeeded) << process.Output();
    }

    static std::filesystem::path ScriptFile(const std::string& script) {
        return std::filesystem::path(OVYN_SCRIPTS_FOLDER) / (script + ".pilot");
    }

    Process& Start(const Player& player, const std::string& script, bool takesInput) {
        const std::string number = std::to_string(pilots.size() + 1);
        const std::vector<std::string> arguments{
            "--server", player.Via.empty() ? address.ToString() : player.Via,
            "--data",   folder.Path() / (player.DataFolder.empty() ? number : player.DataFolder),
            "--seed",   number,
            script,
        };
        return pilots.emplace_back("ovyn-pilot", arguments, folder.Path() / (number + ".log"), takesInput);
    }

    TemporaryFolder folder;
    Process server{
        "ovyn-server", {"--listen", "127.0.0.1:0", "--data", folder.Path() / "server"}, folder.Path() / "server.log"};
    Relay::Address address;
    std::deque<Process> pilots;
};

}  // namespace Ovyn
