#pragma once

#include <deque>

#include "game/online/network/Network.h"
#include "game/online/network/NetworkSystem.h"
#include "game/online/rooms/RelayManager.h"
#include "game/online/rooms/RoomProperty.h"
#include "support/GameTest.h"
#include "support/Witness.h"

namespace Ovyn {

/// The whole game, and other players on its private relay who are bare clients.
class OnlineTest : public GameTest {
protected:
    static constexpr const char* kRoom = "room";

    OnlineTest() { World::Current().AddSystem<OthersSystem>(others); }
    ~OnlineTest() override { others.clear(); }

    /// Lets what is under way arrive, room lists included.
    static void Settle() { RunFor(0.4f); }

    /// Connected, and in no room.
    Relay::Witness& Other() {
        const NetworkSettings& settings = NetworkSystem::Find()->Settings();
        Relay::Witness& other = others.emplace_back(settings.Now);
        other.Connect(settings.Dial({}), Relay::kGameVersion);
        Settle();
        return other;
    }

    /// The first to enter makes the room.
    static void Enter(Relay::Client& client) {
        client.CreateRoom(kRoom, {.MaxPlayers = 8});
        Settle();
        client.JoinRoom(kRoom);
        Settle();
    }

    Relay::Witness& OtherEnters() {
        Relay::Witness& other = Other();
        Enter(other);
        return other;
    }

    static void Connect() {
        Relay::RelayManager::Connect(Relay::kGameVersion);
        Settle();
    }

    static void WeEnter() {
        Connect();
        Enter(Network::Client());
    }

private:
    struct OthersSystem : System {
        explicit OthersSystem(std::deque<Relay::Witness>& others) : others(others) {}

        void BeginFrame() override {
            for (Relay::Witness& other : others) other.Poll();
        }

        std::deque<Relay::Witness>& others;
    };

    std::deque<Relay::Witness> others;
};

}  // namespace Ovyn
