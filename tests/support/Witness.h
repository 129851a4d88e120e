/*
 * Turns the callbacks of a relay client into short lines of text, so that a test can compare a
 * whole run of events at once. News polls the client and hands over the lines gathered since it
 * was last called. Room listings, calls and view states are also kept whole for closer checks, and
 * News does not clear those.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "services/relay/client/Client.h"

namespace Ovyn::Relay {

using Story = std::vector<std::string>;

/// A client that writes down what it is told.
class Witness : private ClientListener, public Client {
public:
    // The listener base is listed before Client, so it already exists when Client receives it. The
    // fields below exist only once Client's constructor has returned.
    explicit Witness(Clock clock) : Client(*this, std::move(clock)) {}

    /// What has happened since the last time this was asked.
    Story News() {
        // Polling comes first so that its events are part of this answer; the exchange leaves the
        // story empty, so no line is told twice.
        Poll();
        return std::exchange(story, {});
    }

    int Actor() const { return LocalPlayer()->ActorNumber; }

    /// Creates an object and answers its view id.
    int Spawn(const std::string& path, bool roomOwned = false) {
        // View is read only after Announce has succeeded, and 0 stands for a failed announcement.
        Creation creation{.TemplatePath = path, .Data = {}};
        return Announce(creation, roomOwned) ? creation.View : 0;
    }

    std::map<std::string, RoomInfo> Listings;
    std::vector<RemoteCall> Calls;
    std::vector<ViewState> States;

private:
    template <class... Arguments>
    void Note(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        story.push_back(fmt::format(format, std::forward<Arguments>(arguments)...));
    }

    void OnReady() override { Note("ready"); }
    void OnDisconnected(DisconnectCause cause) override { Note("disconnected: {}", NameOf(cause)); }
    void OnJoinedRoom(EntryRequest) override { Note("joined {}", CurrentRoom()->Name); }
    void OnRefused(EntryRequest, Refusal refusal) override { Note("refused: {}", NameOf(refusal)); }
    void OnLeftRoom() override { Note("left"); }
    void OnPlayerEntered(const PlayerPtr& player) override { Note("{} entered", player->ActorNumber); }
    void OnPlayerLeft(const PlayerPtr& player) override { Note("{} left", player->ActorNumber); }
    void OnMasterSwitched(const PlayerPtr& player) override { Note("{} is master", player->ActorNumber); }
    void OnRoomProperties(const Properties&) override { Note("room changed"); }
    void OnPlayerProperties(const PlayerPtr& player, const Properties&) override {
        Note("{} changed", player->ActorNumber);
    }
    void OnCreation(const Creation& creation) override { Note("{} of {}", creation.TemplatePath, creation.Owner); }

    void OnRoomList(const std::vector<RoomInfo>& rooms, const LobbyStatistics&) override {
        // Merges by name: newer details replace older ones, and a room absent from this list keeps
        // its entry.
        for (const RoomInfo& info : rooms) Listings[info.Name] = info;
    }

    void OnCall(const RemoteCall& call) override {
        Note("{} from {}", call.Name, call.Sender);
        Calls.push_back(call);
    }

    void OnState(int sender, const ViewState& state) override {
        Note("state of {} from {}", state.View, sender);
        States.push_back(state);
    }

    Story story;
};

}  // namespace Ovyn::Relay
