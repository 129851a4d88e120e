/*
 * Seats an ordinary host and a hand-driven intruder in one room of an in-memory relay, then checks
 * which of the intruder's packets have an effect, which are ignored and which end its connection.
 * Tests fill in raw wire messages through Send and the helpers built on it, then read the host's
 * News for what got through and the intruder's link for refusals or its disconnection. Both News
 * and Poll hand over what has gathered since the last reading, so a test has to read at the right
 * moment and only once. The relay's clock stands still until Advance or Settle moves it.
 */
#include <functional>

#include "engine/core/Log.h"
#include "services/relay/RelayTest.h"
#include "services/relay/relay.pb.h"

namespace Ovyn::Relay {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Message = Wire::ClientMessage;

/// An honest host (actor 1) with a car, and an intruder that writes its packets by hand.
class HostileClientTest : public RelayTest {
protected:
    // The car is spawned through the host, so host has to stay declared before hostsCar. The
    // intruder joins last, and its Settle clears the news of its arrival before a test starts.
    HostileClientTest() : host(Host()), hostsCar(host.Spawn("Car")) { SeatIntruder(); }

    // Also called between the cases of a table test, to replace a dropped intruder with a fresh
    // one.
    void SeatIntruder() {
        intruder = relay.Dial();
        // The version has to match the host's, because a room of another version cannot be found
        // by name.
        Send([](Message& message) { message.mutable_hello()->set_game_version("1"); });
        Send([](Message& message) { message.mutable_join_room()->set_name("room"); });
        Settle();
        // Only two players are seated here, so the one after the host is the intruder. The host
        // learns of it during Settle, so this cannot be read earlier.
        intrudersActor = host.CurrentRoom()->NextAfter(host.Actor())->ActorNumber;
    }

    void Send(const std::function<void(Message&)>& write) { SendOn(*intruder, write); }

    // Only what the writer touches is set. Calling a mutable accessor is enough to mark that part
    // as present, so an empty hello still counts as a hello.
    static void SendOn(Link& link, const std::function<void(Message&)>& write) {
        Message message;
        write(message);
        link.Send(message.SerializeAsString(), Delivery::Reliable);
    }

    void AskForMaster(int master) {
        Send([master](Message& message) { message.mutable_master_change()->set_master(master); });
    }

    /// The refusals that arrived on a link, by name.
    static Story RefusalsOn(Link& link) {
        // Successful joins go into the same list as the refusals, so a test sees the answers in
        // the order in which they came.
        Story refusals;
        for (const SocketEvent& event : link.Poll()) {
            Wire::ServerMessage message;
            message.ParseFromString(event.Packet);
            if (message.has_refused()) refusals.emplace_back(NameOf(Refusal(message.refused().reason())));
            if (message.has_joined()) refusals.emplace_back("joined");
        }
        return refusals;
    }

    // The call always claims to come from the host and aims at the host's car. The arguments are
    // raw bytes, so they need not decode to anything.
    void SendCall(const std::string& arguments, bool buffered = false) {
        Send([&](Message& message) {
            message.mutable_call()->set_sender(host.Actor());
            message.mutable_call()->set_view(hostsCar);
            message.mutable_call()->set_name("Hide");
            message.mutable_call()->set_arguments(arguments);
            message.mutable_call()->set_buffered(buffered);
        });
    }

    void SendCreation(int view, bool roomOwned = false) {
        Send([&](Message& message) {
            message.mutable_creation()->set_view(view);
            message.mutable_creation()->set_room_owned(roomOwned);
            message.mutable_creation()->set_pose(Encode({Vec3{}, Quat{}}));
        });
    }

    // Reading discards the other events of the batch, and the cause is reported once. An empty
    // result means that no disconnection has arrived since the last reading.
    std::optional<DisconnectCause> IntrudersFate() {
        for (const SocketEvent& event : intruder->Poll()) {
            if (event.What == SocketEvent::Kind::Disconnected) return event.Cause;
        }
        return std::nullopt;
    }

    // Refers into the deque of clients, which keeps references valid when further clients are
    // added at its end.
    Witness& host;
    int hostsCar;
    std::unique_ptr<Link> intruder;
    int intrudersActor = 0;
};

TEST_F(HostileClientTest, AForgedSenderIsOverwrittenAlsoInReplays) {
    // Buffered, so that the call is also replayed to the late joiner below.
    SendCall("", true);
    Send([&](Message& message) {
        message.mutable_player_change()->set_sender(host.Actor());
        message.mutable_player_change()->set_nick_name("Fool");
    });
    EXPECT_THAT(host.News(), ElementsAre("Hide from 2", "2 changed"));

    Witness& late = Connected();
    late.JoinRoom("room");
    EXPECT_THAT(late.News(), ElementsAre("joined room", "Car of 1", "Hide from 2"));
    // The nickname was sent in the name of actor 1, yet it must not have stuck to that player.
    EXPECT_EQ(late.CurrentRoom()->Find(1)->NickName, "");
}

TEST_F(HostileClientTest, WhatIsNotTheSendersToDoReachesNobody) {
    Send([](Message& message) { (*message.mutable_room_change()->mutable_properties())["map"] = Encode({1}); });
    Send([](Message& message) { message.mutable_master_change()->set_master(7); });
    // The number lies in the intruder's own range, so the claim that the room owns the object is
    // all that is wrong.
    SendCreation(intrudersActor * kViewsPerActor + 1, true);
    // These are the host's car, the scene's view, and two numbers that belong to no object here.
    for (int view : {hostsCar, 1, 5555, -1}) {
        Send([view](Message& message) {
            message.mutable_states()->set_tick(9);
            message.mutable_states()->add_views()->set_view(view);
        });
    }
    // Decoding refuses NaN, so this call is as unreadable to a receiver as the stray bytes after
    // it.
    SendCall(Encode({std::nanf("")}));
    SendCall("\xff\xff");
    EXPECT_THAT(host.News(), IsEmpty());
}

TEST_F(HostileClientTest, AClientBeyondTheRulesIsDroppedAndTheRoomGoesOn) {
    // Counts from 1, so that the object flood starts with the first view number of the intruder's
    // range.
    const auto repeat = [](int times, const std::function<void(int)>& action) {
        for (int i = 1; i <= times; ++i) action(i);
    };
    const std::string large(100 * Limits::kKiB, 'x');
    // Each attack runs without the clock moving, so no allowance comes back meanwhile. The byte
    // flood sends 20 times 100 KiB, the buffer flood 8 times 100 KiB that would have to be kept.
    // The message flood consists of calls that reach nobody, which count all the same. The lambdas
    // read intruder and intrudersActor when they run, so they act on the link seated last.
    const struct {
        const char* Name;
        std::function<void()> Attack;
        DisconnectCause Cause;
    } cases[] = {
        {"garbage", [&] { intruder->Send("\xff\xff\xff", Delivery::Reliable); }, DisconnectCause::ProtocolError},
        {"nothing", [&] { intruder->Send("", Delivery::Reliable); }, DisconnectCause::ProtocolError},
        {"second hello", [&] { Send([](Message& m) { m.mutable_hello(); }); }, DisconnectCause::ProtocolError},
        {"second room", [&] { Send([](Message& m) { m.mutable_create_room(); }); }, DisconnectCause::ProtocolError},
        {"another's view id", [&] { SendCreation(hostsCar + 1); }, DisconnectCause::ProtocolError},
        {"oversized packet", [&] { SendCall(large + large + large); }, DisconnectCause::OperationLimit},
        {"message flood", [&] { repeat(2000, [&](int) { SendCall("\xff"); }); }, DisconnectCause::OperationLimit},
        {"byte flood", [&] { repeat(20, [&](int) { SendCall(large); }); }, DisconnectCause::OperationLimit},
        {"buffer flood", [&] { repeat(8, [&](int) { SendCall(large, true); }); }, DisconnectCause::OperationLimit},
        {"object flood", [&] { repeat(20, [&](int i) { SendCreation(intrudersActor * kViewsPerActor + i); }); },
         DisconnectCause::OperationLimit},
        {"large property",
         [&] { Send([&](Message& m) { (*m.mutable_player_change()->mutable_properties())["key"] = large; }); },
         DisconnectCause::OperationLimit},
    };
    for (const auto& [name, attack, cause] : cases) {
        attack();
        // The fate is read before Settle, which shows that the drop needs no time to pass.
        EXPECT_EQ(IntrudersFate(), cause) << name;
        Settle();
        ASSERT_TRUE(host.InRoom()) << name;
        EXPECT_EQ(host.CurrentRoom()->PlayerCount(), 1) << name;
        SeatIntruder();
    }
}

TEST_F(HostileClientTest, AClientThatAsksForTheRoomAgainAndAgainIsDroppedWhileAGuestStillGetsIt) {
    const std::string half(Limits::kRoomPropertyBytes / 2 - Limits::kKiB, 'x');
    host.SetRoomProperties({{"first", half}});
    host.SetRoomProperties({{"second", half}});
    Settle();
    // Each join is answered with nearly a full room of properties. If the burst held four full
    // rooms, greetings would be 4 and the loop would join five times, one more than fits.
    const auto greetings = static_cast<int>(Limits::kRepliedByteBurst / Limits::kRoomPropertyBytes);
    for (int hop = 0; hop <= greetings; ++hop) {
        Send([](Message& message) { message.mutable_leave_room(); });
        Send([](Message& message) { message.mutable_join_room()->set_name("room"); });
    }
    EXPECT_EQ(IntrudersFate(), DisconnectCause::OperationLimit);

    Witness& guest = Guest();
    ASSERT_TRUE(guest.InRoom());
    EXPECT_TRUE(guest.CurrentRoom()->CustomProperties.Get<std::string>("second") == half);
}

TEST_F(HostileClientTest, ComingBackFromTheSameAddressDoesNotRenewWhatAClientMayAskFor) {
    host.SetRoomProperties({{"large", std::string(Limits::kRoomPropertyBytes / 2 - Limits::kKiB, 'x')}});
    Settle();
    // Returns how many joins were sent before the drop was noticed. If the third one is too much,
    // the next check sees it and the result is 3; the bound of 100 ends the loop if no drop comes.
    const auto joinsUntilDropped = [&](const std::string& from) {
        intruder = relay.Dial(from);
        Send([](Message& message) { message.mutable_hello()->set_game_version("1"); });
        int joins = 0;
        while (!IntrudersFate() && joins < 100) {
            ++joins;
            Send([](Message& message) { message.mutable_join_room()->set_name("room"); });
            Send([](Message& message) { message.mutable_leave_room(); });
        }
        return joins;
    };
    const int first = joinsUntilDropped("192.0.2.1");
    EXPECT_GT(first, 2);
    // Zero means that the new link was already cut off after its hello, before any join.
    EXPECT_EQ(joinsUntilDropped("192.0.2.1"), 0) << "what was spent is not there again yet";
    EXPECT_EQ(joinsUntilDropped("192.0.2.2"), first);
}

TEST_F(HostileClientTest, TheWatcherTakesTheRoomOnlyFromAMasterWhoHasFallenSilent) {
    Witness& bystander = Guest();
    for (int second = 0; second < 5; ++second) {
        // A call each second keeps the host from counting as silent while the intruder keeps
        // asking.
        host.Call({hostsCar, "Honk", {}}, CallTarget::Others);
        AskForMaster(intrudersActor);
        relay.Advance(1);
    }
    EXPECT_THAT(bystander.News(), Not(Contains(HasSubstr("is master"))));

    // The last call was a second ago, so the silence grows to 2.9 s. The earlier request is still
    // pending and takes effect without being repeated.
    relay.Advance(1.9);
    EXPECT_THAT(bystander.News(), ElementsAre("2 is master"));
    // The intruder is master now and can hand the role back at once, without any silence.
    AskForMaster(host.Actor());
    EXPECT_THAT(bystander.News(), ElementsAre("1 is master"));
}

TEST_F(HostileClientTest, APrivateRoomTakesWrongPinsOnlyAtASlowPaceAndLogsThem) {
    std::vector<std::string> log;
    const Log::Sink earlier = Log::SetSink([&log](Log::Level, std::string_view line) { log.emplace_back(line); });
    Host("private", {.MaxPlayers = 4, .Pin = "1234"});
    const std::unique_ptr<Link> guesser = relay.Dial();
    SendOn(*guesser, [](Message& message) { message.mutable_hello()->set_game_version("1"); });
    const auto guess = [&](const char* pin) {
        SendOn(*guesser, [pin](Message& message) {
            message.mutable_join_room()->set_name("private");
            message.mutable_join_room()->set_pin(pin);
        });
    };

    for (int number = 0; number < 50; ++number) guess(fmt::format("{:04}", number).c_str());
    // The right PIN comes when the burst is spent, so it is refused like any other guess and the
    // answer does not give it away.
    guess("1234");
    Story refusals = RefusalsOn(*guesser);
    ASSERT_EQ(refusals.size(), 51);
    EXPECT_EQ(std::count(refusals.begin(), refusals.end(), "Wrong PIN"), Limits::kPinGuessBurst);
    EXPECT_EQ(refusals.back(), NameOf(Refusal::TooManyGuesses));

    // Just long enough for one guess to come back.
    relay.Advance(1 / Limits::kPinGuessesPerSecond);
    guess("1234");
    EXPECT_THAT(RefusalsOn(*guesser), ElementsAre("joined"));
    EXPECT_THAT(log, Contains(HasSubstr(R"(Wrong PIN for room "private")"))) << log.size();
    Log::SetSink(earlier);
}

TEST_F(HostileClientTest, AConnectionThatNeverSaysHelloIsClosed) {
    // The new link takes the place of the seated one and sends nothing.
    intruder = relay.Dial();
    relay.Advance(60);
    EXPECT_EQ(IntrudersFate(), DisconnectCause::Timeout);
}

}  // namespace
}  // namespace Ovyn::Relay
