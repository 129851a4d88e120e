/*
 * Checks rigid bodies, contacts, triggers, layers and casts in a world that holds only what each
 * test adds. Expected values follow from simple mechanics, so the sizes, masses and times in a
 * test belong together and have to be changed together. TouchLog supplies the order of the events,
 * and its runs of equal events count as one, which keeps the lists independent of the number of
 * steps.
 */
#include "PhysicsTest.h"
#include "engine/physics/Physics.h"

namespace Ovyn {
namespace {

using testing::ElementsAre;
using Bodies = PhysicsTest;
using Casts = PhysicsTest;

TEST_F(Bodies, EachForceModeChangesTheVelocityByItsOwnRule) {
    // For 10 along x on 10 kg, with a physics step of 0.02 s: a force gives 10 / 10 * 0.02 = 0.02
    // m/s, an acceleration 10 * 0.02 = 0.2, an impulse 10 / 10 = 1, and a velocity change the full
    // 10. The first two act for one step only, however long the run is.
    const struct {
        ForceMode mode;
        float speed;
    } cases[] = {{ForceMode::Force, 0.02f},
                 {ForceMode::Acceleration, 0.2f},
                 {ForceMode::Impulse, 1},
                 {ForceMode::VelocityChange, 10}};
    for (const auto [mode, speed] : cases) {
        // Heights of 2, 20, 100 and 1000 m keep the crates of the cases apart.
        RigidBody& crate = AddCrate({0, speed * 100, 0}, 10);
        crate.UseGravity = false;
        crate.AddForce(kRight * 10.0f, mode);
        RunFor(0.1f);
        EXPECT_THAT(crate.Velocity(), IsNear(kRight * speed, 1e-4f));
    }
}

TEST_F(Bodies, AFrozenAxisAndAKinematicBodyStayPut) {
    RigidBody& slider = AddCrate({0, 5, 0});
    slider.FrozenPosition.Y = true;
    slider.FrozenRotation = Axes::All();
    // Pushes up as well as along, and off centre, so that both the frozen height and the frozen
    // rotation are put to the test. 10 on 10 kg leaves 1 m/s along x.
    slider.AddForceAt({10, 10, 0}, {0, 5, 1}, ForceMode::Impulse);
    RigidBody& held = AddCrate({9, 5, 0});
    held.IsKinematic = true;
    RunFor(1);
    EXPECT_THAT(slider.Node().Position(), IsNear(Vec3(1, 5, 0), 0.05f));
    EXPECT_LT(Angle(slider.Node().Rotation(), Quat()), 0.1f);
    EXPECT_EQ(held.Node().Position(), Vec3(9, 5, 0));

    held.IsKinematic = false;
    RunFor(0.5f);
    // Half a second of falling is about 1.2 m, from 5 to 3.8.
    EXPECT_LT(held.Node().Position().y, 4);
}

TEST_F(Bodies, MoveEvenlyBetweenStepsAndFollowAWrittenTransform) {
    RigidBody& crate = AddCrate({});
    crate.UseGravity = false;
    crate.SetVelocity({6, 0, 0});
    // Lets the motion get going, so that the frames measured below lie between steps already
    // taken.
    RunFrames(5);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = crate.Node().Position().x;
        RunFrames(1);
        EXPECT_NEAR(crate.Node().Position().x - before, 6 * kFrame, 1e-3f);
    }
    // A written position must win over the motion between steps, yet leave the velocity alone: 6 m
    // further after a second.
    crate.Node().SetPosition({0, 50, 0});
    RunFor(1);
    EXPECT_THAT(crate.Node().Position(), IsNear(Vec3(6, 50, 0), 0.2f));
}

TEST_F(Bodies, ASleepingBodyFallsWhenItsSupportGoes) {
    BoxCollider& shelf = AddBox("Shelf", {0, -1, 0});
    RigidBody& crate = AddCrate({});
    // Long enough for the crate to come to rest and fall asleep on the shelf, whose top it touches
    // from the start.
    RunFor(5);
    shelf.Node().Destroy();
    RunFor(1);
    EXPECT_LT(crate.Node().Position().y, -3);
}

TEST_F(Bodies, AContactIsToldToColliderAndBodyWithItsImpulse) {
    AddBox("Wall", {0, 0, 3}, {10, 10, 1});
    // The collider sits on a child and the body on the parent, so the two logs hang on different
    // objects.
    SceneObject& ram = Build(R"({"RigidBody": {"Mass": 100, "UseGravity": false},
                                 "children": {"Head": {"SphereCollider": {}}}})");
    auto& toBody = ram.Add<TouchLog>();
    auto& toCollider = ram.Child(0).Add<TouchLog>();
    ram.Get<RigidBody>()->SetVelocity({0, 0, 10});
    // Two events are "hit" and "touching". Turning back only then makes sure that the stay is seen
    // before the exit.
    ASSERT_TRUE(RunUntil([&] { return toBody.Events.size() == 2; }, 1));
    ram.Get<RigidBody>()->SetVelocity({0, 0, -5});
    RunFor(0.2f);

    EXPECT_THAT(toBody.Events, ElementsAre("hit Wall", "touching Wall", "parted Wall"));
    EXPECT_EQ(toCollider.Events, toBody.Events);
    const Contact& hit = toBody.Hits.at(0);
    // The other's velocity less its own: 0 - 10. The impulse that stops 100 kg at 10 m/s is 1000,
    // and it points away from the wall, as the normal does.
    EXPECT_THAT(hit.RelativeVelocity, IsNear(Vec3(0, 0, -10), 0.1f));
    EXPECT_THAT(hit.Impulse, IsNear(Vec3(0, 0, -1000), 100));
    EXPECT_THAT(hit.Points.at(0).Normal, IsNear(-kForward, 0.01f));
}

TEST_F(Bodies, ABoxSlidesOverTheEdgesOfAMeshWithoutTripping) {
    // Cells of 1 m, so the crate crosses an inner edge at every metre; catching on one would tip
    // it.
    AddSheet("Ice", {60, 60}, 60);
    RigidBody& crate = AddCrate({0.2f, 0.5f, -20});
    crate.Node().Get<Collider>()->Material = std::make_shared<PhysicsMaterial>();
    crate.Node().Get<Collider>()->Material->Friction = 0;
    RunFor(0.5f);
    crate.SetVelocity({0, 0, 12});
    EXPECT_FALSE(RunUntil([&] { return Angle(crate.Node().Up(), kUp) > 5; }, 5));
    // At the mean of the two frictions, 0.3.
    EXPECT_NEAR(crate.Node().Position().z + 20, 12 * 12 / (2 * 0.3f * 9.81f), 2);
}

TEST_F(Bodies, ATriggerReportsWhatReallyOverlapsItAndStopsNothing) {
    SceneObject& zone = Build(R"({"SphereCollider": {"Radius": 4, "IsTrigger": true}})", "Zone");
    auto& toZone = zone.Add<TouchLog>();
    // Overlaps the zone but has no body, so it is not reported.
    AddBox("Post", {});
    // Passes 5.5 m from the zone's axis. Even its corners stay 4.8 m away, outside the radius of 4
    // but within the cube around the sphere.
    AddCrate({3.9f, 6, 3.9f}).Node().Name = "Through the corner of its bounds";
    RigidBody& crate = AddCrate({2, 6, 0});
    auto& toCrate = crate.Node().Add<TouchLog>();
    RunFor(2);
    EXPECT_THAT(toZone.Events, ElementsAre("entered Crate", "inside Crate", "left Crate"));
    EXPECT_THAT(toCrate.Events, ElementsAre("entered Zone", "inside Zone", "left Zone"));
}

TEST_F(Bodies, ATurnedBoxTriggerReportsWhatLiesWhollyInsideIt) {
    AddGround();
    BoxCollider& zone = AddBox("Zone", {0, 1.5f, 0}, {2, 4, 10});
    zone.IsTrigger = true;
    // The long side now runs along x = z. "Along" lies 3.5 m out on that line, within the half
    // length of 5, and touches none of the zone's faces. "Beside" is about 2.5 m off the line,
    // where the half width is 1.
    zone.Node().SetRotation(Euler(0, 45, 0));
    auto& toZone = zone.Node().Add<TouchLog>();
    AddCrate({2.5f, 0.5f, 2.5f}).Node().Name = "Along";
    // Inside the box as it would be unturned, and inside its bounds, but beside it.
    AddCrate({0, 0.5f, 3.5f}).Node().Name = "Beside";
    RunFor(1);
    EXPECT_THAT(toZone.Events, ElementsAre("entered Along", "inside Along"));
}

TEST_F(Bodies, LayersThatAreKeptApartNeitherCollideNorReport) {
    AddGround().Layer = LayerIndex("Character");
    BoxCollider& zone = AddBox("Zone", {0, 2, 0}, {20, 1, 20});
    zone.IsTrigger = true;
    zone.Node().Layer = LayerIndex("Character");
    auto& toZone = zone.Node().Add<TouchLog>();
    RigidBody& solid = AddCrate({0, 4, 0});
    // It falls through the zone as well, which is 20 m wide, so its absence from the log is owed
    // to the layers and not to its path.
    RigidBody& ghost = AddCrate({5, 4, 0});
    ghost.Node().Name = "Ghost";
    ghost.Node().Layer = LayerIndex("TrafficCarVolume");
    RunFor(2);
    EXPECT_NEAR(solid.Node().Position().y, 0.5f, 0.05f);
    EXPECT_LT(ghost.Node().Position().y, -5);
    EXPECT_THAT(toZone.Events, ElementsAre("entered Crate", "inside Crate", "left Crate"));
}

TEST_F(Casts, FindTheNearestColliderThatTheFilterLets) {
    AddGround().Layer = LayerIndex("Ground");
    // Holds the origin of the casts: a ray does not hit a collider that it starts in.
    AddBox("Start", {0, 10, 0});
    AddBox("Unseen", {0, 8, 0}).Node().Layer = LayerIndex("Ignore Raycast");
    AddBox("Zone", {0, 6, 0}).IsTrigger = true;
    AddCrate({0, 4, 0});

    const Vec3 origin(0, 10, 0);
    const struct {
        std::optional<RaycastHit> hit;
        const char* name;
        float distance;
    } cases[] = {
        {Physics::Raycast(origin, -kUp * 3.0f), "Zone", 3.5f},
        {Physics::Raycast(origin, -kUp, kInfinity, LayerMask::All()), "Unseen", 1.5f},
        {Physics::Raycast(origin, -kUp, 20, Physics::DefaultCastLayers(), Triggers::Ignore), "Crate", 5.5f},
        {Physics::Linecast(origin, -origin, LayerMask::Of({"Ground"})), "Ground", 10},
        {Physics::SphereCast({5, 10, 0}, 1, -kUp, 20), "Ground", 9},
    };
    for (const auto& [hit, name, distance] : cases) {
        if (!hit) FAIL() << name;
        EXPECT_EQ(hit->Collider->Node().Name, name);
        EXPECT_NEAR(hit->Distance, distance, 0.01f) << name;
        EXPECT_THAT(hit->Normal, IsNear(kUp, 0.01f)) << name;
    }
    // Half a metre short of the zone's top.
    EXPECT_FALSE(Physics::Raycast(origin, -kUp, 3));
    // The ground is a sheet that faces up, and a ray from below passes through it.
    EXPECT_FALSE(Physics::Raycast({5, -1, 0}, kUp));
}

TEST_F(Casts, MeetRoundShapesAndHullsWhereTheyAre) {
    SceneObject& ball = SceneObject::Create("Ball");
    ball.Add<SphereCollider>().Radius = 1;
    SceneObject& hull = SceneObject::Create("Hull");
    hull.SetPosition({0, 0, 10});
    auto& shape = hull.Add<MeshCollider>();
    shape.Mesh = BallMesh(1);
    // Makes the collider the hull of the mesh, which can then be compared with the true ball.
    shape.Convex = true;

    // A ray that passes h off the centre of a unit ball 5 m away meets it at 5 - sqrt(1 - h * h):
    // 0.9 gives about 4.56, and 1.05 misses. Lengths just under the distance must find nothing.
    // The last two rays start inside the hull and do not hit it; the very last goes on to the
    // ball, whose near side is at z = 1.
    const struct {
        Vec3 origin;
        Vec3 direction;
        float length;
        std::optional<float> distance;
    } cases[] = {
        {{0, 0, -5}, {0, 0, 1}, 10, 4},
        {{0, 0.9f, -5}, {0, 0, 1}, 10, 5 - std::sqrt(1 - 0.81f)},
        {{0, 0.98f, -5}, {0, 0, 1}, 10, 5 - std::sqrt(1 - 0.98f * 0.98f)},
        {{0, 1.05f, -5}, {0, 0, 1}, 10, std::nullopt},
        {{0, 0, -5}, {0, 0, 1}, 3.9f, std::nullopt},
        {{0, 5, 10}, {0, -1, 0}, 10, 4},
        {{0.5f, 5, 10}, {0, -1, 0}, 10, 5 - std::sqrt(1 - 0.25f)},
        {{1.2f, 5, 10}, {0, -1, 0}, 10, std::nullopt},
        {{0, 0, 20}, {0, 0, -1}, 9.5f, 9},
        {{0, 0, 20}, {0, 0, -1}, 8.5f, std::nullopt},
        {{0, 0, 10.5f}, {0, 0, 1}, 5, std::nullopt},
        {{0, 0, 10}, {0, 0, -1}, 20, 9},
    };
    for (const auto& [origin, direction, length, distance] : cases) {
        SCOPED_TRACE(testing::PrintToString(origin) + " " + testing::PrintToString(direction));
        const auto hit = Physics::Raycast(origin, direction, length);
        ASSERT_EQ(hit.has_value(), distance.has_value()) << length;
        // The hull's facets lie within the ball that its corners are on.
        if (hit && distance) EXPECT_NEAR(hit->Distance, *distance, 0.04f) << length;
    }
}

TEST_F(Casts, ARayPastAnObjectGoesThroughItAndWhatIsBelowIt) {
    AddGround();
    SceneObject& car = AddBox("Car", {0, 1, 0}, {2, 1, 4}).Node();
    SceneObject& bumper = AddBox("Bumper", {0, 1, 2.5f}, {2, 0.5f, 0.5f}).Node();
    // As a child of the car the bumper is passed through too. The origin lies inside the car, so
    // the plain ray leaves the car out by itself and stops at the bumper.
    bumper.SetParent(&car);
    AddBox("Wall", {0, 1, 10}, {4, 3, 1});
    const Vec3 origin(0, 1, 1);

    const auto plain = Physics::Raycast(origin, kForward, 20, LayerMask::All(), Triggers::Hit);
    if (!plain) FAIL() << "the bumper was missed";
    EXPECT_EQ(&plain->Collider->Node(), &bumper);

    const auto past = Physics::RaycastPast(car, origin, kForward, 20, LayerMask::All(), Triggers::Hit);
    if (!past) FAIL() << "the wall was missed";
    EXPECT_EQ(past->Collider->Node().Name, "Wall");
    // The wall's face is at 9.5 and the origin at 1. The distance counts from the origin and not
    // from where the car was left behind, and so does the length: 8 m fall short.
    EXPECT_FLOAT_EQ(past->Distance, 8.5f);
    EXPECT_FALSE(Physics::RaycastPast(car, origin, kForward, 8, LayerMask::All(), Triggers::Hit));
}

}  // namespace
}  // namespace Ovyn
