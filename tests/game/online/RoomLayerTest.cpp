/*
 * Checks the layer above the relay client: connection events, the room list, player slots and the
 * takeover of a silent master. The fixture writes events down by name in the order they are
 * raised, and witnesses play the other people in the room. Who enters first decides who is master,
 * and the next in line is the one that watches it, so the order of the entering calls is part of
 * each room test. Time is simulated by running frames.
 */
#include "game/online/rooms/RelayMasterClientSwitcher.h"
#include "game/online/rooms/RoomManagement.h"
#include "game/online/rooms/RoomPlayersIndexing.h"
#include "support/Needed.h"
#include "support/OnlineTest.h"

namespace Ovyn::Relay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RoomLayerTest : public OnlineTest {
protected:
    // The name is captured as a bare pointer, so it has to outlive the subscription; string
    // literals do.
    void Record(Event<>& event, const char* name) {
        event.Subscribe(listener, [this, name] { events.emplace_back(name); });
    }

    // The slot is passed on as a uint8_t, so the property holds a byte and not an int.
    static void TakeSlot(Witness& other, std::uint8_t slot) {
        other.SetPlayerProperties({{RoomPlayersIndexing::RoomPlayerIndexedProp, slot}});
        Settle();
    }

    // The view gets the fixed number 1, which the heartbeats sent by hand below use as their
    // address.
    static void AddSwitcher() { Build(R"({"NetworkView": {"SceneId": 1}, "RelayMasterClientSwitcher": {}})"); }

    Object listener;
    Story events;
};

TEST_F(RoomLayerTest, ConnectedMeansInTheLobby) {
    Record(RelayManager::Connected, "connected");
    Record(RelayManager::JoinedLobby, "lobby");
    Connect();
    // The second request must raise no further events.
    Connect();
    EXPECT_THAT(events, ElementsAre("connected", "lobby"));
    EXPECT_TRUE(Network::Client().InLobby());
}

TEST_F(RoomLayerTest, EveryCauseButOurOwnRequestAndQuittingIsALostConnection) {
    Record(RelayManager::Disconnected, "disconnected");
    Record(RelayManager::ConnectionLost, "lost");
    const struct {
        DisconnectCause Cause;
        Story Events;
    } cases[] = {{DisconnectCause::ClientRequest, {"disconnected"}},
                 {DisconnectCause::ApplicationQuit, {}},
                 {DisconnectCause::Timeout, {"lost"}},
                 {DisconnectCause::DnsFailure, {"lost"}},
                 {DisconnectCause::InvalidAddress, {"lost"}},
                 {DisconnectCause::OperationLimit, {"lost"}},
                 {DisconnectCause::ServerFull, {"lost"}}};
    for (const auto& [cause, expected] : cases) {
        Connect();
        Network::Client().Disconnect(cause);
        Settle();
        // The exchange empties the story as it is compared, so the next cause starts with a clean
        // one.
        EXPECT_EQ(std::exchange(events, {}), expected) << NameOf(cause);
        EXPECT_EQ(Logged("OnDisconnected() : Cause"), expected == Story{"lost"}) << NameOf(cause);
        EXPECT_EQ(Logged("Max CCU Reached !!"), cause == DisconnectCause::ServerFull);
    }
}

TEST_F(RoomLayerTest, TheListHoldsOnlyFreeRoamRoomsNeverTheirPinAndGoesWithTheConnection) {
    RoomProperty secret{"Secret", "Salem", 42, 1, 4, "City", true, "1234"};
    Other().CreateRoom("42", secret.ToOptions("1"));
    Other().CreateRoom("Mod-Room-1", {});
    // The instance is created before connecting, so that it is there when the list comes in.
    RoomManagement::Instance();
    Connect();

    ASSERT_EQ(RoomManagement::RoomsCount(), 1);
    const RoomInfo listed = RoomManagement::Rooms().front();
    // The pin is left out of the listing, yet the text below still says that the room is private.
    EXPECT_FALSE(listed.CustomProperties.contains(RoomPropertyKeys::Pin));
    EXPECT_EQ(Needed(RoomProperty::FromListing(listed)).ToString(),
              "Name: Secret, Creator: Salem, Players Count: 1, LocationIndex: City, Private: True");

    Network::Disconnect();
    Settle();
    EXPECT_EQ(RoomManagement::RoomsCount(), 0);
}

TEST_F(RoomLayerTest, WeTakeTheLowestFreeSlotOnceEverybodyBeforeUsHasOne) {
    TakeSlot(OtherEnters(), 0);
    Witness& slow = OtherEnters();
    RoomPlayersIndexing::Instance();
    WeEnter();
    // The slow player has no slot yet, so we wait with -1 instead of taking one that it may be
    // about to claim.
    EXPECT_EQ(GetPlayerIndex(Network::LocalPlayer()), -1);

    TakeSlot(slow, 2);
    // Slots 0 and 2 are taken, so the gap at 1 is filled before 3 is considered.
    EXPECT_EQ(GetPlayerIndex(Network::LocalPlayer()), 1);

    Network::Client().LeaveRoom(false);
    Settle();
    EXPECT_EQ(GetPlayerIndex(Network::LocalPlayer()), -1);
}

TEST_F(RoomLayerTest, TheMasterSendsItsHeartbeatToTheNextPlayerAlone) {
    WeEnter();
    Witness& watcher = OtherEnters();
    Witness& bystander = OtherEnters();
    AddSwitcher();
    RunFor(3.5f);
    EXPECT_EQ(watcher.Calls.size(), 3u);
    EXPECT_THAT(bystander.Calls, IsEmpty());
}

TEST_F(RoomLayerTest, TheWatcherTakesOverAfterTwoSecondsWithoutTheMastersHeartbeat) {
    Witness& master = OtherEnters();
    WeEnter();
    Witness& bystander = OtherEnters();
    AddSwitcher();
    // A beat is followed by 1.5 seconds of silence, which is within the limit of two.
    const auto beat = [](Witness& from) {
        from.Call({1, "CheckNetworkLag", {}}, Network::LocalPlayer()->ActorNumber);
        RunFor(1.5f);
    };

    beat(master);
    beat(master);
    Network::Client().SetPaused(true);
    // Five seconds would be far over the limit, so a pause must not count as the master's silence.
    RunFor(5);
    Network::Client().SetPaused(false);
    beat(master);
    EXPECT_FALSE(Network::IsMasterClient());
    // A heartbeat from someone who is not the master does not reset the wait: 1.5 seconds have
    // passed since the last real one, and the limit is reached about half a second into this beat.
    beat(bystander);
    EXPECT_TRUE(Network::IsMasterClient());
    EXPECT_EQ(bystander.Calls.size(), 1u) << "a new master's first heartbeat leaves at once";
}

TEST_F(RoomLayerTest, ANewMasterGetsFiveSecondsFromItsWatcher) {
    Witness& first = OtherEnters();
    // This witness inherits the room and never sends a heartbeat, which leaves us as its watcher.
    OtherEnters();
    WeEnter();
    AddSwitcher();
    first.Disconnect();
    RunFor(4.8f);
    EXPECT_FALSE(Network::IsMasterClient());
    RunFor(0.4f);
    EXPECT_TRUE(Network::IsMasterClient());
}

}  // namespace
}  // namespace Ovyn::Relay
