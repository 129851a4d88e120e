/*
 * Runs ordinary clients against an in-memory relay to check how rooms are listed, joined, refused
 * and closed, and what becomes of a dropped player's seat. A client in the lobby gathers rooms by
 * name in Listings, while refusals and joins show up in its News. Listings are read after Settle,
 * which moves the relay's clock and lets the clients take in what has arrived.
 */
#include "services/relay/RelayTest.h"

namespace Ovyn::Relay {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

using LobbyTest = RelayTest;

// Only the properties under these two keys are shown in the lobby; others stay inside the room.
RoomOptions Listed(Properties properties, int maxPlayers = 4) {
    return {.MaxPlayers = maxPlayers, .CustomProperties = std::move(properties), .ListedKeys = {"id", "map"}};
}

TEST_F(LobbyTest, ListsOnlyTheListedPropertiesOfRoomsOfTheSameVersion) {
    Host("a", Listed({{"id", 7}, {"hidden", true}}));
    // This client has version 2 and the watcher version 1, so the room is neither listed for the
    // watcher nor found by name.
    Connected("2").CreateRoom("b", Listed({}));
    Witness& watcher = Connected();
    watcher.JoinLobby();
    Settle();

    ASSERT_EQ(watcher.Listings.size(), 1u);
    EXPECT_EQ(watcher.Listings["a"].CustomProperties, (Properties{{"id", 7}}));
    watcher.JoinRoom("b");
    EXPECT_THAT(watcher.News(), ElementsAre("refused: The room does not exist"));
}

TEST_F(LobbyTest, FollowsARoomUntilItsRemovalWhichStillCarriesItsProperties) {
    Witness& watcher = Connected();
    watcher.JoinLobby();
    Witness& host = Host("a", Listed({{"id", 7}}));
    Witness& guest = Guest("a");
    Settle();
    EXPECT_EQ(watcher.Listings["a"].PlayerCount, 2);

    host.Disconnect();
    guest.LeaveRoom(true);
    Settle();
    Settle();
    EXPECT_TRUE(watcher.Listings["a"].RemovedFromList);
    EXPECT_EQ(watcher.Listings["a"].CustomProperties.Get<int>("id"), 7);
}

TEST_F(LobbyTest, ReportsTheRoomsThatClosedWhileTheClientWasInAnother) {
    Witness& host = Host("a");
    Witness& watcher = Connected();
    watcher.JoinLobby();
    watcher.CreateRoom("b", {});
    Settle();
    host.Disconnect();
    watcher.LeaveRoom(false);
    Settle();
    // Without a report on its return, a client that remembered the room from before would go on
    // showing it.
    watcher.JoinLobby();
    Settle();
    EXPECT_TRUE(watcher.Listings["a"].RemovedFromList);
}

TEST_F(LobbyTest, RefusesWithTheReason) {
    Host("full", {.MaxPlayers = 1});
    Host("private", {.MaxPlayers = 4, .Pin = "1234"});
    Witness& client = Connected();

    client.CreateRoom("full", {});
    EXPECT_THAT(client.News(), ElementsAre("refused: A room of that name exists"));
    client.JoinRoom("full");
    EXPECT_THAT(client.News(), ElementsAre("refused: The room is full"));
    // The last one starts with the right PIN, so a matching beginning must not be enough. All the
    // tries here have to fit into the burst of guesses, or the answer would be another refusal.
    for (const char* pin : {"", "1235", "12345"}) {
        client.JoinRoom("private", pin);
        EXPECT_THAT(client.News(), ElementsAre("refused: Wrong PIN")) << pin;
    }
    client.JoinRoom("private", "1234");
    EXPECT_THAT(client.News(), ElementsAre("joined private"));
}

TEST_F(LobbyTest, ARandomJoinNeedsTheExpectedPropertiesAndLimitAndNeverPicksAPrivateRoom) {
    // Each of the first three rooms misses on one point alone: this one has a PIN, the next
    // another map, the third another limit. A limit of 5 does not match a wish for 4, though there
    // would be space.
    RoomOptions locked = Listed({{"map", "City"s}});
    locked.Pin = "";
    Host("locked", locked);
    Host("other map", Listed({{"map", "Arena"s}}));
    Host("other limit", Listed({{"map", "City"s}}, 5));
    Witness& client = Connected();

    client.JoinRandomRoom({{"map", "City"s}}, 4);
    EXPECT_THAT(client.News(), ElementsAre("refused: No room matches"));
    Host("right", Listed({{"map", "City"s}}));
    client.JoinRandomRoom({{"map", "City"s}}, 4);
    EXPECT_THAT(client.News(), ElementsAre("joined right"));
}

TEST_F(LobbyTest, ADroppedPlayersSeatIsKeptForItAloneUntilTheTimeIsUp) {
    Host("room", {.MaxPlayers = 2, .SeatKeepingMs = 10'000});
    Witness& dropped = Guest();
    relay.Cut(relay.LastPeer());
    // Host and dropped player fill both seats. Making the stranger moves the clock by well under a
    // second, so the seat is still kept.
    Witness& stranger = Guest();
    EXPECT_FALSE(stranger.InRoom());

    dropped.Connect(relay.Dial(), "1");
    Settle();
    dropped.JoinRoom("room");
    EXPECT_THAT(dropped.News(), ElementsAre("joined room"));

    // The dropped client dialled last, so the last peer is its new connection and not the
    // stranger's.
    relay.Cut(relay.LastPeer());
    relay.Advance(10.5);
    stranger.JoinRoom("room");
    EXPECT_THAT(stranger.News(), ElementsAre("joined room"));
}

TEST(Hub, TellsTheClientThatDoesNotFitThatTheServerIsFull) {
    MemoryRelay relay({.MaxClients = 1});
    // The link takes up the only place without even a hello, and has to be held for as long as the
    // test runs.
    const auto first = relay.Dial();
    Witness second([] { return 0.0; });
    second.Connect(relay.Dial(), "1");
    EXPECT_THAT(second.News(), ElementsAre("disconnected: ServerFull"));
}

}  // namespace
}  // namespace Ovyn::Relay
