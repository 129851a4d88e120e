/*
 * Walks a capsule 1.8 m tall against walls, kerbs, slopes, triggers and a moving body. Walk moves
 * it twice a frame, forward and then down at 1 m/s, and that second move is what brings it to the
 * ground and keeps it there.
 */
#include "engine/physics/CapsuleMover.h"

#include "PhysicsTest.h"

namespace Ovyn {
namespace {

class Movers : public PhysicsTest {
protected:
    SceneObject& walker = Build(R"({"CapsuleMover": {"Radius": 0.3, "Height": 1.8, "Center": [0, 0.9, 0]}})", "Walker");
    CapsuleMover& mover = *walker.Get<CapsuleMover>();

    Movers() { AddGround(); }

    /// As a character does: along the ground, and then down.
    void Walk(const Vec3& velocity, float seconds) {
        // Starting half a frame in keeps rounding from adding or losing a frame.
        for (float time = kFrame / 2; time < seconds; time += kFrame) {
            RunFrames(1);
            mover.Move(velocity * kFrame);
            mover.Move(-kUp * kFrame);
        }
    }
};

TEST_F(Movers, LandsAndSlidesAlongAWall) {
    AddBox("Wall", {0, 1, 2.5f}, {40, 2, 1});
    walker.SetPosition({0, 0.5f, 0});
    Walk({}, 0.2f);
    // After 0.2 s at 1 m/s it is still 0.3 m up.
    EXPECT_FALSE(mover.IsGrounded());
    Walk({3, 0, 3}, 2);
    EXPECT_TRUE(mover.IsGrounded());
    // The wall's face is at z = 2 and the radius is 0.3, so it stops at 1.7, while x goes on for 3
    // * 2 = 6 m.
    EXPECT_THAT(walker.Position(), IsNear(Vec3(6, 0, 1.7f), 0.03f));
    EXPECT_THAT(mover.Velocity(), IsNear(Vec3(3, 0, 0), 0.2f));
}

TEST_F(Movers, ClimbsKerbsAndGentleSlopesOnly) {
    const struct {
        float height, slope;
        bool climbs;
    } cases[] = {{0.15f, 0, true}, {0.6f, 0, false}, {0, 30, true}, {0, 60, false}};
    for (const auto [height, slope, climbs] : cases) {
        BoxCollider& obstacle = AddBox("Obstacle", {0, height, 2}, {10, 1, 20});
        // Puts the near top edge of the box at its node, so the slope turns about that edge and
        // the height is that of the kerb.
        obstacle.Center = {0, -0.5f, 10};
        obstacle.Node().SetRotation(Euler(-slope, 0, 0));
        walker.SetPosition({});
        Walk({0, 0, 3}, 2);
        EXPECT_EQ(walker.Position().z > 4, climbs) << height << " m, " << slope << " degrees";
        // At once, or the next case would still meet this obstacle.
        obstacle.Node().DestroyNow();
    }
}

TEST_F(Movers, SetsOffTriggersAndStopsNoBody) {
    BoxCollider& zone = AddBox("Zone", {0, 1, 2});
    zone.IsTrigger = true;
    auto& toZone = zone.Node().Add<TouchLog>();
    Walk({0, 0, 3}, 2);
    EXPECT_THAT(toZone.Events, testing::ElementsAre("entered Walker", "inside Walker", "left Walker"));

    RigidBody& crate = AddCrate(walker.Position() + Vec3(-2, 1, 0));
    crate.UseGravity = false;
    crate.SetVelocity({4, 0, 0});
    Walk({}, 1);
    // The crate keeps its speed and the walker is pushed ahead of it.
    EXPECT_NEAR(crate.Velocity().x, 4, 0.01f);
    EXPECT_GT(walker.Position().x, 2);
}

}  // namespace
}  // namespace Ovyn
