#pragma once

#include "services/relay/client/Client.h"
#include "services/relay/relay.pb.h"

namespace Ovyn::Relay {

/// The receiving half of a client: applies one message of the server and tells the listener.
///
/// A listener may disconnect from any handler, so each message changes the state first and reports afterwards.
class Inbound {
public:
    explicit Inbound(Client& client) : client(client), listener(client.listener), room(client.room) {}

    void Deliver(const Wire::ServerMessage& message);

private:
    void DeliverInRoom(const Wire::ServerMessage& message);

    void On(const Wire::Welcome& welcome);
    void On(const Wire::RoomList& list);
    void On(const Wire::Joined& joined);
    void On(const Wire::Refused& refused);
    void On(const Wire::Left& left);
    void On(const Wire::Player& entered);
    void On(const Wire::PlayerLeft& left);
    void On(const Wire::MasterChange& change);
    void On(const Wire::RoomChange& change);
    void On(const Wire::PlayerChange& change);
    void On(const Wire::Creation& creation);
    void On(const Wire::Call& call);
    void On(const Wire::StateBatch& batch);

    std::vector<RoomInfo> TrackListings(const Wire::RoomList& list);
    /// The new master, or none when it has not changed.
    PlayerPtr AdoptMaster(int actor);

    Client& client;
    ClientListener& listener;
    RoomState& room;
};

}  // namespace Ovyn::Relay
