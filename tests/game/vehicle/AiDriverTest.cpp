/*
 * Lets computer-driven cars loose on a flat lot and checks where they go and how they stop. The
 * fixture lays a navigation mesh over CarTest's ground, and Driver points the inherited car at the
 * one under test, so that its speed can be read. Some tests lay the square loop of waypoints
 * first, one leaves it out on purpose, and the last gives a police car a player's car to chase.
 * Most of the checks wait for a state with a time limit, since the route is not fixed frame by
 * frame.
 */
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Light.h"
#include "game/vehicle/CarTest.h"
#include "game/vehicle/ai/TolvexAiCarController.h"
#include "game/vehicle/ai/TolvexCarPoliceSiren.h"

namespace Ovyn {
namespace {

class AiDriver : public CarTest {
protected:
    void SetUp() override {
        const std::shared_ptr<Mesh> lot = FloorMesh(320, 1);
        const std::vector<std::uint32_t> indices(lot->Triangles().begin(), lot->Triangles().end());
        Make<NavSurface>().Mesh = std::make_shared<NavMesh>(BuildNavMesh(lot->Vertices(), indices, {.CellSize = 2}));
    }

    void LayLoop() {
        Build(R"({"TolvexAiWaypointsContainer": {}, "children": {
            "A": {"position": [80, 0, 80], "TolvexCarWaypoint": {"targetSpeed": 45}},
            "B": {"position": [80, 0, -80], "TolvexCarWaypoint": {"targetSpeed": 45}},
            "C": {"position": [-80, 0, -80], "TolvexCarWaypoint": {"targetSpeed": 45}},
            "D": {"position": [-80, 0, 80], "TolvexCarWaypoint": {"targetSpeed": 45}}}})");
    }

    // The default heading of 90 faces along +x, from the usual start at x = -40 straight towards
    // waypoint A at x = 80.
    TolvexAiCarController& Driver(const std::string& name, const Vec3& position, float heading = 90) {
        SceneObject& object = Place("Cars/Ai/" + name, position, heading);
        car = object.Get<TolvexCarControllerV>();
        return *object.Get<TolvexAiCarController>();
    }
};

TEST_F(AiDriver, LapsItsLoopAndStopsAfterTheLastLap) {
    LayLoop();
    TolvexAiCarController& ai = Driver("WaypointCar", {-40, 0, 80});
    // Far beyond the four waypoints, so the driver has to bring the index back into range before
    // it can lap.
    ai.currentWaypointIndex = 17;
    ai.stopAfterLap = true;
    ai.stopLap = 2;
    // Its driver turns the wheel into each corner of the loop.
    const Animator& driver = *car->Node().Find("Seat/Driver")->Get<Animator>();
    float hardestTurn = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The loop runs from A to D clockwise seen from above, so its corners all turn to the
            // right and the largest positive value is enough.
            hardestTurn = std::max(hardestTurn, driver.GetFloat("Steer"));
            return ai.lap == 2;
        },
        100));
    EXPECT_GT(hardestTurn, 0.5f);
    // Two laps of four waypoints.
    EXPECT_EQ(ai.totalWaypointPassed, 8);
    RunFor(8);
    EXPECT_LT(car->speed, 1);
}

TEST_F(AiDriver, KeepsToABrakeZonesSpeedAndBacksAwayFromAWall) {
    LayLoop();
    // Lies across the first leg, between the start and waypoint A, and has to override the 45 that
    // the waypoint asks for.
    Build(R"({"position": [0, 0, 80], "BoxCollider": {"IsTrigger": true}, "TolvexAiBrakeZone": {"targetSpeed": 20}})");
    TolvexAiCarController& ai = Driver("WaypointCar", {-40, 0, 80});
    RunFor(5);
    EXPECT_NEAR(car->speed, 20, 4);

    // Without its raycasts the driver gets no warning of the wall from them, so it must notice
    // that it is stuck and reverse.
    ai.useRaycasts = false;
    // The car heads along +x, so the wall stands five ahead of it, thin in that direction and 60
    // wide.
    Build(R"({"BoxCollider": {"Size": [1, 4, 60]}})").SetPosition(car->Node().Position() + kRight * 5.0f);
    EXPECT_TRUE(RunUntil([&] { return ai.reversingNow && car->LocalVelocity().z < -1; }));
}

TEST_F(AiDriver, IsHeldWithoutWaypoints) {
    Driver("WaypointCar", {0, 0, 80});
    RunFor(0.5f);
    EXPECT_TRUE(Logged("Waypoints Container Couldn't Found!"));
    EXPECT_EQ(car->handbrakeInput, 1);
}

TEST_F(AiDriver, ThePoliceChaseAPlayerWhoComesNearAndCanFollowAtADistance) {
    // About 170 from the police car at the origin, which is too far to start a chase. The later
    // move to (50, 30) leaves about 58, which is near enough.
    SceneObject& player = Place("Player-Cars/Sedan", {120, 0, 120});
    TolvexAiCarController& ai = Driver("PoliceCar", {0, 0, 0});
    const auto& siren = *ai.Node().Get<TolvexCarPoliceSiren>();
    const auto gap = [&] { return Distance(player.Position(), ai.Node().Position()); };
    RunFor(1);
    EXPECT_EQ(siren.sirenMode, TolvexCarPoliceSiren::SirenMode::Off);

    player.SetPosition({50, 0, 30});
    EXPECT_TRUE(RunUntil([&] { return siren.redLights[0]->Intensity > 0.5f; }, 2));
    EXPECT_TRUE(RunUntil([&] { return gap() < 6; }));

    ai.navigationMode = TolvexAiCarController::NavigationMode::FollowTarget;
    player.SetPosition({-20, 0, -20});
    // In this mode the car has to come to rest at a distance, neither touching the player nor
    // losing it.
    RunFor(20);
    EXPECT_LT(car->speed, 2);
    EXPECT_THAT(gap(), testing::AllOf(testing::Gt(5), testing::Lt(35)));
}

}  // namespace
}  // namespace Ovyn
