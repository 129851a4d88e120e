/*
 * Checks the highway traffic: a pool that places its cars around the player, and single cars that
 * brake, stop and crash. The pool tests build four lanes and move a stand-still player, while the
 * car tests put cars and obstacles straight onto one line along x. The last test loads the real
 * highway and watches the pool for five simulated minutes. Lanes with a positive z run towards
 * negative x, and the others run the opposite way.
 */
#include "game/play/car/CarController.h"
#include "game/play/traffic/TrafficPooling.h"
#include "support/GameTest.h"

namespace Ovyn {
namespace {

class LaneTrafficTest : public GameTest {
protected:
    /// The pool only asks where the player's car is, so the car need not run.
    static SceneObject& AddPlayer(const Vec3& position) {
        SceneObject& player = SceneObject::Create("Player");
        // Deactivated before the component is added, so the controller does not start up.
        player.SetActive(false);
        player.SetPosition(position);
        VehicleController::CarController::LocalPlayerCar = player.Add<VehicleController::CarController>();
        return player;
    }

    static TrafficPooling& AddPool() {
        return *Build(R"({
            "TrafficPooling": {"lines": ["A", "B", "C", "D"], "trafficCars": [{"trafficCar": "Traffic/Lane/Taxi", "frequence": 5}]},
            "children": {"A": {"position": [0, 0, 15]}, "B": {"position": [0, 0, 5]}, "C": {"position": [0, 0, -5]}, "D": {"position": [0, 0, -15]}}
        })")
                    .Get<TrafficPooling>();
    }

    // A quarter turn about the vertical makes the car face along positive x, so a larger x is
    // further ahead.
    static TrafficCar& AddCar(float x) {
        return *Instantiate("Traffic/Lane/Taxi", {.Position = Vec3(x, 0, 0), .Rotation = Euler(0, 90, 0)})
                    ->Get<TrafficCar>();
    }

    static SceneObject& AddPlayerHull(float x) {
        // The tag and the body sit on the parent and the collider on a child, so traffic has to
        // recognise the player through its hull. Gravity is off because these tests build no
        // ground.
        SceneObject& player = Build(R"({"tag": "Player", "RigidBody": {"Mass": 1400, "UseGravity": false},
            "children": {"Hull": {"BoxCollider": {"Center": [0, 0.8, 0], "Size": [4, 1, 2]}}}})");
        player.SetPosition({x, 0, 0});
        return player;
    }
};

TEST_F(LaneTrafficTest, ThePoolWaitsForThePlayerThenPlacesCarsAheadAndBehindOnEachLaneInTurn) {
    TrafficPooling& pool = AddPool();
    RunFor(1);
    ASSERT_EQ(pool.Cars().size(), 5u);
    EXPECT_FALSE(pool.Cars()[0]->Node().IsActive());

    SceneObject& player = AddPlayer({1000, 0, 0});
    RunFrames(2);
    // Places alternate ahead and behind while the distance grows, 100, 125, 125, 150, 150, and the
    // lanes go round A, B, C, D and back to A.
    const Vec3 places[] = {{1100, 0, 15}, {875, 0, 5}, {1125, 0, -5}, {850, 0, -15}, {1150, 0, 15}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_THAT(pool.Cars()[i]->Node().Position(), IsNear(places[i], 0.2f));
        EXPECT_THAT(pool.Cars()[i]->Node().Forward(), IsNear(Vec3(places[i].z > 0 ? -1 : 1, 0, 0), 1e-3f));
    }

    player.SetPosition({1201, 0, 0});
    RunFrames(1);
    // Car 3 at 850 has fallen 351 metres behind and gets the next place, 175 behind on lane B. Car
    // 1 at 875 is 326 behind, which is not yet too far.
    EXPECT_THAT(pool.Cars()[3]->Node().Position(), IsNear(Vec3(1201 - 175, 0, 5), 0.2f));
    EXPECT_THAT(pool.Cars()[1]->Node().Position(), IsNear(places[1], 0.2f));
}

TEST_F(LaneTrafficTest, ACarPlacedIntoAnotherOnesLookAheadIsParked) {
    TrafficPooling& pool = AddPool();
    AddPlayer({0, 0, 0});
    RunFrames(3);
    pool.Cars()[1]->Node().SetPosition({-170, 0, 5});  // the next place is 175 m behind, on this lane
    // Traffic on this lane runs towards negative x, so the place at -175 is five metres in front
    // of the car at -170.
    pool.ReAlignTraffic(*pool.Cars()[0]);
    EXPECT_FALSE(pool.Cars()[0]->Node().IsActive());
}

TEST_F(LaneTrafficTest, ACarBrakesForWhatIsAheadButNotForItsFollower) {
    TrafficCar& leader = AddCar(15);
    TrafficCar& follower = AddCar(0);
    RunFor(0.1f);
    EXPECT_TRUE(follower.brakingOn);
    EXPECT_NEAR(follower.desiredSpeed, follower.maximumSpeed * 0.1f, 0.5f);
    EXPECT_EQ(follower.brakeLights[0]->Intensity, 1);
    EXPECT_FALSE(leader.brakingOn);

    RunFor(10);
    // The wanted speed is back at 80 percent of the maximum, after the 10 percent it fell to
    // behind the leader.
    EXPECT_NEAR(follower.desiredSpeed, follower.maximumSpeed * 0.8f, 0.01f);
}

TEST_F(LaneTrafficTest, ACarStopsShortOfTheRoadsEndAndOfAPlayerAndIgnoresOtherColliders) {
    TrafficCar& car = AddCar(0);
    // The post stands close beside the car's path and is not tagged as a player; the car has to
    // pass it to reach 51.
    Build(R"({"position": [20, 1, 1.3], "BoxCollider": {"Size": 0.2}})", "Post");
    SceneObject& player = AddPlayerHull(60);
    Build(R"({"position": [120, 1, 0], "BoxCollider": {}})", "End");
    RunFor(15);
    // The hull is 4 long, so its near side is at 58 and the car's centre rests about 7 metres
    // short of it.
    EXPECT_NEAR(car.Node().Position().x, 51, 2);
    EXPECT_FALSE(car.crashed);

    player.Destroy();
    RunFor(20);
    EXPECT_NEAR(car.Node().Position().x, 111, 2);
}

TEST_F(LaneTrafficTest, ACrashCountsOnceTheCarHasBeenOutForAWhile) {
    TrafficCar& car = AddCar(0);
    const auto ram = [&car] {
        // The car's position is read at each ramming, as it moves in between. The hull's front
        // starts 4 metres behind the car's centre and closes in at 45 m/s.
        SceneObject& player = AddPlayerHull(car.Node().Position().x - 6);
        player.Get<RigidBody>()->SetVelocity({45, 0, 0});
        RunFor(0.5f);
        // Removed afterwards, so that the hull neither blocks the car nor hits it again.
        player.Destroy();
    };
    ram();
    EXPECT_FALSE(car.crashed);

    RunFor(1.5f);
    ram();
    EXPECT_TRUE(car.crashed);
    // The signals blink, so the test waits for a moment when both are lit together.
    EXPECT_TRUE(RunUntil([&car] { return car.signalLights[0]->Intensity + car.signalLights[1]->Intensity == 2; }, 1));
    RunFor(8);
    EXPECT_LT(Length(car.rigid->Velocity()), 0.1f);
}

TEST_F(LaneTrafficTest, ForFiveMinutesOnTheHighwayCarsKeepTheirLanesAndKeepMoving) {
    Scenes::Load("Highway");
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(TrafficPooling::Instance()); }));
    const TrafficPooling& pool = *TrafficPooling::Instance();
    const Vec3 middle = pool.lines[0]->Position();
    SceneObject& player = AddPlayer(middle);

    std::map<const TrafficCar*, int> secondsStanding;
    std::vector<float> speeds;
    for (int second = 0; second < 300; ++second) {
        // The player drives at 30 m/s and turns round after 1500 metres, or 50 seconds, which
        // keeps the pool placing cars.
        player.SetPosition(middle + kRight * PingPong(30.0f * static_cast<float>(second), 1500));
        RunFor(1, Time::kPhysicsStep);
        for (const TrafficCar* car : pool.Cars()) {
            if (!car->Node().IsActive()) continue;
            ASSERT_NEAR(car->Node().Position().z, pool.lines[car->currentLine]->Position().z, 0.05f);
            speeds.push_back(Dot(car->rigid->Velocity(), car->Node().Forward()));
            // Counts seconds in a row below 1 m/s and starts again at zero when the car moves, so
            // a short queue is allowed and a jam is not.
            secondsStanding[car] = speeds.back() < 1 ? secondsStanding[car] + 1 : 0;
            ASSERT_LT(secondsStanding[car], 8);
        }
    }
    // Parked cars are skipped above, so without this check a mostly empty road could pass. With 20
    // cars, more than 4500 of 6000 samples are needed.
    EXPECT_GT(speeds.size(), 300 * pool.Cars().size() * 3 / 4);
    EXPECT_GT(std::reduce(speeds.begin(), speeds.end()) / static_cast<float>(speeds.size()), 15);
}

}  // namespace
}  // namespace Ovyn
