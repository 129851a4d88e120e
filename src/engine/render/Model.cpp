/*
 * Turns a binary glTF file into a Model: named meshes, materials and clips, and a Json tree of
 * objects that refers to them by path. Model::LoadPath finds the file; a ModelReader parses it in
 * its constructor and converts it in Read, its const methods sharing the parsed file and the
 * model's path. Vertices, indices, bind poses and animation keys pass through Numbers, which
 * checks their range before it reads a byte. Parts are keyed by NameAt and the tree builds its
 * references with the same function, so both sides must keep using it.
 */
#include "engine/render/Model.h"

#include <tiny_gltf.h>

#include <cstring>

#include "engine/core/Records.h"

// glTF is right-handed and counts texture rows from the top: x is negated, triangles are turned over and v is flipped.
namespace Ovyn {
namespace {

constexpr std::string_view kFarSuffix = ".Far";
// Also ends the recursion of AddChildren when nodes form a cycle. Scene roots are at depth 0 and a
// leaf still makes a call for its empty list, so 48 levels of nodes pass and a 49th throws.
constexpr int kDeepestNode = 48;
constexpr Vec3 kMirror{-1, 1, 1};
// For quaternions in x, y, z, w order: mirroring x keeps a turn about the x axis and reverses
// turns about y and z.
constexpr Vec4 kMirrorRotation{1, -1, -1, 1};

// The standard sRGB curve, straight near black and a power above: 0.5 becomes about 0.735. Both
// ends stay put, 0 at 0 and 1 at 1.
float ToSrgb(float linear) {
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

// Alpha is a share of coverage and not a light level, so it skips the curve.
Color ToColor(const Vec4& linear) {
    return {ToSrgb(linear.r), ToSrgb(linear.g), ToSrgb(linear.b), linear.a};
}

// Numbers beyond the fourth are ignored and absent ones keep the fallback's value: an emissive
// factor of three numbers keeps the alpha of 1 that ReadMaterial passes in.
Vec4 ToVec4(const std::vector<double>& numbers, Vec4 fallback) {
    for (int i = 0; i < std::min<int>(4, std::ssize(numbers)); ++i) fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

Json ExtrasToJson(const tinygltf::Value& value) {
    if (value.IsBool()) return value.Get<bool>();
    if (value.IsInt()) return value.Get<int>();
    if (value.IsReal()) return value.Get<double>();
    if (value.IsString()) return value.Get<std::string>();
    if (value.IsArray()) {
        Json list = Json::Array();
        for (const auto& item : value.Get<tinygltf::Value::Array>()) list.Add(ExtrasToJson(item));
        return list;
    }
    // Whatever is none of the kinds above ends here. A value that is no object has no keys, so
    // absent extras become an empty map.
    Json object = Json::Map();
    for (const std::string& key : value.Keys()) object.Set(key, ExtrasToJson(value.Get(key)));
    return object;
}

template <class Number>
double ReadNumber(const unsigned char* bytes, bool normalized) {
    // Copied and not cast, because the bytes need not be aligned for Number.
    Number number;
    std::memcpy(&number, bytes, sizeof number);
    // Normalized integers map their full range to 0..1, so a byte of 255 gives 1 and 51 gives 0.2.
    return normalized ? static_cast<double>(number) / std::numeric_limits<Number>::max() : number;
}

double ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>(bytes, accessor.normalized);
        default: throw std::runtime_error("an accessor has a kind of number that is not supported");
    }
}

/// Names for things that may have none, or share one.
template <class Item>
std::string NameAt(const std::vector<Item>& items, int index) {
    const std::string& name = items.at(index).name;
    const bool isTaken =
        std::any_of(items.begin(), items.begin() + index, [&](const Item& other) { return other.name == name; });
    return name.empty() || isTaken ? name + std::to_string(index) : name;
}

class ModelReader {
public:
    ModelReader(const std::filesystem::path& location, std::string path) : path(std::move(path)) {
        std::string error;
        std::string warning;
        if (!tinygltf::TinyGLTF().LoadBinaryFromFile(&file, &error, &warning, location))
            throw std::runtime_error(error);
    }

    std::shared_ptr<Model> Read() const {
        auto model = std::make_shared<Model>();
        for (int i = 0; i < std::ssize(file.materials); ++i)
            model->Materials[NameAt(file.materials, i)] = ReadMaterial(i);
        for (int i = 0; i < std::ssize(file.meshes); ++i) model->Meshes[NameAt(file.meshes, i)] = ReadMesh(i);
        for (int i = 0; i < std::ssize(file.animations); ++i) model->Clips[NameAt(file.animations, i)] = ReadClip(i);
        // Needs all meshes in place, since a far version may come before or after its near one.
        // "Body" is given "Body.Far", if there is such a mesh, as its Far.
        for (const auto& [name, mesh] : model->Meshes) {
            const auto far = model->Meshes.find(name + std::string(kFarSuffix));
            if (far != model->Meshes.end()) mesh->Far = far->second;
        }
        // glTF ties a skin to a node and not to a mesh, so the bind poses can only be added once
        // the meshes exist. If several skinned nodes share a mesh, the last one's poses stay.
        for (const tinygltf::Node& node : file.nodes) {
            if (node.mesh < 0 || node.skin < 0) continue;
            model->Meshes[NameAt(file.meshes, node.mesh)]->Edit().BindPoses = ReadBindPoses(file.skins.at(node.skin));
        }
        model->Object = Json::Map();
        // tinygltf leaves defaultScene at -1 when the file names none; the first scene is taken
        // then.
        if (!file.scenes.empty()) AddChildren(model->Object, file.scenes.at(std::max(file.defaultScene, 0)).nodes, 0);
        return model;
    }

private:
    /// An accessor's elements as groups of four numbers; a matrix is four of them, and a missing fourth number is 1.
    std::vector<Vec4> Numbers(int index) const {
        const tinygltf::Accessor& accessor = file.accessors.at(index);
        if (accessor.count == 0) return {};
        const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& bytes = file.buffers.at(view.buffer).data;
        const int stride = accessor.ByteStride(view);
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The three values are held against the buffer size first, so that a huge offset or count
        // is turned away before the sum is relied on. The last element counts only for its own
        // bytes and not a full stride, because interleaved data may end right after it: three
        // tightly packed float triples need 2 * 12 + 3 * 4 = 36 bytes.
        if (stride <= 0 || std::max({view.byteOffset, accessor.byteOffset, accessor.count}) > bytes.size() ||
            start + (accessor.count - 1) * stride + width * size > bytes.size()) {
            throw std::runtime_error("an accessor reaches outside its buffer");
        }

        std::vector<Vec4> groups;
        for (std::size_t element = 0; element < accessor.count; ++element) {
            for (int i = 0; i < width; ++i) {
                // Starts a new group at components 0, 4, 8 and 12, so a 4x4 matrix yields its
                // columns in order, a triple yields one group and a scalar one whose x holds it.
                if (i % 4 == 0) groups.emplace_back(0, 0, 0, 1);
                groups.back()[i % 4] = ReadComponent(&bytes[start + element * stride + i * size], accessor);
            }
        }
        return groups;
    }

    /// Appends a primitive's attribute to `list`, which first catches up if earlier primitives lacked it.
    template <class T, class Convert>
    void Append(std::vector<T>& list, const tinygltf::Primitive& primitive, const char* name, std::size_t first,
                Convert convert) const {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return;
        // The lists must stay parallel to Vertices. If 100 vertices without colours came before,
        // the list first grows to 100 entries made from ones, which for a colour is opaque white,
        // and the new values start at index 100.
        list.resize(first, convert(Vec4(1)));
        for (const Vec4& numbers : Numbers(found->second)) list.push_back(convert(numbers));
    }

    void AppendVertices(MeshData& data, const tinygltf::Primitive& primitive) const {
        // Taken before the positions are appended: this is the index at which each of the other
        // lists has to continue.
        const std::size_t first = data.Vertices.size();
        const auto mirrored = [](const Vec4& v) { return Vec3(v) * kMirror; };
        const auto flipped = [](const Vec4& v) { return Vec2(v.x, 1 - v.y); };
        Append(data.Vertices, primitive, "POSITION", first, mirrored);
        Append(data.Normals, primitive, "NORMAL", first, mirrored);
        // A mirror reverses the direction of a cross product, so w, the sign of the bitangent, has
        // to change along with x.
        Append(data.Tangents, primitive, "TANGENT", first, [](const Vec4& v) { return v * Vec4(kMirror, -1); });
        Append(data.UVs, primitive, "TEXCOORD_0", first, flipped);
        Append(data.UV2s, primitive, "TEXCOORD_1", first, flipped);
        Append(data.Colors, primitive, "COLOR_0", first, ToColor);
        Append(data.BoneWeights, primitive, "WEIGHTS_0", first,
               [](const Vec4& v) { return BoneWeight{.Weights = {v.x, v.y, v.z, v.w}}; });
        if (!primitive.attributes.contains("JOINTS_0")) return;
        std::size_t vertex = first;
        // Joints go into the entries that WEIGHTS_0 has just added, so this must come after it. A
        // joint without such an entry makes at() throw.
        for (const Vec4& v : Numbers(primitive.attributes.at("JOINTS_0"))) {
            data.BoneWeights.at(vertex++).Indices = {RoundToInt(v.x), RoundToInt(v.y), RoundToInt(v.z),
                                                     RoundToInt(v.w)};
        }
    }

    void AppendTriangles(MeshData& data, const tinygltf::Primitive& primitive, int firstVertex) const {
        // Starts as the list of the whole vertex block, which serves as it is for a primitive
        // without indices. It relies on the block at firstVertex being the last one in Vertices.
        std::vector<int> indices(data.Vertices.size() - firstVertex);
        std::iota(indices.begin(), indices.end(), firstVertex);
        if (primitive.indices >= 0) {
            const std::vector<int> vertices = std::exchange(indices, {});
            // File indices count from the start of the primitive's own block: with firstVertex
            // 100, index 2 becomes 102. An index past the block makes at() throw.
            for (const Vec4& index : Numbers(primitive.indices)) indices.push_back(vertices.at(RoundToInt(index.x)));
        }
        // One submesh for each primitive, even an empty one, because AddRenderer lists one
        // material for each primitive in the same order. Left-over indices are dropped: 8 of them
        // count as 6.
        data.SubMeshes.push_back({static_cast<int>(data.Triangles.size()), static_cast<int>(indices.size() / 3 * 3)});
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            // Mirroring x turns the front of a triangle to the back; swapping two corners turns it
            // round again.
            data.Triangles.insert(data.Triangles.end(), {indices[i], indices[i + 2], indices[i + 1]});
        }
    }

    std::shared_ptr<Mesh> ReadMesh(int index) const {
        MeshData data;
        const tinygltf::Primitive* previous = nullptr;
        int firstVertex = 0;
        for (const tinygltf::Primitive& primitive : file.meshes[index].primitives) {
            // Neighbouring primitives with the same attributes differ only in their triangles, so
            // they share one block of vertices. Copying it for each would change the vertex count
            // that the model promises to keep.
            if (!previous || previous->attributes != primitive.attributes) {
                firstVertex = static_cast<int>(data.Vertices.size());
                AppendVertices(data, primitive);
            }
            AppendTriangles(data, primitive, firstVertex);
            previous = &primitive;
        }
        const std::size_t count = data.Vertices.size();
        // Fills up lists that fell short because the last primitives lacked the attribute. An
        // empty list stays empty, as no primitive had it.
        if (!data.Colors.empty()) data.Colors.resize(count, kWhite);
        if (!data.UVs.empty()) data.UVs.resize(count);
        // If the normals do not cover every vertex, all are worked out anew from the triangles, in
        // place of those the file gave too.
        if (data.Normals.size() != count) data.Normals = SmoothNormals(data.Vertices, data.Triangles);

        auto mesh = std::make_shared<Mesh>(std::move(data));
        mesh->Name = NameAt(file.meshes, index);
        return mesh;
    }

    // One matrix for each joint, in the order of skin.joints, which AddRenderer also follows for
    // "Bones". Without matrices in the file each pose is the identity.
    std::vector<Mat4> ReadBindPoses(const tinygltf::Skin& skin) const {
        std::vector<Mat4> poses(skin.joints.size(), Mat4(1));
        if (skin.inverseBindMatrices < 0) return poses;
        const Mat4 mirror = Compose(Vec3(0), Quat(), kMirror);
        const std::vector<Vec4> columns = Numbers(skin.inverseBindMatrices);
        for (std::size_t bone = 0; bone < poses.size(); ++bone) {
            for (int column = 0; column < 4; ++column) poses[bone][column] = columns.at(bone * 4 + column);
            // The mirror is its own inverse: the right one takes a point back to glTF's space, the
            // pose acts there, and the left one mirrors the result again.
            poses[bone] = mirror * poses[bone] * mirror;
        }
        return poses;
    }

    std::shared_ptr<Texture> ReadTexture(int index) const {
        if (index < 0) return nullptr;
        // A texture only points to its image, hence the two steps.
        const tinygltf::Image& image = file.images.at(file.textures.at(index).source);
        if (image.component != 4 || image.bits != 8) throw std::runtime_error("a texture is not 8-bit RGBA");
        return std::make_shared<Texture>(Bitmap{image.width, image.height, 4, image.image});
    }

    std::shared_ptr<Material> ReadMaterial(int index) const {
        const tinygltf::Material& source = file.materials[index];
        auto material = std::make_shared<Material>();
        material->Name = NameAt(file.materials, index);
        material->Color = ToColor(ToVec4(source.pbrMetallicRoughness.baseColorFactor, Vec4(1)));
        material->Texture = ReadTexture(source.pbrMetallicRoughness.baseColorTexture.index);
        material->Metallic = static_cast<float>(source.pbrMetallicRoughness.metallicFactor);
        // Roughness is the opposite of smoothness: 0.3 becomes 0.7.
        material->Smoothness = 1 - static_cast<float>(source.pbrMetallicRoughness.roughnessFactor);
        material->Emission = ToColor(ToVec4(source.emissiveFactor, Vec4(0, 0, 0, 1)));
        material->DoubleSided = source.doubleSided;
        if (source.alphaMode == "MASK") material->Blend = BlendMode::Cutout;
        if (source.alphaMode == "BLEND") material->Blend = BlendMode::Alpha;
        // Comes last, so that fields set in the extras win over those taken from glTF's own
        // properties.
        ReadValue(TypeOf<Material>(), material.get(), ExtrasToJson(source.extras));
        return material;
    }

    std::shared_ptr<AnimationClip> ReadClip(int index) const {
        static const std::map<std::string, std::pair<AnimationClip::Channel, Vec4>> kChannels{
            {"translation", {AnimationClip::Channel::Position, Vec4(kMirror, 1)}},
            {"rotation", {AnimationClip::Channel::Rotation, kMirrorRotation}},
            {"scale", {AnimationClip::Channel::Scale, Vec4(1)}},
        };
        const tinygltf::Animation& animation = file.animations[index];
        auto clip = std::make_shared<AnimationClip>();
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            // Other targets, such as the "weights" of morph shapes, have no channel here and are
            // skipped.
            if (!kChannels.contains(channel.target_path)) continue;
            const auto [moves, mirror] = kChannels.at(channel.target_path);
            const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
            AnimationClip::Track track{file.nodes.at(channel.target_node).name, moves};
            for (const Vec4& time : Numbers(sampler.input)) track.Times.push_back(time.x);
            for (const Vec4& value : Numbers(sampler.output)) track.Values.push_back(value * mirror);
            // Cubic spline samplers store three values for each key and so are refused here. The
            // check for no keys also protects back() below.
            if (track.Times.empty() || track.Times.size() != track.Values.size()) {
                throw std::runtime_error("an animation does not have one value for each key");
            }
            // The clip lasts as long as its longest track, with key times taken to ascend.
            clip->Duration = std::max(clip->Duration, track.Times.back());
            clip->Tracks.push_back(std::move(track));
        }
        return clip;
    }

    // The form that Model::LoadPart takes apart again: "Body" in the model "car" gives "car#Body".
    std::string PartPath(const std::string& name) const { return path + Model::kPartMark + name; }

    /// A material of the game's own takes the place of the model's when it has the same name.
    Json MaterialPath(int index) const {
        if (index < 0) return Json::Map();
        const std::string name = NameAt(file.materials, index);
        return Assets::FindFile("materials", name, ".json") ? name : PartPath(name);
    }

    void AddRenderer(Json& object, const tinygltf::Node& node) const {
        Json& renderer = object.At(node.skin < 0 ? "MeshRenderer" : "SkinnedMeshRenderer");
        renderer.Set("Mesh", PartPath(NameAt(file.meshes, node.mesh)));
        for (const auto& primitive : file.meshes[node.mesh].primitives) {
            // Runs over all primitives, also those without a material, so that entry n belongs to
            // submesh n.
            renderer.At("Materials").Add(MaterialPath(primitive.material));
        }
        if (node.skin < 0) return;
        for (int joint : file.skins.at(node.skin).joints) renderer.At("Bones").Add(file.nodes.at(joint).name);
    }

    void AddChildren(Json& parent, const std::vector<int>& nodes, int depth) const {
        if (depth > kDeepestNode) throw std::runtime_error("the nodes are nested too deeply");
        for (int index : nodes) {
            const tinygltf::Node& node = file.nodes.at(index);
            Json object = Json::Map();
            const Vec4 turn = ToVec4(node.rotation, Vec4(0, 0, 0, 1)) * kMirrorRotation;
            object.Set("position", ToJson(Vec3(ToVec4(node.translation, Vec4(0))) * kMirror));
            // glTF stores x, y, z, w while Quat takes w first.
            object.Set("rotation", ToJson(Quat(turn.w, turn.x, turn.y, turn.z)));
            object.Set("scale", ToJson(Vec3(ToVec4(node.scale, Vec4(1)))));
            if (node.mesh >= 0) AddRenderer(object, node);
            AddChildren(object, node.children, depth + 1);
            // Merged after the transform, renderer and children have been set, so the extras meet
            // a finished object.
            object.Merge(ExtrasToJson(node.extras));

            // Siblings are keys of one map, so a second "Door" at node 7 is stored as "Door7", and
            // a nameless node 7 as "7".
            const bool isNamed = !node.name.empty() && !parent["children"].Has(node.name);
            parent.At("children").Set(isNamed ? node.name : node.name + std::to_string(index), std::move(object));
        }
    }

    tinygltf::Model file;
    std::string path;
};

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::LoadPath(const std::string& path) {
    return Model::LoadPart(path, &Model::Clips);
}

std::shared_ptr<Model> Model::LoadPath(const std::string& path) {
    // A missing file gives null, while one that cannot be read throws out of the reader.
    const auto file = Assets::FindFile("models", path, ".glb");
    return file ? ModelReader(*file, path).Read() : nullptr;
}

}  // namespace Ovyn
