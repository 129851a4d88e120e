#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "services/relay/server/MemoryRelay.h"
#include "support/Witness.h"

namespace Ovyn::Relay {

/// Real clients and a real hub, without sockets. The nth client made is peer n.
class RelayTest : public testing::Test {
protected:
    explicit RelayTest(const HubOptions& options = {}) : relay(options) {}

    Witness& Connected(const std::string& version = "1") {
        Witness& client = clients.emplace_back([this] { return relay.Now(); });
        client.Connect(relay.Dial(), version);
        Settle();
        return client;
    }

    Witness& Host(const std::string& room = "room", const RoomOptions& options = {.MaxPlayers = 8}) {
        Witness& client = Connected();
        client.CreateRoom(room, options);
        Settle();
        return client;
    }

    Witness& Guest(const std::string& room = "room") {
        Witness& client = Connected();
        client.JoinRoom(room);
        Settle();
        return client;
    }

    /// Lets everything under way arrive, and forgets the news of it.
    void Settle() {
        for (int round = 0; round < 3; ++round) {
            for (Witness& client : clients) client.News();
            relay.Advance(0.1);
        }
    }

    MemoryRelay relay;
    std::deque<Witness> clients;
};

}  // namespace Ovyn::Relay
