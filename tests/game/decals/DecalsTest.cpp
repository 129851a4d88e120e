/*
 * Tests the path of decal geometry from the projected mesh to the renderers, and what is refused
 * along it. A DecalsMesh collects triangles projector by projector, and GameDecals spreads them
 * over renderers, which have a limit on their vertices. Colours can be rewritten without the rest
 * as long as the vertex count stays the same. The minimizer works on the active projector's part
 * of the mesh, and RemovedIndices does the renumbering when vertices go.
 */
#include "engine/render/Terrain.h"
#include "game/decals/DecalTesting.h"
#include "game/decals/minimizer/DecalsMeshMinimizer.h"

namespace Ovyn::DecalProjection {
namespace {

using enum ErrorKind;
using DecalsTest = DecalTest;

TEST_F(DecalsTest, RefusalsNameTheirCauseAndLeaveTheMeshAsItWas) {
    decals.SetCurrentProjectionMode(ProjectionMode::Advanced);
    // This mode makes uv2 a required part of the input, which the cases with plain arrays and with
    // a terrain rely on.
    decals.SetCurrentUV2Mode(UV2Mode::TargetUV);
    const auto floor = FloorMesh(2);
    const MeshData& data = floor->Data();
    const auto projector = Project(*floor);
    // The pair holds copies, so later changes to the mesh can't alter what it is compared with.
    const std::pair before(mesh.Vertices(), mesh.Triangles());

    // The first shares the decals that already belong to the fixture's mesh, the second has none.
    // Between them they reach the refusals about ownership.
    DecalsMesh other(&decals), unbound;
    // Changes a copy of the floor, so that each case spoils one thing and the floor stays whole
    // for the cases after it.
    const auto addChanged = [&](void (*change)(Mesh&)) {
        Mesh changed = *floor;
        change(changed);
        mesh.Add(&changed, kInPlace, kInPlace);
    };
    const struct {
        std::function<void()> action;
        ErrorKind kind;
        const char* words;
    } cases[] = {
        {[&] { mesh.AddProjector(nullptr); }, ArgumentNull, "Projector parameter is not allowed to be null!"},
        {[&] { other.AddProjector(projector); }, InvalidOperation, "Projector is already used"},
        {[&] { unbound.AddProjector(BoxOverOrigin()); }, NullReference, "only be added if the decals is not null!"},
        {[&] { other.AddProjector(BoxOverOrigin()); }, InvalidOperation, "already linked to another decals mesh."},
        {[&] { other.Add(floor.get(), kInPlace, kInPlace); }, NullReference,
         "The active decal projector is not allowed"},
        {[&] { other.OffsetActiveProjectorVertices(); }, InvalidOperation, "There is no active projector."},
        {[&] { addChanged([](Mesh& m) { m.IsReadable = false; }); }, Argument, "The mesh is not readable!"},
        {[&] { addChanged([](Mesh& m) { m.Edit().Triangles.clear(); }); }, NullReference,
         "The triangles in the mesh are null!"},
        {[&] { addChanged([](Mesh& m) { m.Edit().Triangles[0] = 9; }); }, IndexOutOfRange,
         "a vertex that does not exist"},
        {[&] { addChanged([](Mesh& m) { m.Edit().Normals.pop_back(); }); }, Format,
         "does not match the number of normals!"},
        {[&] { addChanged([](Mesh& m) { m.Edit().UVs.clear(); }); }, NullReference, "The uv's in the mesh are null!"},
        {[&] {
             // The arrays are complete but for uv2, so that nothing else can be the cause of the
             // refusal.
             mesh.Add({.Vertices = &data.Vertices, .Normals = &data.Normals, .Triangles = &data.Triangles}, kInPlace,
                      kInPlace);
         },
         ArgumentNull, "The uv2 parameter is not allowed to be null!"},
        {[&] { mesh.Add(&Make<Terrain>(), kInPlace); }, InvalidOperation, "Terrains don't have uv2's!"},
        {[&] { mesh.Add(&Make<Terrain>(), 2.0f, kInPlace); }, ArgumentOutOfRange, "The density has to be in the range"},
        {[&] { mesh.SmoothActiveProjectorNormals(2); }, ArgumentOutOfRange, "The smooth factor has to be in"},
        {[&] { mesh.UpdateVertexColors(*projector); }, InvalidOperation, "Vertex colors are not used."},
        {[&] { mesh.UpdateProjectedUV(*BoxOverOrigin()); }, Argument, "Projector is not part of the decals mesh."},
        {[&] { mesh.UpdateProjectedUV2(*projector); }, InvalidOperation, "UV2 mode of the decals is not projected!"},
        {[&] { mesh.SetPreserveVertexColorArrays(true); }, InvalidOperation, "Unable to preserve vertex color arrays"},
        {[&] { cutter.CutDecalsPlanes(nullptr); }, ArgumentNull, "The decals mesh argument is null!"},
        {[&] { decals.SetCurrentUVMode(UVMode::TargetUV); }, InvalidOperation,
         "The uv mode can't be changed as long as"},
        {[&] { Make<GameDecals>().SetCurrentUVMode(UVMode::TargetUV); }, InvalidOperation,
         "only possible in the advanced"},
        {[&] { decals.UpdateDecalsMeshes(&unbound); }, InvalidOperation, "not linked to this decals instance."},
        {[&] { decals.UpdateProjectedUVs(&mesh); }, InvalidOperation, "Projected UVs can only be updated if"},
        {[&] { projector->SetVertexColorBlending(1.2f); }, ArgumentOutOfRange, "The blend value has to be in"},
        {[&] { DecalsMeshMinimizer().MinimizeActiveProjectorOfDecalsMesh(&mesh, 0, 1.5f); }, ArgumentOutOfRange,
         "relative error"},
        {[&] { projector->uv1RectangleIndex = 1, mesh.Add(floor.get(), kInPlace, kInPlace); }, IndexOutOfRange,
         "uv rectangle index"},
        {[&] { projector->ForgetProjections(), decals.UpdateDecalsMeshes(&mesh); }, IndexOutOfRange,
         "uv rectangle index"},
    };
    // The order matters at the end of the table: the last case but one sets the projector's
    // rectangle index to 1, and the last needs it still set to fail during the update. New cases
    // that use this projector belong before these two.
    for (const auto& [action, kind, words] : cases) {
        ExpectRefusal(action, kind, words);
        // A refusal must come before the first change, so vertices, triangles and projectors are
        // compared after each case.
        EXPECT_EQ(std::pair(mesh.Vertices(), mesh.Triangles()), before) << words;
        EXPECT_EQ(mesh.Projectors().size(), 1u) << words;
    }
}

TEST_F(DecalsTest, LargeMeshesAreSplitBetweenProjectorsAndAnOversizedOneIsLeftOut) {
    // A projector is not divided between renderers. 60000 and 10000 don't fit together, so a new
    // renderer starts, and 10000 and 50000 then share it. The 70000 are too many for one renderer
    // and are left out; the projectors around them are not joined, which gives 10 and 20 instead
    // of 30. Without projectors one empty renderer remains.
    const struct {
        std::vector<int> projectors, renderers;
    } cases[] = {
        {{40000, 40000}, {40000, 40000}}, {{1000}, {1000}}, {{60000, 10000, 50000}, {60000, 60000}},
        {{10, 70000, 20}, {10, 20}},      {{}, {0}},
    };
    for (const auto& [projectors, renderers] : cases) {
        mesh.ClearAll();
        for (int count : projectors) {
            mesh.AddProjector(BoxOverOrigin());
            // The target isn't cut, so the vertex counts stay exact. Its one triangle uses the
            // last vertex, which makes the last index tell whether the indices were moved: 50000
            // vertices after 10000 must end in 59999.
            const Mesh target({.Vertices = std::vector(count, kUp),
                               .Normals = std::vector(count, kUp),
                               .Triangles = {0, 1, count - 1}});
            mesh.Add(&target, kInPlace, kInPlace);
        }
        decals.UpdateDecalsMeshes(&mesh);
        // The loop below reads the renderers by index, so a wrong count has to end the test here.
        ASSERT_EQ(decals.Node().ChildCount(), std::ssize(renderers));
        for (int i = 0; i < std::ssize(renderers); ++i) {
            EXPECT_EQ(std::ssize(Shown(i).Vertices), renderers[i]);
            // The empty renderer has no last index to read.
            if (renderers[i] > 0) EXPECT_EQ(Shown(i).Triangles.back(), renderers[i] - 1);
        }
    }
}

TEST_F(DecalsTest, PreservedColoursAreRewrittenAloneUntilTheVerticesChange) {
    // Vertex colours have to be in use first, because preserving their arrays is refused without
    // them.
    decals.SetUseVertexColors(true);
    mesh.SetPreserveVertexColorArrays(true);
    decals.UpdateVertexColors(&mesh);  // nothing has been written yet
    const auto projector = Project(*FloorMesh(2));
    decals.UpdateDecalsMeshes(&mesh);

    projector->vertexColor = {0, 1, 0};
    // Two steps are needed: the first recolours the projector's vertices in the decals mesh, the
    // second carries the colours over to the renderers.
    mesh.UpdateVertexColors(*projector);
    decals.UpdateVertexColors(&mesh);
    EXPECT_EQ(Shown().Colors, std::vector(mesh.Vertices().size(), Color{0, 1, 0}));
    // A second projection adds vertices, and the renderers haven't been updated since. The
    // preserved arrays are now too short for the colours, which is refused.
    Project(*FloorMesh(2));
    ExpectRefusal([&] { decals.UpdateVertexColors(&mesh); }, InvalidOperation, "The preserved vertex color count");

    EXPECT_TRUE(mesh.PreserveVertexColorArrays());
    // The refusal leaves the preserved array in place. Switching the option off drops it.
    EXPECT_EQ(mesh.PreservedVertexColorArrays().size(), 1u);
    mesh.SetPreserveVertexColorArrays(false);
    EXPECT_FALSE(mesh.PreserveVertexColorArrays());
    EXPECT_TRUE(mesh.PreservedVertexColorArrays().empty());
}

TEST_F(DecalsTest, ANewRendererTakesTheAtlasAssetsMaterialAndNoRendererIsNoCrash) {
    const auto atlas = std::make_shared<TextureAtlas::TextureAtlasAsset>();
    atlas->material = std::make_shared<Material>();
    decals.SetCurrentTextureAtlasType(TextureAtlasType::Reference);
    decals.SetCurrentTextureAtlasAsset(atlas);
    // Two pops leave no renderer behind. Asking for the shadow setting then has nothing to read
    // and raises a typed error.
    decals.PopDecalsMeshRenderer();
    decals.PopDecalsMeshRenderer();
    ExpectRefusal([&] { decals.CastShadows(); }, IndexOutOfRange, "no renderer");

    // The atlas type and asset were set while there was no renderer, so the new one has to pick up
    // the material when it is pushed.
    decals.PushDecalsMeshRenderer();
    EXPECT_EQ(decals.DecalsMeshRenderers().at(0)->MeshRenderer().SharedMaterial(), atlas->material);
    EXPECT_FALSE(decals.CastShadows());
}

TEST_F(DecalsTest, TheMinimizerShrinksAFlatPatchToItsOutlineAndLeavesACurvedOneAndOtherProjectors) {
    // The sheet fits into the unit box without being trimmed: at uv (1, 1) its height is 2 / 5 *
    // 0.9 = 0.36, below the half depth of 0.5, and its sides lie at 0.45.
    const auto curved =
        Project(*SheetMesh(6, 6, [](Vec2 uv) { return Vec3(uv.x - 0.5f, Dot(uv, uv) / 5, uv.y - 0.5f) * 0.9f; }));
    // Counted before minimizing, so that the comparison further down shows that neither run took a
    // vertex from the curved patch.
    const std::size_t curvedVertices = mesh.Vertices().size();
    const float curvedArea = AreaOf(mesh);
    DecalsMeshMinimizer().MinimizeActiveProjectorOfDecalsMesh(&mesh);
    EXPECT_NEAR(AreaOf(mesh), curvedArea, 1e-4f);

    // This projector is now the active one, so the next run works on its patch and must leave the
    // curved one alone.
    const auto flat = Project(*FloorMesh(2, 12), BoxOverOrigin({1.1f, 1, 0.9f}));
    const int before = flat->DecalsMeshVertexCount();
    DecalsMeshMinimizer().MinimizeActiveProjectorOfDecalsMesh(&mesh);
    EXPECT_GT(before, 80);
    EXPECT_EQ(flat->DecalsMeshVertexCount(), 4);
    EXPECT_EQ(curved->DecalsMeshVertexCount(), static_cast<int>(curvedVertices));
    // Taking away the curved part leaves the flat one, which has to fill the box: 1.1 * 0.9 =
    // 0.99.
    EXPECT_NEAR(AreaOf(mesh) - curvedArea, 1.1f * 0.9f, 1e-4f);
    // The flat patch was added last, so its four vertices are at the end. Taking absolute values
    // folds the four corners into one point, half of 1.1 by half of 0.9.
    for (const Vec3& corner : std::span(mesh.Vertices()).last(4))
        EXPECT_THAT(glm::abs(corner), IsNear(Vec3(0.55f, 0, 0.45f), 1e-5f));
}

TEST(RemovedIndices, RemovedOnesAreNegativeAndTheOthersCloseTheGaps) {
    RemovedIndices removed;
    removed.AddRemovedIndex(1);
    removed.AddRemovedIndex(3);
    // Two indices were added, but the count is 4, since it covers 0 up to the highest removed
    // index, 3.
    EXPECT_EQ(removed.Count(), 4);
    const struct {
        int index, adjusted;
        // A remaining index drops by the number of removed ones below it: 2 becomes 1 and 4
        // becomes 2. This holds beyond the count as well, where 10 becomes 8.
        bool isRemoved;
    } cases[] = {{0, 0, false}, {1, -1, true}, {2, 1, false}, {3, -1, true}, {4, 2, false}, {10, 8, false}};
    for (auto [index, adjusted, isRemoved] : cases) {
        EXPECT_EQ(removed.AdjustedIndex(index), adjusted) << index;
        EXPECT_EQ(removed.IsRemovedIndex(index), isRemoved) << index;
    }
    // After clearing there are no gaps to close, so an index maps to itself.
    removed.Clear();
    EXPECT_EQ(removed.AdjustedIndex(10), 10);
}

}  // namespace
}  // namespace Ovyn::DecalProjection
