/*
 * Turns a Model into one binary glTF file. GltfWriter fills two stores side by side: a JSON
 * document and a byte buffer for the numbers that its accessors describe. Nodes go first and bring
 * their meshes and materials with them, because the skin and the clips look up nodes by name
 * afterwards. Every helper appends to a list and hands back the new index, which is how the parts
 * of the file refer to each other. Positions, normals, rotations and matrices are mirrored in x
 * before they are stored, and the chunks are put together last.
 */
#include <algorithm>
#include <bit>
#include <cstdint>

#include "bake/kit/Model.h"

namespace Ovyn::Bake {
namespace {

static_assert(std::endian::native == std::endian::little, "glTF buffers are written as they lie in memory");

// The integer types are glTF's unsigned ones, so joints, colours and indices must be stored
// unsigned too.
enum ComponentType { kByte = 5121, kShort = 5123, kInt = 5125, kFloat = 5126 };

// glTF is right-handed: x is negated on the way out.
Vec3 RightHanded(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}
Vec4 RightHanded(Quat rotation) {
    // A mirror in x reverses the sense of every turn: the part about x stays and the parts about y
    // and z change sign. The result is x, y, z, w as glTF stores it, whereas glm's constructor
    // takes w first.
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}
Mat4 RightHanded(const Mat4& matrix) {
    // The mirror is its own inverse, so having it on both sides takes right-handed input to
    // right-handed output. A lone factor would leave the result mirrored.
    Mat4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

template <class Item, class Convert>
auto Collect(const std::vector<Item>& items, Convert convert) {
    // The call to front() only names a type and is never run, so an empty list is allowed.
    std::vector<std::decay_t<decltype(convert(items.front()))>> values;
    values.reserve(items.size());
    for (const Item& item : items) values.push_back(convert(item));
    return values;
}

std::string Word(size_t value) {
    // glTF's binary container counts in 32 bits, so chunks and the whole file must stay below 4
    // GiB.
    const auto word = static_cast<std::uint32_t>(value);
    return {reinterpret_cast<const char*>(&word), sizeof word};
}

std::string Chunk(const char* type, std::string bytes, char padding) {
    // Rounds the length up to a multiple of four, as the container demands: 5 bytes become 8. The
    // length word is taken afterwards and so includes the padding.
    bytes.resize((bytes.size() + 3) / 4 * 4, padding);
    return Word(bytes.size()) + std::string(type, 4) + bytes;
}

class GltfWriter {
public:
    explicit GltfWriter(const Model& model) : model(model) {}

    // Meant to run once for each writer, since it adds to the document and the buffer and never
    // clears them.
    std::string Encode() {
        document["asset"] = {{"version", "2.0"}, {"generator", "ovyn-bake"}};
        document["scene"] = 0;
        Append("scenes", {{"nodes", AddTopNodes()}});
        if (!model.joints.empty()) AddSkin();
        for (const Clip& clip : model.clips) AddClip(clip);
        // The one buffer is described last, when its length is final. The buffer views already
        // refer to it as number 0.
        if (!buffer.empty()) Append("buffers", {{"byteLength", buffer.size()}});

        // The type has four bytes, and for "BIN" the fourth is the literal's closing zero. JSON
        // may only be padded with spaces.
        const std::string chunks =
            Chunk("JSON", document.dump(), ' ') + (buffer.empty() ? "" : Chunk("BIN", buffer, '\0'));
        // The 12 is the header itself: the magic word, the version and the total length, four
        // bytes each.
        return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
    }

private:
    struct WrittenNode {
        size_t index;
        Mat4 matrix;
    };

    // A list that does not exist yet starts as null, and push_back turns it into an array. So
    // lists without items stay out of the file.
    size_t Append(const char* list, Json item) {
        document[list].push_back(std::move(item));
        return document[list].size() - 1;
    }

    template <class Value>
    size_t AddAccessor(const std::vector<Value>& values, const char* type, ComponentType component,
                       Json accessor = Json::object()) {
        const size_t length = values.size() * sizeof(Value);
        // The offset is the buffer's size before the values are appended, so this has to come
        // before the append below.
        accessor["bufferView"] =
            Append("bufferViews", {{"buffer", 0}, {"byteOffset", buffer.size()}, {"byteLength", length}});
        accessor.update({{"type", type}, {"componentType", component}, {"count", values.size()}});
        buffer.append(reinterpret_cast<const char*>(values.data()), length);
        return Append("accessors", accessor);
    }

    size_t AddMaterial(const std::string& name) {
        // Surfaces that share a material's name share one entry, written on first use.
        if (materials.contains(name)) return materials[name];
        const Finish finish = model.finishes.contains(name) ? model.finishes.at(name) : Finish();
        // glTF has roughness where Finish has smoothness: the default of 0.2 is written as 0.8.
        Json material = {{"name", name},
                         {"pbrMetallicRoughness",
                          {{"baseColorFactor", ToJson(finish.colour)},
                           {"metallicFactor", ToJson(finish.metallic)},
                           {"roughnessFactor", ToJson(1 - finish.smoothness)}}},
                         {"emissiveFactor", ToJson(finish.emission)}};
        if (!finish.extras.is_null()) material["extras"] = finish.extras;
        return materials[name] = Append("materials", material);
    }

    Json AddAttributes(const std::vector<Vertex>& vertices, bool skinned) {
        const auto positions = Collect(vertices, [](const Vertex& v) { return RightHanded(v.position); });
        const auto normals = Collect(vertices, [](const Vertex& v) { return RightHanded(v.normal); });
        // glTF measures v from the top of the picture and the baker from the bottom.
        const auto uvs = Collect(vertices, [](const Vertex& v) { return Vec2(v.uv.x, 1 - v.uv.y); });
        // The clamp keeps the conversion within 16 bits, and the added half rounds: 0.5 becomes
        // 32768 and 1 becomes 65535.
        const auto colours = Collect(
            vertices, [](const Vertex& v) { return glm::u16vec4(glm::clamp(v.colour, 0.0f, 1.0f) * 65535.0f + 0.5f); });
        // Measured on the mirrored positions, since low and high x trade places in the mirror.
        // glTF requires these limits for positions, and they are written without ToJson's rounding
        // so that they match the stored floats.
        Extent extent;
        for (const Vec3& position : positions) extent.Include(position);
        const Json limits = {{"min", {extent.low.x, extent.low.y, extent.low.z}},
                             {"max", {extent.high.x, extent.high.y, extent.high.z}}};

        Json attributes = {{"POSITION", AddAccessor(positions, "VEC3", kFloat, limits)},
                           {"NORMAL", AddAccessor(normals, "VEC3", kFloat)},
                           {"TEXCOORD_0", AddAccessor(uvs, "VEC2", kFloat)},
                           {"COLOR_0", AddAccessor(colours, "VEC4", kShort, {{"normalized", true}})}};
        if (skinned) {
            attributes["JOINTS_0"] = AddAccessor(Collect(vertices, std::mem_fn(&Vertex::joints)), "VEC4", kByte);
            attributes["WEIGHTS_0"] = AddAccessor(Collect(vertices, std::mem_fn(&Vertex::weights)), "VEC4", kFloat);
        }
        return attributes;
    }

    /// In 16 bits where they fit.
    Json AddIndices(const Shape& shape) {
        std::vector<std::uint32_t> indices;
        // The mirror in x would turn the front faces away, so the last two corners trade places.
        for (const Triangle& corners : shape.triangles)
            indices.insert(indices.end(), {corners.x, corners.z, corners.y});
        // With 65535 vertices or more the indices take 32 bits. This keeps 65535, which glTF
        // reserves, out of 16-bit indices.
        if (shape.vertices.size() >= UINT16_MAX) return AddAccessor(indices, "SCALAR", kInt);
        return AddAccessor(std::vector<std::uint16_t>(indices.begin(), indices.end()), "SCALAR", kShort);
    }

    /// The mesh's index; null when there is nothing to draw.
    Json AddMesh(const std::string& name, const Surfaces& surfaces, bool skinned) {
        Json primitives;
        for (const auto& [material, shape] : surfaces) {
            if (shape.triangles.empty()) continue;
            primitives.push_back({{"attributes", AddAttributes(shape.vertices, skinned)},
                                  {"indices", AddIndices(shape)},
                                  {"material", AddMaterial(material)}});
        }
        if (primitives.empty()) return {};
        return Append("meshes", {{"name", name}, {"primitives", primitives}});
    }

    size_t AddNode(const ModelNode& node, const Mat4& parent) {
        Json entry = {{"name", node.name}};
        if (node.position != Vec3(0)) entry["translation"] = ToJson(RightHanded(node.position));
        if (node.rotation != kUnturned) entry["rotation"] = ToJson(RightHanded(node.rotation));
        if (node.scale != Vec3(1)) entry["scale"] = ToJson(node.scale);
        if (!node.extras.is_null()) entry["extras"] = node.extras;
        // Refers to the single skin that AddSkin writes, so a model with skinned nodes has to list
        // its joints.
        if (node.skinned) entry["skin"] = 0;
        if (const Json mesh = AddMesh(node.name, node.surfaces, node.skinned); !mesh.is_null()) entry["mesh"] = mesh;
        // The returned index is dropped: no node refers to the coarse mesh, which can be found
        // only by its name.
        AddMesh(node.name + ".Far", node.coarse, node.skinned);

        const Mat4 matrix = parent * node.Matrix();
        // Children are written before their parent, which needs their indices.
        for (const ModelNode& child : node.children) entry["children"].push_back(AddNode(child, matrix));
        const size_t index = Append("nodes", entry);
        // The matrix stays in the baker's own space until AddSkin converts it. Joints and tracks
        // find nodes by this name, so it should be unique: a later node with the same name
        // replaces the entry.
        nodes[node.name] = {index, matrix};
        return index;
    }

    Json AddTopNodes() {
        if (!model.root.surfaces.empty()) return Json::array({AddNode(model.root, Mat4(1))});
        Json top = Json::array();
        // The root itself is not written here, so its own position, rotation and scale have no
        // effect.
        for (const ModelNode& child : model.root.children) top.push_back(AddNode(child, Mat4(1)));
        return top;
    }

    void AddSkin() {
        // The order of model.joints is kept, because the vertices' joint numbers count along this
        // list. A joint that names no written node makes at() throw.
        const auto joints = Collect(model.joints, [&](const std::string& name) { return nodes.at(name).index; });
        const auto unbind = Collect(
            model.joints, [&](const std::string& name) { return RightHanded(glm::inverse(nodes.at(name).matrix)); });
        Append("skins", {{"joints", joints}, {"inverseBindMatrices", AddAccessor(unbind, "MAT4", kFloat)}});
    }

    size_t AddTimes(size_t keys, float seconds) {
        std::vector<float> times(keys);
        // Needs at least one key. Five keys over 2 seconds lie at 0, 0.5, 1, 1.5 and 2; a single
        // key stays at 0, and the loop that would divide by zero is not entered.
        for (size_t i = 1; i < keys; ++i)
            times[i] = seconds * Fraction(static_cast<int>(i), static_cast<int>(keys) - 1);
        return AddAccessor(times, "SCALAR", kFloat, {{"min", Json::array({0})}, {"max", Json::array({times.back()})}});
    }

    void AddClip(const Clip& clip) {
        Json animation = {{"name", clip.name}, {"channels", Json::array()}, {"samplers", Json::array()}};
        const auto addChannel = [&](const std::string& node, const char* path, const char* type, const auto& keys) {
            if (keys.empty()) return;
            // The key's type picks the overload: vectors for positions, quaternions for rotations.
            const auto values = Collect(keys, [](auto key) { return RightHanded(key); });
            // The sampler's number is the size of the list before the sampler is added, so the
            // channel must be pushed first.
            animation["channels"].push_back({{"sampler", animation["samplers"].size()},
                                             {"target", {{"node", nodes.at(node).index}, {"path", path}}}});
            animation["samplers"].push_back(
                {{"input", AddTimes(keys.size(), clip.seconds)}, {"output", AddAccessor(values, type, kFloat)}});
        };
        for (const Track& track : clip.tracks) {
            addChannel(track.node, "translation", "VEC3", track.positions);
            addChannel(track.node, "rotation", "VEC4", track.rotations);
        }
        Append("animations", animation);
    }

    // Not a copy: the model must outlive the writer.
    const Model& model;
    Json document;
    std::string buffer;
    std::map<std::string, size_t> materials;
    std::map<std::string, WrittenNode> nodes;
};

}  // namespace

std::string EncodeGltf(const Model& model) {
    return GltfWriter(model).Encode();
}

}  // namespace Ovyn::Bake
