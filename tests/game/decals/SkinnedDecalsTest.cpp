/*
 * Projects decals onto a floor held by two bones and checks that they are cut, lifted and posed
 * with it. Since each bone holds one edge, moving a bone gives a shape that is easy to predict.
 * Project runs the whole path from adding a projector to updating the renderer, while Add alone
 * only fills the mesh. The last test blends bone weights by themselves.
 */
#include "game/decals/DecalTesting.h"
#include "game/decals/skinned/SkinnedDecalsMesh.h"

namespace Ovyn::DecalProjection {
namespace {

/// A floor whose left edge follows one bone and whose right edge another.
class SkinnedDecalsTest : public SceneTest {
protected:
    SkinnedDecalsTest() {
        decals.uvRectangles.resize(1);
        MeshData& data = floor->Edit();
        data.BindPoses.assign(2, Mat4(1));
        for (const Vec3& vertex : data.Vertices) data.BoneWeights.push_back({{vertex.x > 0}, {1}});
    }

    void Add(SkinQuality quality = SkinQuality::Auto) { mesh.Add(floor.get(), &bones, quality, kInPlace, kInPlace); }

    std::shared_ptr<SkinnedDecalProjector> Project(SkinQuality quality = SkinQuality::Auto) {
        const auto projector = BoxOverOrigin<SkinnedDecalProjector>();
        projector->meshOffset = 0.01f;
        mesh.AddProjector(projector);
        Add(quality);
        // Cutting comes before the offset, as lifted vertices would meet the faces of the box in
        // another place.
        SkinnedDecalsMeshCutter().CutDecalsPlanes(&mesh);
        mesh.OffsetActiveProjectorVertices();
        decals.UpdateSkinnedDecalsMeshes(&mesh);
        return projector;
    }

    SkinnedMeshRenderer& Renderer() const { return *decals.Node().GetInChildren<SkinnedMeshRenderer>(); }

    std::shared_ptr<Mesh> floor = FloorMesh(2);
    std::vector<Ref<SceneObject>> bones{SceneObject::Create("Left"), SceneObject::Create("Right")};
    GameSkinnedDecals& decals = Make<GameSkinnedDecals>();
    SkinnedDecalsMesh mesh{&decals};
};

TEST_F(SkinnedDecalsTest, ADecalLiesOffTheSurfaceAndFollowsItsBonesAlsoAfterAnEarlierOneHasGone) {
    decals.Node().SetLocalEulerAngles({0, 0, 90});
    const auto first = Project();
    const auto second = Project();
    mesh.RemoveProjector(*first);
    decals.UpdateSkinnedDecalsMeshes(&mesh);
    // Removing the first projector moves the second one's bones to the front, so its block has to
    // start at 0.
    EXPECT_EQ(second->BoneBlock, (Block{0, 1}));

    bones[1]->SetPosition({0, 2, 0});
    ASSERT_GE(Renderer().Posed().VertexCount(), 4);
    for (const Vec3& vertex : Renderer().Posed().Vertices()) {
        const Vec3 place = decals.Node().PointToWorld(vertex);
        // The right edge rises by 2 over a width of 2, so the surface is y = x + 1; at x = 0.5 the
        // decal lies at 1.51.
        EXPECT_NEAR(place.y, place.x + 1 + 0.01f, 1e-4f);
    }
}

TEST_F(SkinnedDecalsTest, ItIsCutInThePresentPose) {
    for (const auto& bone : bones) bone->SetPosition({1, 0, 0});
    Project();
    // The bones shift the floor to x from 0 to 2, of which the box reaches 0 to 0.5, half its own
    // area. Before posing, that strip lay between -1 and -0.5.
    EXPECT_NEAR(AreaOf(mesh), 0.5f, 1e-4f);
    for (const Vec3& vertex : mesh.OriginalVertices()) EXPECT_LE(vertex.x, -0.4999f);
}

TEST_F(SkinnedDecalsTest, QualityLimitsTheBonesAndUnsoundWeightsAreRefusedOrMended) {
    // Weights are cut off by position, not by size, and the rest is scaled to a sum of 1: 0.375
    // and 0.125 become 0.75 and 0.25 though the third was larger. If nothing is left, the first
    // bone takes it all.
    const struct {
        SkinQuality quality;
        std::array<float, 4> given, stored;
    } cases[] = {
        {SkinQuality::Bone1, {0.6f, 0.2f, 0.2f, 0}, {1, 0, 0, 0}},
        {SkinQuality::Bone2, {0.375f, 0.125f, 0.5f, 0}, {0.75f, 0.25f, 0, 0}},
        {SkinQuality::Bone2, {0, 0, 1, 0}, {1, 0, 0, 0}},
    };
    for (const auto& [quality, given, stored] : cases) {
        floor->Edit().BoneWeights.assign(4, {{0, 1, 0, 1}, given});
        mesh.AddProjector(BoxOverOrigin<SkinnedDecalProjector>());
        Add(quality);
        EXPECT_EQ(mesh.BoneWeights().back().Weights, stored);
    }

    mesh.ClearAll();
    Project(static_cast<SkinQuality>(3));
    floor->Edit().BoneWeights[0].Indices[0] = 2;
    ExpectRefusal([&] { Add(); }, ErrorKind::IndexOutOfRange, "a bone that does not exist");
    floor->Edit().BoneWeights.pop_back();
    ExpectRefusal([&] { Add(); }, ErrorKind::Format, "the number of bone weights");
    EXPECT_TRUE(mesh.Triangles().empty() && mesh.Bones().empty());
    // With no decal to show, the renderer still gets a mesh of one vertex, bound to its own node.
    EXPECT_EQ(Renderer().Mesh->VertexCount(), 1);
    EXPECT_EQ(Renderer().Bones.at(0).Get(), &Renderer().Node());
}

TEST(BoneWeights, BlendByBone) {
    const struct {
        BoneWeight from, to;
        std::array<int, 2> bones;
        std::array<float, 4> weights;
    } cases[] = {
        {{{3}, {1}}, {{5}, {1}}, {3, 5}, {0.75f, 0.25f, 0, 0}},
        {{{3, 5}, {0.5f, 0.5f}}, {{5}, {1}}, {5, 3}, {0.625f, 0.375f, 0, 0}},
    };
    // Shares of the same bone are added and the heavier bone goes first: bone 5 gets 0.75 * 0.5 +
    // 0.25 * 1 = 0.625, and bone 3 gets 0.375.
    for (const auto& [from, to, bones, weights] : cases) {
        const BoneWeight blend = LerpBoneWeights(from, to, 0.25f);
        EXPECT_THAT(std::span(blend.Indices).first(2), testing::ElementsAreArray(bones));
        EXPECT_THAT(blend.Weights, testing::ElementsAreArray(weights));
    }
}

}  // namespace
}  // namespace Ovyn::DecalProjection
