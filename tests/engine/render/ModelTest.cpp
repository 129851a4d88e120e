/*
 * Builds a small binary glTF file in memory, adds it as content and checks the objects, meshes and
 * materials that loading makes of it. The same builder supplies the broken files, by cutting its
 * result short or by promising more vertices than it holds.
 */
#include "engine/render/Model.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Types.h"
#include "support/SceneTest.h"

namespace Ovyn {
namespace {

/// A binary glTF file with one triangle, counter-clockwise from +z, on a node that is moved and turned.
std::string TriangleFile(int vertexCount = 3) {
    // Braces are doubled because fmt reads single ones as places for arguments. The vertex count
    // changes the accessor alone: the buffer keeps 36 bytes, three corners of 12, so a count of 30
    // claims 360.
    std::string json = fmt::format(R"({{
        "asset": {{"version": "2.0"}}, "scenes": [{{"nodes": [0]}}],
        "nodes": [{{"name": "Sail", "mesh": 0, "translation": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068],
                    "extras": {{"tag": "Car"}}}}],
        "meshes": [{{"name": "Sail", "primitives": [{{"attributes": {{"POSITION": 0}}, "material": 0}}]}}],
        "materials": [{{"name": "Canvas", "pbrMetallicRoughness": {{"baseColorFactor": [0.214, 0, 1, 1]}}}}],
        "accessors": [{{"bufferView": 0, "componentType": 5126, "count": {}, "type": "VEC3"}}],
        "bufferViews": [{{"buffer": 0, "byteLength": 36}}], "buffers": [{{"byteLength": 36}}]}})",
                                   vertexCount);
    // The format wants chunks in multiples of four bytes, and JSON is padded with spaces: 701
    // bytes would become 704.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // Takes the first four bytes in memory, which on a little-endian machine are the low half of a
    // size_t, so sizes, ints and floats can share it.
    const auto word = [](auto value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    std::string corners;
    for (float number : {0, 0, 0, 1, 0, 0, 0, 1, 0}) corners += word(number);
    // The length is given because the literal would otherwise end at its zero byte.
    const std::string chunks = word(json.size()) + "JSON" + json + word(36) + std::string("BIN\0", 4) + corners;
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

class ModelTest : public SceneTest {
protected:
    ModelTest() { RegisterRenderTypes(); }
};

TEST_F(ModelTest, AModelIsMirroredIntoOurSpaceWithItsFacesStillInFront) {
    AddContent("models/Boat.glb", TriangleFile());
    const SceneObject& sail = *Build(R"({"use": "Boat"})").Find("Sail");
    const MeshRenderer& renderer = *sail.Get<MeshRenderer>();
    EXPECT_EQ(sail.Tag, "Car");
    // The file's second corner (1, 0, 0) turns 90 degrees about y to (0, 0, -1), moves to (1, 2,
    // 2), and mirroring x gives (-1, 2, 2).
    EXPECT_THAT(sail.PointToWorld(renderer.Mesh->Vertices()[1]), IsNear(Vec3(-1, 2, 2), 1e-5f));
    EXPECT_THAT(renderer.Mesh->Data().Normals[0], IsNear(kForward, 1e-5f));
    // The file's factor is linear; 0.214 is about 0.5 in sRGB.
    EXPECT_NEAR(renderer.SharedMaterial()->Color.r, 0.5f, 0.01f);
}

TEST_F(ModelTest, TheGamesMaterialOfTheSameNameWinsAndARendererCanMakeItItsOwn) {
    AddContent("models/Boat.glb", TriangleFile());
    AddContent("materials/Canvas.json", R"({"Metallic": 0.25})");
    MeshRenderer& first = *Instantiate("Boat")->GetInChildren<MeshRenderer>();
    MeshRenderer& second = *Instantiate("Boat")->GetInChildren<MeshRenderer>();
    const auto own = first.OwnMaterial();
    own->SetFloat("_Metallic", 1);
    // Emptying the first boat's own mesh must leave the second boat's three vertices alone.
    first.OwnMesh().Clear();

    EXPECT_EQ(first.OwnMaterial(), own);
    EXPECT_EQ(own->Name, "Canvas");
    EXPECT_EQ(second.SharedMaterial()->GetFloat("_Metallic"), 0.25f);
    EXPECT_EQ(second.Mesh->VertexCount(), 3);
}

TEST_F(ModelTest, AMissingOrCorruptFileIsALoggedErrorWithItsPath) {
    // 200 bytes end in the middle of the JSON.
    AddContent("models/Cut.glb", TriangleFile().substr(0, 200));
    AddContent("models/Greedy.glb", TriangleFile(30));
    AddContent("images/Noise.png", "\x89PNG\r\n\x1a\n and nothing more");
    for (const std::string path : {"Cut", "Greedy", "Absent"}) {
        EXPECT_FALSE(Assets::Load<Mesh>(path + "#Sail"));
        EXPECT_TRUE(Logged('"' + path));
    }
    EXPECT_FALSE(Assets::Load<Sprite>("Noise"));
    EXPECT_TRUE(Logged("\"Noise\""));
}

}  // namespace
}  // namespace Ovyn
