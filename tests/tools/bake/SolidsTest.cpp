/*
 * Measures generated solids by volume, and checks ray casting and shading on boxes at known
 * places. The volume is a signed sum over the faces, so it comes out right only for a closed shape
 * whose faces point outward.
 */
#include "bake/kit/Solids.h"

#include "bake/kit/RayCaster.h"
#include "support/Needed.h"

namespace Ovyn::Bake {
namespace {

/// Negative when the faces point inward; for an open shape it depends on where the shape lies.
float Volume(const Shape& shape) {
    float volume = 0;
    // Each face spans a tetrahedron with the origin: a third of height times area, and AreaNormal
    // holds twice the area, hence the sixth.
    for (const Triangle& face : shape.triangles) volume += glm::dot(shape.Centre(face), shape.AreaNormal(face)) / 6;
    return volume;
}

TEST(Solids, AreClosedAndFaceOutward) {
    // An L of 2 by 1 plus 1 by 2 has area 4, so a depth of 2 gives 8.
    const Outline hook{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } cases[] = {
        {"box", Box({1, 2, 3}), 6},
        {"mirrored box", Box({1, 2, 3}).Scale({-1, 1, 1}), 6},
        {"rounded box", RoundedBox({1, 2, 3}, 0.1f, 3), 5.94f},
        {"cylinder", Cylinder(1, 2, 48), 2 * kPi},
        {"ellipsoid", Ellipsoid({1, 2, 3}, 48), 8 * kPi},
        {"torus", Torus(2, 1, 48, 32), kPi * kPi},
        {"tube", Tube({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, 1, 1, 48), 2 * kPi},
        {"concave prism", Prism(hook, 2), 8},
        {"clockwise prism", Prism({hook.rbegin(), hook.rend()}, 2), 8},
    };
    for (const auto& [name, shape, volume] : cases) {
        // Away from the origin a gap or a flipped face no longer cancels out. The tolerance of 1.5
        // percent covers round shapes made of flat faces.
        EXPECT_NEAR(Volume(Shape(shape).Move({5, 7, -9})), volume, volume * 0.015f) << name;
        for (const Triangle& face : shape.triangles) {
            ASSERT_GT(glm::dot(shape.AreaNormal(face), shape.vertices[face.x].normal), 0) << name;
        }
    }
}

TEST(RayCaster, FindsTheNearestFaceWithinReach) {
    Shape row;
    // Unit boxes stand at z = 2, 4 and so on to 18. From z = 5 the next face is at 5.5 ahead and
    // 4.5 behind.
    for (int i = 1; i <= 9; ++i) row.Add(Box(Vec3(1)).Move({0, 0, 2 * i}));
    const RayCaster caster(row);

    EXPECT_FLOAT_EQ(Needed(caster.Cast({0, 0, 5}, kForward, 100)).distance, 0.5f);
    EXPECT_FLOAT_EQ(Needed(caster.Cast({0, 0, 5}, -kForward, 100)).normal.z, 1);
    EXPECT_FALSE(caster.Cast({0, 0, 5}, kForward, 0.4f));
    EXPECT_FALSE(caster.Cast({0, 0, 5}, kUp, 100));
}

TEST(Occlusion, DarkensOnlyWhatIsCovered) {
    Shape floor;
    floor.AddVertex({.position = {0, 0, 0}});
    floor.AddVertex({.position = {5, 0, 0}});
    // The slab hangs from 0.1 to 0.2 above the first vertex and ends at x = 1, far from the
    // second.
    Occlude(floor, RayCaster(Box({2, 0.1f, 2}).Move({0, 0.15f, 0})));
    EXPECT_LT(floor.vertices[0].colour.r, 0.4f);
    EXPECT_EQ(floor.vertices[1].colour, Vec4(1));
}

}  // namespace
}  // namespace Ovyn::Bake
