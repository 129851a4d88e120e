/*
 * Checks the car models by measuring them: areas and open edges for cuts in a shell, rays for
 * holes and wheel clearance, and triangle counts for the budget. CarBodyTest builds one car per
 * parameter while its fields are initialised, then merges the body into one shape in car space,
 * which both ray checks share. The last test bakes whole recipes twice and compares fingerprints
 * of the outputs.
 */
#include "bake/Kinds.h"
#include "bake/cars/CarModel.h"
#include "bake/cars/Regions.h"
#include "bake/frame/Files.h"
#include "bake/kit/RayCaster.h"
#include "engine/core/TemporaryFolder.h"

namespace Ovyn::Bake {
namespace {

const std::filesystem::path kContent = OVYN_CONTENT_FOLDER;

float Area(const Shell& shell, const FaceList& faces) {
    const Shape shape = shell.Copy(faces).ToShape();
    float area = 0;
    // AreaNormal is twice as long as the face's area, hence the half.
    for (const Triangle& face : shape.triangles) area += glm::length(shape.AreaNormal(face)) / 2;
    return area;
}

TEST(Shell, CutsAnExactRegionWithoutCracks) {
    Shell square{.points = {{{0, 0, 0}}, {{0, 4, 0}}, {{4, 4, 0}}, {{4, 0, 0}}},
                 .faces = {{{0, 1, 2}, "paint", "Body"}, {{0, 2, 3}, "paint", "Body"}}};
    const View flat{[](const ShellPoint& point) { return Vec2(point.position); }, {}};

    // Base 2 and height 2 give an area of 2. The triangle crosses the diagonal between the two
    // faces, so both must be cut.
    EXPECT_NEAR(Area(square, square.Cut(flat.Inside({{1, 1}, {3, 1}, {2, 3}}))), 2, 0.01f);
    // The region reaches out to x = 9, but only the strip from 3 to 4 lies on the square: 1 by
    // 1.5.
    EXPECT_NEAR(Area(square, square.Cut(flat.Inside({{3, 0.5f}, {3, 2}, {9, 2}, {9, 0.5f}}))), 1.5f, 0.01f);

    float openLength = 0;
    for (const ShellEdge& edge : square.Edges()) {
        // An edge that is its own neighbour's face has nothing on its other side. A crack along a
        // cut would add such edges to the outline of 4 times 4.
        if (edge.face != edge.neighbour) continue;
        openLength += glm::distance(square.points[edge.from].position, square.points[edge.to].position);
    }
    EXPECT_NEAR(openLength, 16, 0.001f) << "only the square's own outline is open";
}

class CarBodyTest : public testing::TestWithParam<const char*> {
protected:
    /// Without the wheels; `mesh` chooses between the fine and the coarse meshes.
    Shape Body(Surfaces ModelNode::* mesh) const {
        Shape body;
        car.root.Visit([&](const ModelNode& node, const Mat4& matrix) {
            // Wheels and brake disks would fill the very space that the clearance rays have to
            // find empty.
            if (node.name.starts_with("Wheel") || node.name == "BrakeDisk") return;
            body.Add(Merged(node.*mesh).Transform(matrix));
        });
        return body;
    }

    void ExpectWheelsClearOf(const RayCaster& body) const {
        constexpr int kSteps = 24;
        const Stance stance = Stance::Read(recipe["wheels"]);
        for (const WheelPlace& wheel : WheelPlaces(stance)) {
            for (int step = 0; step <= kSteps; ++step) {
                // Half a turn in steps of 7.5 degrees, from the +Z side of the wheel over its top
                // to the -Z side.
                const float angle = kPi * Fraction(step, kSteps);
                const Vec3 tread = wheel.centre + Vec3(0, std::sin(angle), std::cos(angle)) * stance.wheel.radius;
                const Vec3 outward = kRight * glm::sign(wheel.centre.x);
                // Each ray starts at the inner edge of the tread and runs outward across its
                // width, so bodywork that cuts into the tyre or hangs over its side is hit.
                EXPECT_FALSE(body.Cast(tread - outward * stance.wheel.width / 2.0f, outward, 1)) << wheel.name << step;
            }
        }
    }

    /// Rays toward the cabin, from above and all round, must meet the front of a face.
    void ExpectNoHolesIn(const RayCaster& body) const {
        const BodyLines lines = BodyLines::Read(recipe);
        const Vec3 middle(0.01f, lines.belt(lines.windscreen.head), lines.windscreen.head);
        for (int pitch = 2; pitch < 90; pitch += 4) {
            for (int yaw = 0; yaw < 360; yaw += 7) {
                const Vec3 direction = Euler({pitch, yaw, 0}) * kForward;
                // The ray starts six units away and reaches just as far as the middle, so a miss
                // means that it came in through a hole.
                const auto hit = body.Cast(middle - direction * 6.0f, direction, 6);
                if (!hit) FAIL() << pitch << " " << yaw;
                // A face seen from its front gives a negative product; the limit of 0.6 leaves
                // room for normals that lean away. FAIL and ASSERT leave only this helper, so the
                // budget checks still run.
                ASSERT_LT(glm::dot(hit->normal, direction), 0.6f) << pitch << " " << yaw;
            }
        }
    }

    // The order of these fields matters: the recipe is loaded through the job, and the car is
    // built from both.
    Job job{kContent, {}, std::string("Cars/") + GetParam()};
    Recipe recipe = job.LoadRecipe(job.Name());
    Model car = BuildCar(recipe, job);
};

TEST_P(CarBodyTest, IsClosedClearOfItsWheelsAndWithinItsBudget) {
    const Shape body = Body(&ModelNode::surfaces);
    const RayCaster caster(body);
    ExpectWheelsClearOf(caster);
    ExpectNoHolesIn(caster);
    EXPECT_LT(body.triangles.size(), recipe["drivable"].Flag() ? 12000 : 7000);
    EXPECT_LT(Body(&ModelNode::coarse).triangles.size(), 2000);
}

INSTANTIATE_TEST_SUITE_P(Cars, CarBodyTest,
                         testing::Values("Sedan", "SportSedan", "Coupe", "Muscle", "Hatch", "Suv", "Pickup", "Truck",
                                         "Police", "Taxi", "Compact", "Van", "Wagon"),
                         [](const auto& test) { return test.param; });

TEST(Bake, GivesTheSameBytesTwice) {
    const auto bake = [](const char* name) {
        const TemporaryFolder folder;
        Job job(kContent, folder.Path(), name);
        const Recipe recipe = job.LoadRecipe(name);
        recipe["kind"].Choice(GameRecipeKinds()).bake(recipe, job);
        std::string fingerprints;
        // Outputs are read here because the folder lasts only as long as this call.
        for (const std::string& output : job.Outputs()) fingerprints += Fingerprint(*ReadFile(folder.Path() / output));
        return fingerprints;
    };
    for (const char* name : {"Cars/Van", "Rims/Rim-3", "Character/Man"}) {
        // Two empty fingerprints would match as well, so an empty one is ruled out.
        EXPECT_THAT(bake(name), testing::AllOf(testing::Not(""), bake(name))) << name;
    }
}

}  // namespace
}  // namespace Ovyn::Bake
