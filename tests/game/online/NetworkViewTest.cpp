/*
 * Puts small streaming objects into a relay room and checks what a networked object accepts from
 * other clients. The fixture registers a test component and a template that holds it; the tests
 * then let scripted witnesses join, and send states, calls or creations from them. The joining
 * order matters, because the first to enter is the master and the actor numbers follow the same
 * order. What a witness sends takes time to arrive, so a test lets frames pass or settles before
 * it looks at the scene.
 */
#include "support/OnlineTest.h"

namespace Ovyn {
namespace {

using namespace std::string_literals;
using Relay::CallTarget;
using Relay::Values;
using testing::ElementsAre;
using testing::IsEmpty;

/// Streams a number and a place, and writes down the calls that it receives.
class Beacon final : public Component, public Streamed {
public:
    int Number = 0;
    Vec3 Place;
    std::vector<int> Heard;

    static void Describe(Description<Beacon>&) {}

    // The pointer is used without a check, so a template with this component needs a NetworkView
    // beside it.
    NetworkView& View() const { return *Node().Get<NetworkView>(); }
    void WriteState(Values& state) const override { state.insert(state.end(), {Number, Place}); }
    void ReadState(StateReader& state) override { state.Read(Number, Place); }

private:
    void OnCreate() override {
        View().Observe(*this);
        // One handler stands behind four names, so the permitted sender is the sole difference
        // between them.
        View().Receive("Open", CallFrom::Anyone, *this, &Beacon::Hear);
        View().Receive("Owner", CallFrom::Owner, *this, &Beacon::Hear);
        View().Receive("Master", CallFrom::Master, *this, &Beacon::Hear);
        View().Receive("Named", CallFrom::NamedActor, *this, &Beacon::Hear);
    }

    void Hear(int number) { Heard.push_back(number); }
};

class NetworkViewTest : public OnlineTest {
protected:
    static constexpr const char* kBeacon = "Player-Cars/Beacon";

    NetworkViewTest() {
        RegisterTypes<Beacon>();
        AddContent("templates/Player-Cars/Beacon.json", R"({"NetworkView": {}, "Beacon": {}})");
    }

    static Beacon& Spawned() {
        // Settling first gives a creation sent by another client the time to arrive before the
        // search.
        Settle();
        return *Ref(Scenes::FindFirst<Beacon>());
    }
};

TEST_F(NetworkViewTest, OfflineAnObjectIsOursAndHearsItsOwnCalls) {
    Network::Instantiate(kBeacon, Vec3(1, 2, 3), Quat(), {"red"s});
    Beacon& beacon = Spawned();
    EXPECT_TRUE(beacon.View().IsMine());
    EXPECT_EQ(beacon.View().OwnerActorNumber(), -1);
    EXPECT_EQ(beacon.View().CreationData(), Values{"red"s});

    // With nobody else there, a call to all still comes back to its caller, while one to the
    // others reaches no one: 1 is heard and 2 is not.
    beacon.View().Call("Owner", CallTarget::AllViaServer, {1});
    beacon.View().Call("Owner", CallTarget::Others, {2});
    EXPECT_THAT(beacon.Heard, ElementsAre(1));
}

TEST_F(NetworkViewTest, OurObjectStreamsTenTimesASecondWhileItIsActive) {
    WeEnter();
    Relay::Witness& other = OtherEnters();
    Network::Instantiate(kBeacon, Vec3(), Quat())->Get<Beacon>()->Number = 7;
    RunFor(2);
    EXPECT_NEAR(std::ssize(other.States), 20, 2);
    EXPECT_EQ(other.States.back().State, (Values{7, Vec3()}));

    Spawned().Node().SetActive(false);
    // States sent before the object was switched off may still be on their way; they must land
    // before the list is cleared, or they would count as new ones.
    Settle();
    other.States.clear();
    Settle();
    EXPECT_THAT(other.States, IsEmpty());
}

TEST_F(NetworkViewTest, AStateOfTheWrongShapeIsDroppedWhole) {
    WeEnter();
    Relay::Witness& owner = OtherEnters();
    const int view = owner.Spawn(kBeacon);
    const Beacon& beacon = Spawned();

    // Too few values, too many, a float in place of a vector, an infinite vector and a finite one
    // that is far too large. Each begins with a valid 5, so a state that was applied in part would
    // show up as Number 5.
    const Values unsound[] = {{5}, {5, Vec3(), 0}, {5, 1.0f}, {5, Vec3(kInfinity)}, {5, Vec3(1e30f)}};
    for (const Values& state : unsound) owner.SendStates({{view, state}});
    Settle();
    EXPECT_EQ(beacon.Number, 0);

    // A sound state afterwards shows that the view still listens, and that the zero above came
    // from refusals.
    owner.SendStates({{view, {5, Vec3(1)}}});
    Settle();
    EXPECT_EQ(beacon.Number, 5);
}

TEST_F(NetworkViewTest, ACallCountsOnlyFromItsRightfulSenderWithTheRightArguments) {
    Relay::Witness& master = OtherEnters();
    Relay::Witness& owner = OtherEnters();
    Relay::Witness& third = OtherEnters();
    WeEnter();
    const int view = owner.Spawn(kBeacon);
    Beacon& beacon = Spawned();

    // The witnesses entered as actors 1, 2 and 3. A named call must carry its sender's own number
    // first, so the third may say 3 but not 2. Being master gives no right to the owner's calls,
    // nor the reverse. The last rows send no argument, one too many, a float for an int, and an
    // unregistered name.
    const struct {
        Relay::Witness& Sender;
        const char* Name;
        Values Arguments;
        bool IsHeard;
    } cases[] = {
        {third, "Open", {0}, true},     {owner, "Owner", {0}, true},    {master, "Owner", {0}, false},
        {master, "Master", {0}, true},  {owner, "Master", {0}, false},  {third, "Named", {3}, true},
        {third, "Named", {2}, false},   {third, "Open", {}, false},     {third, "Open", {0, 0}, false},
        {third, "Open", {0.0f}, false}, {third, "Unknown", {0}, false},
    };
    for (const auto& [sender, name, arguments, isHeard] : cases) {
        beacon.Heard.clear();
        sender.Call({view, name, arguments}, CallTarget::Others);
        RunFrames(2);
        EXPECT_EQ(!beacon.Heard.empty(), isHeard) << name << " from " << sender.Actor();
    }
}

TEST_F(NetworkViewTest, OnlyTheGamesOwnNetworkedTemplatesAreBuilt) {
    WeEnter();
    Relay::Witness& other = OtherEnters();
    const std::size_t objectsBefore = Scenes::Objects(Inactive::Include).size();
    // The third path starts in a permitted folder but climbs out of it, so comparing the beginning
    // of the path would not be enough.
    for (const char* path : {"Widgets/Button", "Player-Cars/Missing", "Player-Cars/../Widgets/Button", "Crown", ""}) {
        other.Spawn(path);
    }
    // This template is a permitted one, which leaves the position as the reason to refuse it.
    Relay::Creation farAway{.TemplatePath = kBeacon, .Position = Vec3(1e30f)};
    other.Announce(farAway, false);
    Settle();
    EXPECT_EQ(Scenes::Objects(Inactive::Include).size(), objectsBefore);
}

TEST_F(NetworkViewTest, ALeaversObjectGoesAndTheRoomsPassesToTheNewMaster) {
    Relay::Witness& master = OtherEnters();
    master.Spawn(kBeacon, true);
    master.Spawn(kBeacon);
    WeEnter();
    const std::vector<Beacon*> beacons = Scenes::FindAll<Beacon>();
    ASSERT_EQ(beacons.size(), 2u);
    // The room's object was spawned first and is expected first in the list. A Ref turns false
    // once its object is destroyed, which the checks below rely on.
    const Ref<Beacon> rooms = beacons[0];
    const Ref<Beacon> masters = beacons[1];
    EXPECT_FALSE(rooms->View().IsMine());

    master.Disconnect();
    Settle();
    EXPECT_FALSE(masters);
    EXPECT_TRUE(rooms->View().IsMine());

    const Ref<SceneObject> ours = Network::Instantiate(kBeacon, Vec3(), Quat());
    Network::Client().LeaveRoom(true);
    Settle();
    EXPECT_FALSE(rooms);
    EXPECT_TRUE(ours);
}

}  // namespace
}  // namespace Ovyn
