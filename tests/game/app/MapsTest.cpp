/*
 * Loads a map scene by name and probes it with rays against the "Ground" layer and with navigation
 * mesh queries. The fixture waits until the scene's spawn points are active, and the tests then
 * read positions from the live scene, so moving an object in a map can fail them. The suite runs
 * once per scene name listed at the end.
 */
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "game/common/values/PlayerSpawnPoints.h"
#include "support/GameTest.h"

namespace Ovyn {
namespace {

class MapTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        Scenes::Load(GetParam());
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may rely on the
        // spawn points being there.
        ASSERT_TRUE(RunUntil([] { return SceneObject::FindActive("Spawn Points") != nullptr; }));
        RunFrames(3);
    }

    static std::optional<RaycastHit> CastAtMap(const Vec3& from, const Vec3& direction, float length) {
        return Physics::Raycast(from, direction, length, LayerMask::Of({"Ground"}), Triggers::Ignore);
    }

    static const std::vector<Common::SpawnPoint>& SpawnPoints() {
        return Common::PlayerSpawnPoints::Instance()->SpawnPoints;
    }

    // The ray starts 5 above the point and is 6 long, so it ends 1 below it. A "Ground" collider
    // hanging over the point is hit first and fails the name or height check.
    static void ExpectOnOpenAsphalt(const SceneObject& point) {
        SCOPED_TRACE(point.Path());
        const auto ground = CastAtMap(point.Position() + kUp * 5.0f, -kUp, 6);
        if (!ground) FAIL() << "no ground";
        EXPECT_EQ(ground->Collider->Node().Name, "Asphalt");
        EXPECT_NEAR(ground->Point.y, 0, 0.05f);
        EXPECT_GT(std::min(point.Position().x, point.Position().z), 10) << "skid marks would be missing";
    }
};

TEST_P(MapTest, TwelvePlayersStartOnAsphaltBehindTheirCarsWithRoomToDrive) {
    EXPECT_TRUE(Assets::Load<Sprite>("Maps/" + GetParam()));
    ASSERT_EQ(SpawnPoints().size(), 12u);
    for (const auto& [character, car] : SpawnPoints()) {
        ExpectOnOpenAsphalt(*character);
        ExpectOnOpenAsphalt(*car);
        EXPECT_THAT(character->PointToLocal(car->Position()).z, testing::AllOf(testing::Gt(3), testing::Lt(8)));
        EXPECT_FALSE(CastAtMap(character->Position() + kUp / 2.0f, car->Forward(), 15)) << car->Path();

        // A car also counts itself, at distance 0, so a count of 1 means that no other car stands
        // within 4.5.
        const auto isBeside = [&](const Common::SpawnPoint& other) {
            return Distance(other.CarPoint->Position(), car->Position()) < 4.5f;
        };
        EXPECT_EQ(std::ranges::count_if(SpawnPoints(), isBeside), 1) << car->Path();
    }
}

TEST_P(MapTest, EveryMarkerCanBeDrivenToOverTheNavigationMesh) {
    std::vector<SceneObject*> markers;
    // Groups that a map lacks are skipped. "Spawn Points" comes first, so its first child is where
    // the paths below start.
    for (const char* group : {"Spawn Points", "Waypoints", "Crown Points", "Grid", "Traffic Path"}) {
        if (const SceneObject* parent = SceneObject::FindActive(group))
            std::ranges::copy(parent->Children(), std::back_inserter(markers));
    }
    for (const SceneObject* marker : markers) {
        ExpectOnOpenAsphalt(*marker);
        EXPECT_TRUE(Navigation::Sample(marker->Position(), 1)) << marker->Path();
        EXPECT_EQ(Navigation::FindPath(markers.front()->Position(), marker->Position()).Status, PathStatus::Complete)
            << marker->Path();
    }
}

TEST_P(MapTest, InEveryDirectionThereIsGroundUpToAWall) {
    constexpr float kAboveAllRoofs = 25;  // of what a car could land on
    const Vec3 start = SpawnPoints().front().CarPoint->Position() + kUp * kAboveAllRoofs;
    for (float yaw = 1; yaw < 360; yaw += 5) {
        const Vec3 direction = Euler(0, yaw, 0) * kForward;
        const auto wall = CastAtMap(start, direction, 5000);
        if (!wall) FAIL() << yaw;
        // With a wall at 10 the probes fall at 0, 3, 6 and 9, since 9 is still below 9.5. Each
        // looks 26 down, which is 1 below the height of the car point.
        for (float distance = 0; distance < wall->Distance - 0.5f; distance += 3) {
            ASSERT_TRUE(CastAtMap(start + direction * distance, -kUp, kAboveAllRoofs + 1)) << yaw << ", " << distance;
        }
    }
}

// The scene name becomes the test's suffix, where gtest accepts letters, digits and underscores
// but no spaces.
INSTANTIATE_TEST_SUITE_P(Maps, MapTest, testing::Values("Highway", "City", "Airfield", "Arena", "Circuit"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace Ovyn
