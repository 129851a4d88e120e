/*
 * Projects coloured decals on a ball and checks the result in two ways: by the colour seen at a
 * point of a rendered picture, and by the order and number of triangles in the decal meshes. Stick
 * fills a slot and projects it, OnBall renders and samples, and Stack and Triangles read the
 * meshes through Shown. The order of the decals in the mesh decides which one is seen where they
 * overlap, so most tests turn on who was projected last.
 */
#include "engine/platform/Preferences.h"
#include "game/customization/decals/DecalsRuntime.h"

#include "game/customization/Types.h"
#include "game/decals/Types.h"
#include "game/decals/utilities/Extensions.h"
#include "support/PictureTest.h"
#include "support/TestMeshes.h"

namespace Ovyn::CarCustomization {
namespace {

using namespace DecalProjection;
using testing::ElementsAre;

/// A car's decals on a ball in front of the camera. Their one picture is white but for its top left quarter.
class DecalsRuntimeTest : public PictureTest {
protected:
    // The types are registered before the car is instantiated, since its components are looked up
    // right after. The atlas has a single rectangle, which makes 0 the one valid picture index;
    // the tests use 99 and -1 as unknown ones.
    DecalsRuntimeTest() {
        RegisterDecalsTypes();
        RegisterCustomizationTypes();
        AddContent("catalogues/Decal-Atlas.json",
                   R"({"material": {"Blend": "Alpha", "Lit": false}, "uvRectangles": [{}]})");
        runtime = Instantiate("Cars/Decals")->Get<DecalsRuntime>();
        runtime->AffectedMeshFilters = {Place(BallMesh(1, 24), {}, {0, 0, 3})};

        Bitmap picture = Bitmap::Blank(32, 32);
        // Pixel i lies in column i % 32 and row i / 32: pixel 40 is column 8, row 1, and so black.
        for (int i = 0; i < 32 * 32; ++i) picture.Set(i % 32, i / 32, i % 32 < 16 && i / 32 < 16 ? kBlack : kWhite);
        runtime->DecalsScript->CurrentMaterial()->Texture = std::make_shared<Texture>(picture);
    }

    // Places the slot's projector at z = 0.5, looking forward at the ball, whose front is at z =
    // 2. The colour has to be set before the update, which writes it into the mesh.
    void Stick(int slot, const Vec2& at, const Color& color) const {
        runtime->SetProjector(slot);
        runtime->ActiveProjector->Node().SetPose(Vec3(at, 0.5f),
                                                 ProjectorRotationUtility::ProjectorRotation(kForward, kUp));
        runtime->ActiveProjector->vertexColor = color;
        runtime->UpdateActiveProjector();
    }

    // Finds the front of the unit ball around z = 3: for (-0.5, 0.5) the depth is 3 - 0.707 =
    // 2.293. The point must lie within the unit circle, or the root has no real value.
    Vec3 OnBall(float x, float y) { return SeenAt(Shoot(), {x, y, 3 - std::sqrt(1 - x * x - y * y)}); }

    std::vector<const MeshData*> Shown() const {
        std::vector<const MeshData*> meshes;
        for (const DecalsMeshRenderer* renderer : runtime->DecalsScript->DecalsMeshRenderers()) {
            meshes.push_back(&renderer->MeshRenderer().Mesh->Data());
        }
        return meshes;
    }

    /// The decals' colours in the order of the decal mesh, one entry for each run of a colour.
    std::vector<std::string> Stack() const {
        std::vector<std::string> runs;
        for (const MeshData* mesh : Shown()) {
            for (const Color& color : mesh->Colors) {
                // Neighbours of equal colour fold into one entry, also across two meshes. A colour
                // that comes back after another one is listed again.
                if (runs.empty() || runs.back() != color.ToHex()) runs.push_back(color.ToHex());
            }
        }
        return runs;
    }

    size_t Triangles() const {
        size_t count = 0;
        for (const MeshData* mesh : Shown()) count += mesh->Triangles.size() / 3;
        return count;
    }

    Ref<DecalsRuntime> runtime;
};

TEST_F(DecalsRuntimeTest, DecalsReadTheRightWayRoundAndTheOneProjectedLastLiesOnTop) {
    Stick(0, {-0.2f, 0.1f}, {1, 0, 0});
    Stick(1, {0.2f, -0.1f}, {0, 1, 0});
    // The point is up and to the left of the red decal's centre, in the black quarter of its
    // picture.
    EXPECT_LT(Length(OnBall(-0.5f, 0.5f)), 0.1f);
    // Both decals cover this point with white, so the tint seen is that of the upper one, green.
    EXPECT_THAT(OnBall(0.1f, -0.3f), IsMostly(1));

    runtime->SetProjector(0);
    // Flipping moves the black quarter to the right and projects the decal again. That is why red
    // now shows at the first point and also covers green at the second.
    runtime->FlipDecalX();
    EXPECT_THAT(OnBall(-0.5f, 0.5f), IsMostly(0));
    EXPECT_THAT(OnBall(0.1f, -0.3f), IsMostly(0));
    runtime->RemoveProjector(runtime->Projectors[0]);
    EXPECT_THAT(OnBall(0.1f, -0.3f), IsMostly(1));
    Stick(0, {-0.2f, 0.1f}, {1, 0, 0});
    Shoot();
}

TEST_F(DecalsRuntimeTest, ADecalWithAnUnknownPictureIsRefusedAndDoesNotSpoilTheOthers) {
    runtime->SetDecalImage(99);  // none is active
    // The index -1 is missing here because it is a valid call that leaves no projector active.
    for (int slot : {-2, 20}) {
        runtime->SetProjector(slot);
        EXPECT_TRUE(Logged(fmt::format("[DecalsRuntime] SetProjector: index out of range, i = {}", slot)));
    }
    Stick(0, {}, {1, 0, 0});
    EXPECT_THROW(runtime->SetDecalImage(99), DecalError);
    Stick(1, {}, {0, 1, 0});
    EXPECT_THAT(OnBall(0.1f, -0.3f), IsMostly(1));

    // Without meshes to project on, a bad picture is still refused, while updating a slot that was
    // not filled does nothing harmful.
    runtime->AffectedMeshFilters.clear();
    EXPECT_THROW(runtime->SetDecalImage(-1), DecalError);
    EXPECT_NO_THROW(runtime->UpdateProjector(runtime->Projectors[2]));
}

TEST_F(DecalsRuntimeTest, ADecalProjectedAgainGoesOnTopUntilTheSlotsAboveItFollow) {
    const Color colors[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int slot = 0; slot < 3; ++slot) Stick(slot, {0.3f * (slot - 1), 0}, colors[slot]);
    const auto& slots = runtime->Projectors;
    EXPECT_THAT(Stack(), ElementsAre("FF0000FF", "00FF00FF", "0000FFFF"));
    // An updated decal moves to the end of the mesh: red, green, blue becomes green, blue, red.
    // Updating slots 1 and 2 in turn then gives blue, red, green and finally red, green, blue
    // again.
    runtime->UpdateProjector(slots[0]);
    EXPECT_THAT(Stack(), ElementsAre("00FF00FF", "0000FFFF", "FF0000FF"));
    runtime->UpdateProjector(slots[1]);
    runtime->UpdateProjector(slots[2]);
    EXPECT_THAT(Stack(), ElementsAre("FF0000FF", "00FF00FF", "0000FFFF"));

    runtime->SetProjector(-1);
    EXPECT_EQ(runtime->ActiveProjector, nullptr);
    runtime->RemoveProjector(slots[1]);
    // Removing an empty slot a second time must change nothing.
    runtime->RemoveProjector(slots[1]);
    EXPECT_THAT(Stack(), ElementsAre("FF0000FF", "0000FFFF"));

    // Paint listed twice takes each decal twice.
    runtime->RemoveProjector(slots[2]);
    const size_t once = Triangles();
    // Zero triangles would satisfy the doubling check below without proving anything.
    ASSERT_GT(once, 0u);
    runtime->AffectedMeshFilters.push_back(runtime->AffectedMeshFilters[0]);
    runtime->UpdateProjector(slots[0]);
    EXPECT_EQ(Triangles(), 2 * once);
}

TEST_F(DecalsRuntimeTest, OnlyTheBestQualityLiftsTheLimitOfTheDecalShader) {
    for (const auto& [stored, limit] : {std::pair(3, 150), {4, 150}, {5, 200}}) {
        // The setting is stored before the car is instantiated, because the limit is checked on a
        // fresh car without a further call.
        Preferences::SetInt("quality", stored);
        const DecalsRuntime& car = *Instantiate("Cars/Decals")->Get<DecalsRuntime>();
        EXPECT_EQ(car.DecalsScript->CurrentMaterial()->DetailLimit, limit) << stored;
    }
}

}  // namespace
}  // namespace Ovyn::CarCustomization
