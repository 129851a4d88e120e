#include <functional>

#include "services/relay/RelayTest.h"
#include "services/relay/relay.pb.h"

namespace Ovyn::Relay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Message = Wire::ClientMessage;

/// An honest host (actor 1) with a car, and an intruder that writes its packets by hand.
class HostileClientTest : public RelayTest {
protected:
    HostileClientTest() : host(Host()), hostsCar(host.Spawn("Car")) { SeatIntruder(); }

    void SeatIntruder() {
        intruder = relay.Dial();
        Send([](Message& message) { message.mutable_hello()->set_game_version("1"); });
        Send([](Message& message) { message.mutable_join_room()->set_name("room"); });
        Settle();
        intrudersActor = host.CurrentRoom()->NextAfter(host.Actor())->ActorNumber;
    }

    void Send(const std::function<void(Message&)>& write) {
        Message message;
        write(message);
        intruder->Send(message.SerializeAsString(), Delivery::Reliable);
    }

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

    std::optional<DisconnectCause> IntrudersFate() {
        for (const SocketEvent& event : intruder->Poll()) {
            if (event.What == SocketEvent::Kind::Disconnected) return event.Cause;
        }
        return std::nullopt;
    }

    Witness& host;
    int hostsCar;
    std::unique_ptr<Link> intruder;
    int intrudersActor = 0;
};

TEST_F(HostileClientTest, AForgedSenderIsOverwrittenAlsoInReplays) {
    SendCall("", true);
    Send([&](Message& message) {
        message.mutable_player_change()->set_sender(host.Actor());
        message.mutable_player_change()->set_nick_name("Fool");
    });
    EXPECT_THAT(host.News(), ElementsAre("Hide from 2", "2 changed"));

    Witness& late = Connected();
    late.JoinRoom("room");
    EXPECT_THAT(late.News(), ElementsAre("joined room", "Car of 1", "Hide from 2"));
    EXPECT_EQ(late.CurrentRoom()->Find(1)->NickName, "");
}

TEST_F(HostileClientTest, WhatIsNotTheSendersToDoReachesNobody) {
    Send([](Message& message) { (*message.mutable_room_change()->mutable_properties())["map"] = Encode({1}); });
    Send([](Message& message) { message.mutable_master_change()->set_master(7); });
    SendCreation(intrudersActor * kViewsPerActor + 1, true);
    for (int view : {hostsCar, 1, 5555, -1}) {
        Send([view](Message& message) {
            message.mutable_states()->set_tick(9);
            message.mutable_states()->add_views()->set_view(view);
        });
    }
    SendCall(Encode({std::nanf("")}));
    SendCall("\xff\xff");
    EXPECT_THAT(host.News(), IsEmpty());
}

TEST_F(HostileClientTest, AClientBeyondTheRulesIsDroppedAndTheRoomGoesOn) {
    const auto repeat = [](int times, const std::function<void(int)>& action) {
        for (int i = 1; i <= times; ++i) action(i);
    };
    const std::string large(100 * Limits::kKiB, 'x');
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
        EXPECT_EQ(IntrudersFate(), cause) << name;
        Settle();
        ASSERT_TRUE(host.InRoom()) << name;
        EXPECT_EQ(host.CurrentRoom()->PlayerCount(), 1) << name;
        SeatIntruder();
    }
}

TEST_F(HostileClientTest, AConnectionThatNeverSaysHelloIsClosed) {
    intruder = relay.Dial();
    relay.Advance(60);
    EXPECT_EQ(IntrudersFate(), DisconnectCause::Timeout);
}

}  // namespace
}  // namespace Ovyn::Relay
