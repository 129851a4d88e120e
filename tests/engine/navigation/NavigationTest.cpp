/*
 * Builds a navigation mesh from a few flat rectangles and checks path finding, sampling, an agent
 * under way and the loading of a damaged file. The fixture places the mesh on a surface in the
 * scene, and the static queries of Navigation then find it there. Nothing moves by itself: the
 * agent only proposes a velocity, and the test carries it out.
 */
#include "engine/core/Assets.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "support/SceneTest.h"

namespace Ovyn {
namespace {

/// A road shaped like a U, over several tiles, and an island inside it.
std::vector<std::uint8_t> BuildRoad() {
    // Each is x, z, width and depth. The first three meet edge to edge and form the U; the last, x
    // 55 to 85 and z 0 to 30, touches none of them.
    const Rect floors[] = {{0, 0, 20, 200}, {20, 180, 100, 20}, {120, 0, 20, 200}, {55, 0, 30, 30}};
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    for (const Rect& floor : floors) {
        // Two triangles that face up. The indices must come before the vertices, since the vertex
        // count so far is their base.
        for (std::uint32_t corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<std::uint32_t>(vertices.size()) + corner);
        const Vec2 low = floor.Min();
        const Vec2 high = floor.Max();
        vertices.insert(vertices.end(),
                        {{low.x, 0, low.y}, {low.x, 0, high.y}, {high.x, 0, high.y}, {high.x, 0, low.y}});
    }
    return BuildNavMesh(vertices, indices);
}

class NavigationTest : public SceneTest {
protected:
    NavigationTest() { surface.Mesh = std::make_shared<NavMesh>(BuildRoad()); }

    NavSurface& surface = Make<NavSurface>();
};

TEST_F(NavigationTest, PathsSayHowFarTheyGet) {
    // A goal on the island, or 15 m beside the road, gives a path that gets as near as it can.
    // With no ground near either end there is no path at all. The way round the U needs at least
    // its two bends besides both ends.
    const struct {
        Vec3 from, to;
        PathStatus status;
        std::size_t leastCorners;
    } cases[] = {
        {{10, 0, 10}, {10, 0, 170}, PathStatus::Complete, 2}, {{10, 0, 10}, {130, 0, 10}, PathStatus::Complete, 4},
        {{10, 0, 10}, {70, 0, 15}, PathStatus::Partial, 2},   {{10, 0, 10}, {-15, 0, 100}, PathStatus::Partial, 2},
        {{-50, 0, 10}, {10, 0, 10}, PathStatus::Invalid, 0},  {{10, 0, 10}, {900, 0, 10}, PathStatus::Invalid, 0},
    };
    for (const auto& [from, to, status, leastCorners] : cases) {
        const NavPath path = Navigation::FindPath(from, to);
        EXPECT_EQ(path.Status, status) << to.x;
        EXPECT_GE(path.Corners.size(), leastCorners) << to.x;
    }
}

TEST_F(NavigationTest, SamplingFindsTheNearestGroundWithinReachWhileTheSurfaceIsInUse) {
    // The road ends at x = 20, but its walkable ground stops short of that, near 18. That is some
    // 12 m away: within 15, not within 8.
    EXPECT_THAT(Navigation::Sample({30, 0, 100}, 15), testing::Optional(IsNear(Vec3(18, 0, 100), 1.0f)));
    EXPECT_FALSE(Navigation::Sample({30, 0, 100}, 8));
    EXPECT_FALSE(Navigation::Sample({10, 0, 100}, 8, Navigation::AreaMask("Water")));
    surface.SetEnabled(false);
    EXPECT_FALSE(Navigation::Sample({10, 0, 100}, 8));
}

TEST_F(NavigationTest, AnAgentLeadsItsCarrierRoundTheBendWithoutLeavingTheRoad) {
    auto& agent = Make<NavAgent>();
    agent.Speed = 0.5f;
    agent.Node().SetPosition({10, 0, 10});
    ASSERT_TRUE(agent.SetDestination({130, 0, 10}));

    // Each step adds the whole velocity, so it covers 0.5 m. A thousand of them make 500 m, enough
    // for the roughly 450 m round the bend, and the bound ends the loop if the agent gets stuck.
    for (int step = 0; step < 1000 && agent.HasPath(); ++step) {
        agent.Node().SetPosition(agent.Node().Position() + agent.DesiredVelocity());
        ASSERT_TRUE(Navigation::Sample(agent.Node().Position(), 1.5f));
    }
    EXPECT_THAT(agent.Node().Position(), IsNear(Vec3(130, 0, 10), 1.1f));
    EXPECT_EQ(agent.DesiredVelocity(), Vec3(0));
}

TEST_F(NavigationTest, AFileThatIsCutShortIsALoggedError) {
    const std::vector<std::uint8_t> bytes = BuildRoad();
    AddContent("navigation/Cut.nav", std::string(bytes.begin(), bytes.end() - 10));
    EXPECT_FALSE(Assets::Load<NavMesh>("Cut"));
    EXPECT_TRUE(Logged("Cut"));
}

}  // namespace
}  // namespace Ovyn
