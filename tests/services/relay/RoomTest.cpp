/*
 * Plays through what happens inside a room: shared properties, calls and their targets, the replay
 * for late joiners, the change of master, object states and pausing. Clients act in actor order,
 * the host being 1, and each test compares the News that the others gather. News both takes in
 * what has arrived and empties the list, so reading a client twice in a row separates the steps.
 */
#include "services/relay/RelayTest.h"

namespace Ovyn::Relay {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using RoomTest = RelayTest;

// A view that calls can address although nobody has spawned it.
constexpr int kSceneView = 1;

TEST_F(RoomTest, EverybodySeesTheSamePlayersAndProperties) {
    Witness& host = Host();
    host.SetNickName("سالم");
    host.SetPlayerProperties({{"slot", std::uint8_t{0}}});
    host.SetRoomProperties({{"kept", 1.5}, {"gone", true}});
    Witness& guest = Guest();
    // An empty value removes the key. The guest got the first properties on joining and this
    // change afterwards, and both ways must lead to the same result as on the host.
    host.SetRoomProperties({{"gone", Value{}}});
    host.SetPlayerProperties({{Player::kScoreKey, 40}});
    Settle();

    for (Witness* client : {&host, &guest}) {
        const RoomState& room = *client->CurrentRoom();
        EXPECT_EQ(room.CustomProperties, (Properties{{"kept", 1.5}}));
        EXPECT_EQ(room.Find(1)->NickName, "سالم");
        EXPECT_EQ(room.Find(1)->CustomProperties.Get<std::uint8_t>("slot"), 0);
        EXPECT_EQ(room.Find(1)->Score(), 40);
        EXPECT_EQ(room.Find(2)->UserId, guest.LocalPlayer()->UserId);
    }
    EXPECT_NE(host.LocalPlayer()->UserId, guest.LocalPlayer()->UserId);
}

TEST_F(RoomTest, ACallReachesItsTargets) {
    Witness& sender = Host();
    Witness& other = Guest();
    const struct {
        CallTarget Target;
        // AtOnce counts the sender's own calls before it takes in anything from the relay,
        // InTheEnd its news afterwards. With All the sender runs the call itself and gets no
        // second copy, so both are 1; via the server it waits for its copy, so they are 0 and 1.
        std::size_t AtOnce, InTheEnd;
    } cases[] = {{CallTarget::Others, 0, 0},
                 {CallTarget::All, 1, 1},
                 {CallTarget::AllBuffered, 1, 1},
                 {CallTarget::AllViaServer, 0, 1},
                 {CallTarget::AllBufferedViaServer, 0, 1}};
    for (const auto& [target, atOnce, inTheEnd] : cases) {
        sender.Calls.clear();
        sender.Call({kSceneView, "Wave", {}}, target);
        EXPECT_EQ(sender.Calls.size(), atOnce);
        EXPECT_EQ(sender.News().size(), inTheEnd);
        EXPECT_THAT(other.News(), ElementsAre("Wave from 1"));
    }

    Witness& third = Guest();
    sender.Call({kSceneView, "Whisper", {}}, third.Actor());
    EXPECT_THAT(third.News(), ElementsAre("Whisper from 1"));
    EXPECT_THAT(other.News(), IsEmpty());
}

TEST_F(RoomTest, ALateJoinerGetsWhatIsLeftInItsFirstOrder) {
    Witness& leaver = Host();
    Witness& stayer = Guest();
    const int leaversCar = leaver.Spawn("Leaver's car");
    const int crown = leaver.Spawn("Crown", true);
    stayer.Call({crown, "First", {}}, CallTarget::AllBufferedViaServer);
    const int car = stayer.Spawn("Car");
    stayer.Call({leaversCar, "On the leaver's car", {}}, CallTarget::AllBuffered);
    leaver.Call({car, "By the leaver", {}}, CallTarget::AllBuffered);
    stayer.Call({car, "Unbuffered", {}}, CallTarget::All);
    stayer.Call({car, "Second", {}}, CallTarget::AllBuffered);
    // The leaver takes along its car, the call on that car and its own call on the stayer's car.
    // The crown belongs to the room and stays, shown with owner 0, and the call to All was never
    // kept.
    leaver.Disconnect();

    Witness& late = Connected();
    late.JoinRoom("room");
    EXPECT_THAT(late.News(), ElementsAre("joined room", "Crown of 0", "First from 2", "Car of 2", "Second from 2"));
}

TEST_F(RoomTest, TheMastersRoleGoesToTheOldestPlayerAndRoomObjectsFollowIt) {
    Witness& first = Host();
    Witness& second = Guest();
    Witness& third = Guest();
    const int bot = first.Spawn("Bot", true);
    Settle();

    // The first player is still master, so this state of a room object must not reach the third.
    // The same state gets through once the second has taken over.
    second.SendStates({{bot, {}}});
    first.LeaveRoom(false);
    EXPECT_THAT(third.News(), ElementsAre("1 left", "2 is master"));
    second.SendStates({{bot, {}}});
    EXPECT_THAT(third.News(), ElementsAre("state of 1001 from 2"));
    EXPECT_THAT(first.News(), ElementsAre("left", "ready"));
}

TEST_F(RoomTest, OnlyThePlayerAfterASilentMasterMayTakeOver) {
    Host();
    Witness& second = Guest();
    Witness& third = Guest();

    // The third is not next in line, so its request comes to nothing even though it was made
    // first. The second's request waits until the master has been silent long enough.
    third.RequestMaster();
    second.RequestMaster();
    EXPECT_THAT(third.News(), IsEmpty());
    relay.Advance(2);
    EXPECT_THAT(third.News(), ElementsAre("2 is master"));
}

TEST_F(RoomTest, AnOlderStateNeverReplacesANewerOne) {
    Witness& host = Host();
    Witness& guest = Guest();
    const int car = host.Spawn("Car");
    // Empties the guest's inbox, so that the two states are all that gets reversed below.
    Settle();

    host.SendStates({{car, {1}}});
    host.SendStates({{car, {2}}});
    std::vector<SocketEvent>& inbox = relay.InboxOf(relay.LastPeer());
    std::reverse(inbox.begin(), inbox.end());
    guest.Poll();
    ASSERT_EQ(guest.States.size(), 1u);
    EXPECT_EQ(guest.States[0].State, Values{2});
}

TEST_F(RoomTest, APausedClientLaterGetsEverythingButTheStatesAndHearsOfADisconnectLast) {
    Witness& host = Host();
    Witness& loading = Guest();
    loading.SetPaused(true);
    const int car = host.Spawn("Car");
    host.SendStates({{car, {}}});
    host.Call({car, "Wave", {}}, CallTarget::Others);
    // Even the lost connection is held back by the pause, so the client still believes itself in
    // the room.
    relay.Cut(relay.LastPeer());
    EXPECT_THAT(loading.News(), IsEmpty());
    EXPECT_TRUE(loading.InRoom());

    loading.SetPaused(false);
    EXPECT_THAT(loading.News(), ElementsAre("Car of 1", "Wave from 1", "disconnected: Timeout"));
}

TEST(ServerClock, BelievesTheQuickestRoundTrip) {
    ServerClock clock;
    // The arguments are the local time of sending, the server's time and the local time of
    // arrival. The second trip took 0.1 s and puts the server at 102.05 when it was 2.05 here,
    // which is 100 ahead. The slower trips would give 100.4 and 99.6, so a mean over unequal trips
    // could mislead.
    clock.Add(0.0, 100.9, 1.0);
    clock.Add(2.0, 102.05, 2.1);
    clock.Add(3.0, 103.0, 3.8);
    EXPECT_NEAR(clock.At(5), 105, 1e-9);
}

}  // namespace
}  // namespace Ovyn::Relay
