#include "engine/physics/bullet/Overlap.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace Ovyn {
namespace {

constexpr float kHullMargin = 0.01f;  // m, as the game gives its hulls

/// A car's hull: a box of 1.8 by 1.3 by 4.4 m with its corners cut.
std::unique_ptr<btConvexHullShape> CarHull() {
    auto hull = std::make_unique<btConvexHullShape>();
    const btVector3 half(0.9f, 0.65f, 2.2f);
    constexpr float kCut = 0.3f;  // m
    for (int corner = 0; corner < 8; ++corner) {
        const btVector3 side((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        for (int axis = 0; axis < 3; ++axis) {
            btVector3 point = half * side;
            point[axis] -= side[axis] * kCut;
            hull->addPoint(point, false);
        }
    }
    hull->setMargin(kHullMargin);
    hull->recalcLocalAabb();
    return hull;
}

btQuaternion RandomTurn(RandomStream& random) {
    return ToBullet(Normalized(Quat(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                                    random.Range(-1.0f, 1.0f))));
}

// A trigger must report the same cars as Bullet's search would, or a lap is counted at another moment. The others are
// put about the faces, edges and corners of each trigger, at all turns, many within millimetres of touching it.
TEST(PlainOverlap, GivesTheSearchsAnswerOnBothSidesOfTouching) {
    const btBoxShape gate(btVector3(16, 6, 2));
    const btBoxShape cube(btVector3(0.5f, 0.5f, 0.5f));
    const struct {
        const char* name;
        const btConvexShape& shape;
        btVector3 reach;  // m, beyond the centre, along each axis, where the others are put
    } triggers[] = {{"gate", gate, {16, 6, 2}}, {"cube", cube, {0.5f, 0.5f, 0.5f}}};

    const std::unique_ptr<btConvexHullShape> hull = CarHull();
    const btBoxShape box(btVector3(0.9f, 0.6f, 2.2f));
    const btBoxShape sheet(btVector3(1, 1, 0.002f));
    const btSphereShape round(0.5f);
    const btCapsuleShape capsule(0.4f, 1);
    const struct {
        const char* name;
        const btConvexShape& shape;
    } others[] = {{"hull", *hull}, {"box", box}, {"sheet", sheet}, {"round", round}, {"capsule", capsule}};

    RandomStream random(5);
    for (const auto& trigger : triggers) {
        // Far from the origin, as on the track, and turned with it.
        const btTransform triggerPose(btQuaternion(btVector3(0, 1, 0), 0.6f), btVector3(819, 5, 478));
        for (const auto& other : others) {
            int apart = 0;
            int overlapping = 0;
            for (int i = 0; i < 3000; ++i) {
                btVector3 offset;
                for (int axis = 0; axis < 3; ++axis)
                    offset[axis] = random.Range(-trigger.reach[axis] - 2.5f, trigger.reach[axis] + 2.5f);
                const int face = random.Range(0, 3);
                offset[face] = (random.Range(0, 2) * 2 - 1) * (trigger.reach[face] + random.Range(-2.5f, 2.5f));
                const PlacedShape placedTrigger{trigger.shape, triggerPose};
                const PlacedShape placedOther{other.shape, triggerPose * btTransform(RandomTurn(random), offset)};

                const std::optional<bool> plain = PlainOverlap(placedTrigger, placedOther);
                if (!plain) continue;
                ASSERT_EQ(*plain, OverlapOf(placedTrigger, placedOther).has_value())
                    << trigger.name << " " << other.name << " " << i;
                ++(*plain ? overlapping : apart);
            }
            // Both sides were tried.
            EXPECT_GT(apart, 0) << trigger.name << " " << other.name;
            EXPECT_GT(overlapping, 0) << trigger.name << " " << other.name;
        }
    }
}

}  // namespace
}  // namespace Ovyn
