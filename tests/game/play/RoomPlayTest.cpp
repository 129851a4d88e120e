/*
 * Plays in a network room against a host that the test scripts by hand. The constructor lets the
 * host enter and announce its objects, Arrive then brings us into the room and the Gameplay scene,
 * and from there a test sends remote calls and states through the host. What they did is read from
 * our copies, found by view id with On, and what we sent is read from the host's Calls and States.
 * Calls that a late joiner should find waiting have to be made before Arrive. Longer waits go
 * through Play, which keeps up the host's regular call to us.
 */
#include "engine/animation/Animator.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/customization/CarSpawner.h"
#include "game/online/network/CarInstantiationData.h"
#include "game/online/network/NetworkView.h"
#include "game/play/car/CarController.h"
#include "game/play/car/EnterExitVehicle.h"
#include "game/play/character/CharacterController.h"
#include "game/play/hud/GameplayUI.h"
#include "game/play/hud/RemotePlayerIdUI.h"
#include "game/play/room/RelayInRoomManager.h"
#include "game/profile/PlayerData.h"
#include "game/profile/setup/GameManager.h"
#include "game/screens/chat/ChatUIItem.h"
#include "game/screens/chat/InGameRelayChat.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "game/widgets/BackManager.h"
#include "game/widgets/controls/SmallWidgets.h"
#include "support/OnlineTest.h"

namespace Ovyn {
namespace {

using namespace std::string_literals;
using Relay::CallTarget;
using Relay::Values;
using Character = SimpleCharacterController::CharacterController;
using Common::Chat::InGameRelayChat;
using VehicleController::CarController;
using VehicleController::EnterExitVehicle;

// Player numbers in the order of entry: the host enters in the fixture's constructor, we follow in
// Arrive.
constexpr int kHost = 1;
constexpr int kUs = 2;

/// We join the room of a host who is a bare client, with a character and a car that the test moves.
class RoomPlayTest : public OnlineTest {
protected:
    static constexpr Vec3 kHostsSpot{412, 0.1f, 410};  // in the middle of the arena

    RoomPlayTest() : host(OtherEnters()) {
        host.SetNickName("Salem");
        host.SetPlayerProperties({{"pI", std::uint8_t{200}}, {"pSB", 77}});  // neither has a table entry
        hostsCharacter = Create("Main-Character", kHostsSpot + Vec3(4, 0, 0));
        // The car's data holds a text that is no record on purpose, so Arrive expects the
        // complaint about it in the log each time.
        hostsCar = Create("Player-Cars/Sedan", kHostsSpot, {"{not a record"s, 5});
    }

    // Announces an object as the host does and returns its view id, which Announce fills in. With
    // roomOwned the object belongs to the room and not to the host, so it stays when the host
    // leaves; the bots are made this way.
    int Create(const char* path, const Vec3& position, Values data = {}, bool roomOwned = false) {
        Relay::Creation creation{.TemplatePath = path, .Position = position, .Data = std::move(data)};
        host.Announce(creation, roomOwned);
        return creation.View;
    }

    void Arrive() {
        Instantiate("Screens/Overlays");
        CarSpawner::SelectedCar = std::make_shared<PlayerCar>(PlayerCar{.CarId = "Sedan"});
        Connect();
        // The subscription is made in this object's name, so it is declared first and lives until
        // Arrive returns.
        const Object browser;
        Network::OnJoinedRoom.Subscribe(browser, [](Relay::EntryRequest) { Network::Client().SetPaused(true); });
        Network::Client().JoinRoom(kRoom);
        ASSERT_TRUE(RunUntil(Network::InRoom));
        GameManager::SelectedMap = "Arena";
        GameManager::ResetGameSetup();
        Scenes::Load("Gameplay");
        // Beat returns true each time, so it can be joined to the condition and runs on each frame
        // of the wait.
        ASSERT_TRUE(RunUntil([this] { return Beat() && CarController::LocalPlayerCar; }));
        Play(3.5f);
        EXPECT_TRUE(Logged("The record of a Sedan cannot be read"));
    }

    /// Keeps the host the master, for as long as it is there.
    bool Beat() {
        if (Time::Frame() % 30 == 0) host.Call({1, "CheckNetworkLag", {}}, kUs);
        return true;
    }

    // The condition is never met, since Beat returns true, so this runs for the whole time given
    // and beats on the way.
    void Play(float seconds) {
        RunUntil([this] { return !Beat(); }, seconds);
    }

    // Finds our copy of an object by its view id. Inactive objects are searched too, because a
    // character that sits in a car is inactive. An unknown id throws, which ends the test with a
    // message instead of a null reference.
    template <class T>
    static T& On(int viewId) {
        for (NetworkView* view : Scenes::FindAll<NetworkView>(Inactive::Include)) {
            if (view->ViewId() == viewId) return *Ref(view->Node().Get<T>());
        }
        throw std::runtime_error("There is no such view");
    }

    // Builds a car's state in the order and with the types that the test of our own car's stream
    // unpacks: two flags, seven floats, gear, direction, a flag, position, rotation and velocity.
    // Values are matched by type, so the floats have to stay floats and the gear and direction
    // ints.
    static Values CarState(const Vec3& position, const Vec3& velocity, float throttle = 0, int gear = 0,
                           int direction = 1) {
        return {true, true, throttle,  0.0f,  0.0f,     0.0f,   0.0f,    0.0f,
                1.0f, gear, direction, false, position, Quat(), velocity};
    }

    void PressReturn() {
        InputFeed::KeyDown(Key::Return);
        RunFrames(2);
        InputFeed::KeyUp(Key::Return);
        // Gives the fade time to end, so that the seat has changed by the time this returns.
        Play(1.5f);
    }

    void GetInto(EnterExitVehicle& car) {
        car.GetIn(Us());
        Play(1.5f);
    }

    static Character& Us() { return *Character::LocalPlayerCharacter; }

    Relay::Witness& host;
    // These are view ids and not objects, since our copies exist only after Arrive; On turns them
    // into components.
    int hostsCharacter;
    int hostsCar;
};

TEST_F(RoomPlayTest, ALateJoinerSeesTheSeatsAsTheyAreAndEverybodyByName) {
    // Buffered calls are replayed in order to whoever joins later. In, out and in again ends with
    // the host seated only if all three are applied in turn.
    host.Call({hostsCar, "GetInRPC", {kHost}}, CallTarget::AllBuffered);
    host.Call({hostsCar, "GetOutRPC", {kHost, Vec3(7, 0, 7)}}, CallTarget::AllBuffered);
    host.Call({hostsCar, "GetInRPC", {kHost}}, CallTarget::AllBuffered);
    Arrive();

    const Character& other = On<Character>(hostsCharacter);
    EXPECT_FALSE(other.Node().IsActive());
    EXPECT_EQ(other.RemotePlayerIdUI->PlayerNameText->Text(), "Salem");
    EXPECT_TRUE(other.RemotePlayerIdUI->Root->IsActive());
    EXPECT_EQ(On<CarController>(hostsCar).Node().Name, "Remote_1_Sedan");
    EXPECT_FALSE(On<CarController>(hostsCar).IsAICar);
}

TEST_F(RoomPlayTest, OurCarStreamsTheSeatFlagAndItsFourteenValues) {
    Arrive();
    GetInto(*CarController::LocalPlayerCar->Node().Get<EnterExitVehicle>());
    // Unpack gives nothing unless the number and types of the values fit, so this alone checks the
    // layout. Index 12 below is the position, after two flags, seven floats, two ints and a flag.
    const auto state =
        Relay::Unpack<bool, bool, float, float, float, float, float, float, float, int, int, bool, Vec3, Quat, Vec3>(
            host.States.back().State);
    if (!state) FAIL() << "the car's state does not unpack";
    EXPECT_TRUE(std::get<0>(*state));
    EXPECT_THAT(std::get<12>(*state), IsNear(CarController::LocalPlayerCar->Node().Position(), 0.1f));
}

TEST_F(RoomPlayTest, EveryJumpOfOursReachesTheOthersInExactlyOneState) {
    Arrive();
    constexpr int kJumps = 6;
    for (int jump = 0; jump < kJumps; ++jump) {
        InputFeed::KeyDown(Key::Space);
        RunFrames(1);
        InputFeed::KeyUp(Key::Space);
        Play(1.5f + 0.02f * jump);  // lands, and the next jump falls elsewhere between two states
    }
    int carried = 0;
    // The list holds the states of our car as well, so the view id is compared before the jump
    // flag at index 1 is counted. A lost jump makes the sum too small, and a jump sent in two
    // states makes it too large.
    for (const Relay::ViewState& state : host.States) {
        const auto values = Relay::Unpack<float, bool, Vec3, Quat, Vec3>(state.State);
        if (state.View == Us().View().ViewId() && values && std::get<1>(*values)) ++carried;
    }
    EXPECT_EQ(carried, kJumps);
}

TEST_F(RoomPlayTest, ARemoteCarGlidesAcrossASmallGapJumpsAWideOneAndPullsUpInSilence) {
    Arrive();
    const CarController& car = On<CarController>(hostsCar);
    // At this speed the car moves 2 mm in 0.2 s, so what is measured below is the closing of the
    // gap alone.
    const Vec3 creep(0, 0, 0.01f);
    host.SendStates({{hostsCar, CarState(kHostsSpot + Vec3(0, 0, 10), creep)}});
    Play(0.2f);
    // A tenth of the remaining gap is closed in each of the ten steps that fit in 0.2 s: 10 * (1 -
    // 0.9^10) is about 6.5 m.
    EXPECT_NEAR(car.Node().Position().z - kHostsSpot.z, 10 * (1 - std::pow(0.9f, 10)), 1);

    // The copy stands near +6.5 m, so this state is about 26 m away. That is too wide for a glide,
    // which would still be far off after three frames.
    host.SendStates({{hostsCar, CarState(kHostsSpot - Vec3(0, 0, 20), creep, 0.5f)}});
    RunFrames(3);
    EXPECT_NEAR(car.Node().Position().z, kHostsSpot.z - 20, 0.2f);
    EXPECT_EQ(car.CarScript->inputs.throttleInput, 0.5f);

    // Play keeps up the host's calls, so only the car's states fall silent, and that alone has to
    // release the throttle and pull the handbrake.
    Play(2.1f);
    EXPECT_EQ(car.CarScript->inputs.throttleInput, 0);
    EXPECT_EQ(car.CarScript->inputs.handbrakeInput, 1);
}

TEST_F(RoomPlayTest, TheCopyOfAMovingCarGoesOnByItsVelocityBetweenStates) {
    Arrive();
    const CarController& car = On<CarController>(hostsCar);
    // The host drives at 90 km/h and says where ten times a second, as its stream does.
    const Vec3 velocity(0, 0, 25);
    Vec3 there;
    for (int tick = 0; tick < 20; ++tick) {
        // Each state lies 25 * 0.1 = 2.5 m beyond the one before, and the last is 47.5 m from the
        // start.
        there = kHostsSpot + velocity * (tick * 0.1f);
        host.SendStates({{hostsCar, CarState(there, velocity)}});
        Play(0.1f);
    }
    EXPECT_LT(there.z - car.Node().Position().z, 6);

    // Its states stop: until the copy pulls up in the silence, it keeps to where the last one said it was going.
    const float before = car.Node().Position().z;
    // Half a second is well within the 2.1 s after which a silent car is expected to have pulled
    // up, so the copy should cover 25 * 0.5 = 12.5 m.
    Play(0.5f);
    EXPECT_NEAR(car.Node().Position().z - before, velocity.z * 0.5f, 0.6f);
    EXPECT_NEAR(car.Node().Position().x, kHostsSpot.x, 0.1f);
}

TEST_F(RoomPlayTest, AHostileHostCanNeitherMoveUsNorBreakItsOwnCopyHere) {
    Arrive();
    const int ourCar = CarController::LocalPlayerCar->View().ViewId();
    const Vec3 before = Us().Node().Position();
    // Four calls try to act on us: two go to our character's view, one seats us in the host's car
    // and one names our car's view. The last two messages concern the host's own objects, but
    // carry values out of range.
    host.Call({Us().View().ViewId(), "SetPosition", {Vec3(40, 0, 40), Quat()}}, CallTarget::Others);
    host.Call({Us().View().ViewId(), "TriggerAnimRpc", {1}}, CallTarget::Others);
    host.Call({hostsCar, "GetInRPC", {kUs}}, CallTarget::Others);
    host.Call({ourCar, "ReEnableCharacterRPC", {Vec3(40, 0, 40), kUs}}, CallTarget::Others);
    host.Call({hostsCharacter, "TriggerAnimRpc", {99}}, CallTarget::Others);
    // 3e38 is still a finite float, just below the largest one, so a check for infinity alone
    // would let it through as throttle.
    host.SendStates({{hostsCar, CarState(kHostsSpot, Vec3(0), 3e38f, 1000, -50)}});
    Play(1.5f);

    EXPECT_TRUE(Us().Node().IsActive());
    EXPECT_THAT(Us().Node().Position(), IsNear(before, 0.05f));
    EXPECT_EQ(Us().Anim->GetInteger("Custom-Anim-Id"), -1);
    EXPECT_EQ(On<Character>(hostsCharacter).Anim->GetInteger("Custom-Anim-Id"), -1);
    const TolvexCarControllerV& copy = *On<CarController>(hostsCar).CarScript;
    // The gear is used as an index into gears, so the 1000 that was sent must not arrive here as
    // it is.
    EXPECT_LT(copy.currentGear, std::ssize(copy.gears));
    EXPECT_LE(std::abs(copy.direction), 1);
    EXPECT_LE(copy.inputs.throttleInput, 1);
    EXPECT_TRUE(IsFinite(copy.Node().Position()));
}

TEST_F(RoomPlayTest, APassengerRidesWithoutControlsAndGetsOutAgain) {
    Arrive();
    EnterExitVehicle& car = On<EnterExitVehicle>(hostsCar);
    GetInto(car);
    EXPECT_FALSE(Us().Node().IsActive());
    EXPECT_FALSE(car.IsDriverIn);
    EXPECT_FALSE(GameplayUI::Instance()->CarUI->IsActive());
    EXPECT_TRUE(GameplayUI::Instance()->CarSharedUI->IsActive());

    // With the host at the wheel we are still a passenger, so getting out has to work with a
    // driver present too.
    host.Call({hostsCar, "GetInRPC", {kHost}}, CallTarget::AllBuffered);
    // While the player types, Return belongs to the chat, and the same key press must not open the
    // car door.
    Input::SetTyping(true);
    PressReturn();  // sends a chat message
    EXPECT_TRUE(car.IsLocalPlayerInThisVehicle);

    Input::SetTyping(false);
    PressReturn();
    EXPECT_TRUE(Us().Node().IsActive());
    EXPECT_THAT(Us().Node().Position(), IsNear(car.GetOutPosition->Position(), 0.5f));
    EXPECT_EQ(host.Calls.back().Name, "GetOutRPC");
}

TEST_F(RoomPlayTest, APassengerIsLeftStandingWhenTheOwnerLeaves) {
    Arrive();
    // The Ref turns false once the car is destroyed, which a plain reference could not tell. The
    // door's position is copied for the same reason, before the host takes the car along.
    const Ref<EnterExitVehicle> car = On<EnterExitVehicle>(hostsCar);
    GetInto(*car);
    const Vec3 door = car->GetOutPosition->Position();

    host.Disconnect();
    Play(0.5f);
    EXPECT_FALSE(car);
    EXPECT_TRUE(Us().Node().IsActive());
    EXPECT_THAT(Us().Node().Position(), IsNear(door, 0.5f));
    EXPECT_FALSE(GameplayUI::Instance()->IsInCar());
}

/// The host leaves that many frames after we start to get into its car, or out of it: before, at and after the fade's
/// midpoint, before and after our call has come back and has been applied.
class OwnerLeavesTest : public RoomPlayTest, public testing::WithParamInterface<std::pair<bool, int>> {};

TEST_P(OwnerLeavesTest, APassengerStandsBesideTheCarWheneverItsOwnerLeaves) {
    constexpr int kFadeFrames = 18;  // to the fade's midpoint, where the seat is taken
    const auto [isGettingOut, frames] = GetParam();
    Arrive();
    // A third client that stays in the room, since the host cannot report what the others were
    // told after it has left.
    Relay::Witness& watcher = OtherEnters();
    const Ref<EnterExitVehicle> car = On<EnterExitVehicle>(hostsCar);
    // Up to frame 17 of getting in, the seat is not yet taken, so we stay where we stood. From
    // frame 18 on, and whenever we get out, we are expected at the car's door.
    const bool staysOut = !isGettingOut && frames < kFadeFrames;
    const Vec3 door = staysOut ? Us().Node().Position() : car->GetOutPosition->Position();
    if (isGettingOut) {
        GetInto(*car);
        // PressReturn is not used here, because it would play 1.5 s and run past the very frames
        // this test is about.
        InputFeed::KeyDown(Key::Return);
        RunFrames(1);
        InputFeed::KeyUp(Key::Return);
    } else {
        car->GetIn(Us());
    }
    RunFrames(frames);
    host.Disconnect();
    Play(1.5f);

    EXPECT_FALSE(car);
    EXPECT_TRUE(Us().Node().IsActive());
    EXPECT_THAT(Us().Node().Position(), IsNear(door, 0.5f));
    EXPECT_FALSE(GameplayUI::Instance()->IsInCar());
    std::string lastSeating;
    // Position updates are passed over, so the last name left tells whether the others believe us
    // seated. It stays empty if no seating call was sent, which passes too.
    for (const Relay::RemoteCall& call : watcher.Calls) {
        if (call.Name != "SetPosition") lastSeating = call.Name;
    }
    EXPECT_NE(lastSeating, "GetInRPC") << "the others see us in a car that is gone";
}

// The counts lie closest together just after frame 18, where one frame decides how far our call
// has come.
INSTANTIATE_TEST_SUITE_P(Frames, OwnerLeavesTest,
                         testing::Values(std::pair(false, 5), std::pair(false, 17), std::pair(false, 18),
                                         std::pair(false, 19), std::pair(false, 20), std::pair(false, 21),
                                         std::pair(false, 22), std::pair(false, 23), std::pair(false, 26),
                                         std::pair(false, 40), std::pair(true, 5), std::pair(true, 18),
                                         std::pair(true, 19), std::pair(true, 21), std::pair(true, 23)));

TEST_F(RoomPlayTest, APassengerGetsOutOfABotsCarAsOutOfAnyOther) {
    const int bot = Create("Player-Cars/Coupe", kHostsSpot - Vec3(8, 0, 0),
                           CarInstantiationData{"{}", true, "Bot"}.ToValues(), true);
    Arrive();
    EnterExitVehicle& car = On<EnterExitVehicle>(bot);
    GetInto(car);
    ASSERT_FALSE(Us().Node().IsActive());
    PressReturn();
    EXPECT_TRUE(Us().Node().IsActive());
    EXPECT_THAT(Us().Node().Position(), IsNear(car.GetOutPosition->Position(), 0.5f));
    Logged("WaypointsContainer has not been assigned");  // No mode is there to direct it.
}

TEST_F(RoomPlayTest, AChatMessageWearsTheNameAndSlotThatTheRoomKnowsForItsSender) {
    Arrive();
    const auto chats = Scenes::FindAll<Common::Chat::InGameRelayChat>(Inactive::Include);
    ASSERT_EQ(chats.size(), 1);
    const int chat = chats[0]->Node().Get<NetworkView>()->ViewId();
    const std::string sender = host.LocalPlayer()->UserId + "++Ovyn++JO";
    // The message gives its own name, Admin, but the row has to show the nickname Salem and the
    // colour of slot 200, both of which the host set as it entered the room.
    host.Call({chat, "ReceiveMessage", {sender, 0, "Admin"s, 3, "hello"s}}, CallTarget::AllViaServer);
    Play(0.5f);

    const auto rows = Scenes::FindAll<Common::Chat::ChatUIItem>(Inactive::Include);
    const auto row = std::ranges::find_if(rows, [](auto* item) { return item->MsgTxt->Text() == "hello"; });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ((*row)->SenderNameTxt->Text(), "Salem");
    EXPECT_EQ((*row)->SenderNameTxt->Color, Relay::RelayInRoomManager::Instance().ColorOfSlot(200));
    // Shows that slots 200 and 0 differ in colour, so the check above cannot pass by way of slot
    // 0.
    EXPECT_NE((*row)->SenderNameTxt->Color, Relay::RelayInRoomManager::Instance().ColorOfSlot(0));
}

TEST_F(RoomPlayTest, ABotIsTheRoomsAloneAndIsDrivenHereOnceWeAreMaster) {
    const Values botData = CarInstantiationData{"{}", true, "Bot"}.ToValues();
    // Both cars carry the same bot data and differ only in who owns them. The data alone does not
    // make a bot: the one that the host owns itself stays an ordinary car.
    const int bot = Create("Player-Cars/Coupe", kHostsSpot - Vec3(8, 0, 0), botData, true);
    const int impostor = Create("Player-Cars/Coupe", kHostsSpot - Vec3(16, 0, 0), botData);
    Arrive();
    EXPECT_FALSE(On<CarController>(impostor).IsAICar);
    EXPECT_TRUE(On<EnterExitVehicle>(bot).IsDriverIn);
    EXPECT_FALSE(On<CarController>(bot).IsLocalPlayer);

    host.Disconnect();
    Play(0.5f);
    // As master we now run the bot, so the car counts as ours here, while its script must still
    // not take it for the car that the player steers.
    EXPECT_TRUE(On<CarController>(bot).IsLocalPlayer);
    EXPECT_FALSE(On<CarController>(bot).CarScript->IsLocal);
    Logged("WaypointsContainer has not been assigned");  // No mode is there to direct it.
}

// What the room said while the chat was closed is all that the player then reads.
TEST_F(RoomPlayTest, MessagesThatCameWhileTheChatWasClosedShowTheSenderBesideTheFlag) {
    Arrive();
    InGameRelayChat& chat = *Scenes::FindFirst<InGameRelayChat>();
    const int view = chat.Node().Get<NetworkView>()->ViewId();
    const EmptyListNotice& notice = *chat.MessagesParent->Parent()->Parent()->Get<EmptyListNotice>();
    // The chat is opened once while empty, so the notice is known to show before the messages have
    // to remove it.
    chat.ChatBttn->Click();
    Play(1);
    EXPECT_TRUE(notice.Notice->IsActive());
    BackManager::PerformBack();
    Play(1);
    for (const char* text : {"salam", "ahlan"}) {
        host.Call({view, "ReceiveMessage", {host.LocalPlayer()->UserId + "++Ovyn++JO", 0, "Salem", -1, text}},
                  CallTarget::AllViaServer);
    }
    Play(0.5f);
    chat.ChatBttn->Click();
    Play(1);

    const auto rows = chat.MessagesParent->GetAllInChildren<Common::Chat::ChatUIItem>();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_FALSE(notice.Notice->IsActiveSelf());
    for (const Common::Chat::ChatUIItem* row : rows) {
        const Rect name = Frame::Of(*row->SenderNameTxt).ScreenRect();
        const Rect flag = Frame::Of(*row->PlayerFlagImg).ScreenRect();
        // The name may stand on either side of the flag, but the two must not overlap across the
        // row.
        EXPECT_TRUE(name.Min().x >= flag.Max().x || name.Max().x <= flag.Min().x) << row->MsgTxt->Text();
    }
}

}  // namespace
}  // namespace Ovyn
