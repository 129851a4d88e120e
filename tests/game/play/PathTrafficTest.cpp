/*
 * Runs the traffic controller and its cars on a road made in code and, in the last test, in the
 * City scene. AddRoad hands back the controller before a frame has run, so a test can still change
 * its config and path; the cars are looked up only after the first frames. Single cars are then
 * placed with Init followed by SetPose and watched until they are taken away, stop or leave their
 * lane.
 */
#include "engine/render/Camera.h"
#include "game/play/traffic/TrafficController.h"
#include "support/GameTest.h"

namespace Ovyn::TrafficSystem {
namespace {

class PathTrafficTest : public GameTest {
protected:
    /// An open path along z with its points 15 m apart, on level ground, and a camera that looks away from it.
    static TrafficController& AddRoad(int points, int cars) {
        // The box is 2 m high and centred at y = -1, so the ground's top lies at 0, and it reaches
        // to z = 300, past the last point. The camera stays behind the road's start, facing -z,
        // until a test turns it.
        SceneObject& road = Build(R"({
            "BoxCollider": {"Center": [0, -1, 0], "Size": [100, 2, 600]}, "layer": "Ground",
            "TrafficCarPath": {},
            "TrafficController": {"Path": ".", "Config": {"TrafficCars": ["Traffic/Path/Taxi", "Traffic/Path/Van"]}},
            "children": {"Camera": {"Camera": {}, "position": [0, 2, -50], "rotation": [0, 180, 0]}}
        })");
        auto& controller = *road.Get<TrafficController>();
        controller.Config->MaxNumberOfCars = cars;
        for (int i = 0; i < points; ++i) {
            SceneObject& point = SceneObject::Create("Point", &road);
            point.SetPosition(kForward * 15.0f * static_cast<float>(i));
            controller.Path->Points.emplace_back(point);
        }
        return controller;
    }

    /// Metres from the nearest point of the car's own lane.
    static float OffLane(const TrafficCar& car, const TrafficCarPath& path) {
        float nearest = kInfinity;
        for (int i = 0; i < path.Count(); ++i) {
            const Vec3 from = path.GetPoint(i, car.DriveLane, car.MovementDirection).Position;
            const Vec3 along =
                path.GetPoint((i + 1) % path.Count(), car.DriveLane, car.MovementDirection).Position - from;
            // Clamp01 keeps the projected point within the segment: 6 m along a 15 m segment gives
            // 90 / 225 = 0.4. The modulo above also measures the stretch from the last point to
            // the first, as on a closed path.
            const float share = Clamp01(Dot(car.Node().Position() - from, along) / LengthSquared(along));
            nearest = std::min(nearest, Distance(car.Node().Position(), from + along * share));
        }
        return nearest;
    }
};

TEST_F(PathTrafficTest, LanesLieToEitherSideAndSpawnsUseUpTheInnerPointsFirst) {
    TrafficController& controller = AddRoad(10, 0);
    controller.Path->CenterPadding = 1;
    controller.Path->LeftLanes = 0;
    RunFrames(1);
    const LanePoint left = controller.Path->GetPoint(1, 2, -1);
    EXPECT_THAT(left.Position, IsNear(Vec3(-7, 0, 15), 1e-4f));
    EXPECT_THAT(left.Rotation * kForward, IsNear(-kForward, 1e-4f));

    std::set<int> taken;
    // Eight draws that fill a set of eight show that no inner point repeats before all have had a
    // turn, and that the ends, 0 and 9, are left out. Later draws are checked for their side only.
    for (int spawn = 0; spawn < 80; ++spawn) {
        const SpawnPlace place = controller.GetRandomPoint();
        if (spawn < 8) taken.insert(place.Index);
        EXPECT_EQ(place.Position.x, place.ReverseOrder ? -3 : 3);
    }
    EXPECT_THAT(taken, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(PathTrafficTest, CarsAreSharedAmongTheTemplatesRoundingDown) {
    TrafficController& controller = AddRoad(10, 5);
    // Five cars over two templates give 5 / 2 = 2 of each, so four are made.
    RunFrames(1);
    std::vector<std::string> names;
    names.reserve(controller.Cars.size());
    for (const TrafficCar* car : controller.Cars) names.push_back(car->Node().Name);
    EXPECT_THAT(
        names, testing::UnorderedElementsAre("Taxi [0] :: [0]", "Taxi [0] :: [1]", "Van [1] :: [0]", "Van [1] :: [1]"));
}

TEST_F(PathTrafficTest, WhatIsMissingIsLoggedAndGivesNoTraffic) {
    AddRoad(3, 4).Config = nullptr;
    AddRoad(3, 4).Path = nullptr;
    AddRoad(0, 4);
    RunFrames(2);
    for (const char* error : {"config object is not set", "Cars path is not set", "provided path is invalid"})
        EXPECT_TRUE(Logged(error));
    EXPECT_FALSE(Scenes::FindFirst<TrafficCar>());
}

TEST_F(PathTrafficTest, ACarIsPutElsewhereAtThePathsEndAndWhenStrandedOutOfSight) {
    TrafficController& controller = AddRoad(10, 2);
    // One car over two templates would round down to none, so one template has to go.
    controller.Config->TrafficCars.pop_back();
    controller.Config->MaxNumberOfCars = 1;
    RunFrames(1);
    TrafficCar& car = *controller.Cars[0];
    const auto isTakenAway = [&car] { return !car.Node().IsActive(); };

    ASSERT_TRUE(RunUntil(isTakenAway, 30));
    EXPECT_NEAR(car.Node().Position().z, car.MoveInReverseOrder ? 0 : 135, 5.5f);
    RunFrames(4);
    ASSERT_TRUE(car.IsCarActive);

    // Point 4 lies at z = 60, where the car is then laid on its side.
    car.Init(&controller, 4, false, 1);
    car.Node().SetPose({2, 1, 60}, Euler(0, 0, 90));
    ASSERT_TRUE(RunUntil(isTakenAway, 0.1f));
    RunFrames(4);

    car.Init(&controller, 4, false, 1);
    car.Node().SetPose({2, 0, 60}, Quat());
    // Without torque the car stands still. It stays as long as the camera faces it and goes once
    // the camera turns away, without another wait.
    car.CarController->Torque = 0;
    Camera::Main()->Node().SetRotation(Quat());
    EXPECT_FALSE(RunUntil(isTakenAway, 20));
    Camera::Main()->Node().SetRotation(Euler(0, 180, 0));
    EXPECT_TRUE(RunUntil(isTakenAway, 0.1f));
}

TEST_F(PathTrafficTest, ACarWaitsBehindAnObstacle) {
    TrafficController& controller = AddRoad(10, 2);
    RunFrames(1);
    controller.Cars[1]->Node().SetActive(false);
    TrafficCar& car = *controller.Cars[0];
    car.Init(&controller, 1, false, 1);
    car.Node().SetPose({2, 0, 15}, Quat());
    // Centred at z = 80 and 2 m long, the box has its near face at 79, from which the gap is
    // measured.
    Build(R"({"position": [2, 1, 80], "BoxCollider": {"Size": 2}})");
    RunFor(14);
    EXPECT_THAT(79 - car.ForwardCheckRayPosition->Position().z, testing::AllOf(testing::Gt(1), testing::Lt(7)));
    EXPECT_EQ(car.CarController->Speed(), 0);
}

TEST_F(PathTrafficTest, ForFiveMinutesInTheCityCarsKeepTheirLanesAndKeepMoving) {
    Scenes::Load("City");
    ASSERT_TRUE(RunUntil([] { return Scenes::FindFirst<TrafficCar>() != nullptr; }));
    const TrafficController& controller = *Scenes::FindFirst<TrafficController>();
    controller.Config->AutoHideIfInactive = false;  // it would hide a jam

    std::map<const TrafficCar*, int> secondsStanding;
    for (int second = 0; second < 300; ++second) {
        RunFor(1, Time::kPhysicsStep);
        for (const TrafficCar* car : controller.Cars) {
            ASSERT_LT(OffLane(*car, *controller.Path), 1.1f) << car->Node().Name << " after " << second;
            // Counts the seconds in a row below a speed of 5 and starts over at a faster one, so
            // short stops pass and the eighth slow second fails.
            secondsStanding[car] = car->CarController->Speed() < 5 ? secondsStanding[car] + 1 : 0;
            ASSERT_LT(secondsStanding[car], 8) << car->Node().Name << " after " << second;
        }
    }
}

}  // namespace
}  // namespace Ovyn::TrafficSystem
