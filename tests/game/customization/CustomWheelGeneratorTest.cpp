/*
 * Checks the sizes of a generated wheel and how its parts are replaced, merged and missed. The
 * fixture's wheel has a brake disk but no rim model, so a test first hands one over with
 * SetRimModel and then calls GenerateWheel, which applies the size members to the parts. Merging
 * comes last, because it leaves the wheel without child parts.
 */
#include "game/customization/wheels/CustomWheelGenerator.h"

#include "support/GameTest.h"

namespace Ovyn::CarCustomization {
namespace {

class CustomWheelGeneratorTest : public GameTest {
protected:
    CustomWheelGenerator& wheel = *Build(R"({"CustomWheelGenerator": {"BrakeDisk": "Disk"},
                                             "children": {"Disk": {"use": "Rims/Rim-3"}}})")
                                       .Get<CustomWheelGenerator>();
};

TEST_F(CustomWheelGeneratorTest, TheTreadReachesTheTireRadiusWhileTheSeatStaysOnTheRim) {
    wheel.SetRimModel(Assets::Load<Template>("Rims/Rim-1"));
    // The rows fit three formulas: diameter is rim times 0.0254, radius is half the diameter plus
    // 0.00009 times the profile squared, and the width scale is width over 315. For 18, 40 and 200
    // that gives 0.4572, 0.2286 + 0.144 = 0.3726 and 0.634921.
    const struct {
        int rim, profile, width;
        float diameter, radius, widthScale;
    } cases[] = {
        {18, 40, 200, 0.4572f, 0.3726f, 0.634921f},
        {15, 15, 175, 0.381f, 0.21075f, 0.555556f},
        {32, 40, 400, 0.8128f, 0.5504f, 1.269841f},
    };
    for (const auto& size : cases) {
        std::tie(wheel.RimSize, wheel.Profile, wheel.Width) = std::tie(size.rim, size.profile, size.width);
        wheel.GenerateWheel();
        EXPECT_NEAR(wheel.TireRadius, size.radius, 1e-5f);
        EXPECT_THAT(wheel.Rim->LocalScale(), IsNear(Vec3(size.widthScale, size.diameter, size.diameter), 1e-5f));
        EXPECT_NEAR(wheel.BrakeDisk->LocalScale().x, size.diameter * 1.2f, 1e-5f);
        EXPECT_NEAR(wheel.Tire->WorldBounds().Extents().y, size.radius, 0.01f);
        // The axle runs along x, so the distance of vertex 2 from it is taken in y and z alone.
        const Vec3 seat = wheel.Tire->Node().PointToWorld(wheel.Tire->Mesh->Vertices()[2]);
        EXPECT_NEAR(std::hypot(seat.y, seat.z), size.diameter / 2, 0.02f);
    }
}

TEST_F(CustomWheelGeneratorTest, PartsAreReplacedWithoutLosingTheirMaterialsAndCanBeMerged) {
    const auto shared = std::make_shared<Material>();
    wheel.SetRimModel(Assets::Load<Template>("Rims/Rim-1"));
    wheel.GenerateWheel();
    wheel.SetRimMaterial(shared);
    wheel.SetTireMaterial(shared);
    wheel.SetRimModel(Assets::Load<Template>("Rims/Rim-2"));
    wheel.GenerateWheel();
    // Still three after the second rim model: the parts of the first run must not pile up.
    EXPECT_EQ(wheel.Node().ChildCount(), 3);
    EXPECT_EQ(wheel.RimRenderer().Mesh, wheel.RimModel()->Root().Get<MeshRenderer>()->Mesh);
    EXPECT_EQ(wheel.RimRenderer().SharedMaterial(), shared);
    EXPECT_EQ(wheel.Tire->SharedMaterial(), shared);

    wheel.CombineWheelMeshes();
    const MeshRenderer& merged = *wheel.Node().Get<MeshRenderer>();
    EXPECT_EQ(wheel.Node().ChildCount(), 0);
    // Rim and tyre share a material, so three parts make two submeshes.
    EXPECT_EQ(merged.Mesh->SubMeshCount(), 2);
    EXPECT_TRUE(merged.Mesh->IsSound());
    EXPECT_NEAR(merged.WorldBounds().Extents().y, wheel.TireRadius, 0.01f);
}

TEST_F(CustomWheelGeneratorTest, AMissingPartIsATypedError) {
    EXPECT_THROW(wheel.SetRimModel(nullptr), MissingWheelPart);
    // The refused null leaves the wheel without a model. Below, a rim is set first so that the
    // missing disk is the cause.
    EXPECT_THROW(wheel.GenerateWheel(), MissingWheelPart);
    wheel.SetRimModel(Assets::Load<Template>("Rims/Rim-1"));
    wheel.BrakeDisk = nullptr;
    EXPECT_THROW(wheel.GenerateWheel(), MissingWheelPart);
}

}  // namespace
}  // namespace Ovyn::CarCustomization
