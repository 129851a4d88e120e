#pragma once

#include <list>
#include <map>
#include <string>

#include "bake/kit/Json.h"
#include "bake/kit/Shape.h"

namespace Ovyn::Bake {

/// A mesh: one shape for each material's name.
using Surfaces = std::map<std::string, Shape>;

/// What a material looks like where the game has no `materials/<name>.json`.
struct Finish {
    Vec4 colour{1};
    float metallic = 0;
    float smoothness = 0.2f;
    Vec3 emission{0};
    Json extras{};  ///< further keys of the engine's material
};

struct ModelNode {
    std::string name{};
    Vec3 position{0};
    Quat rotation = kUnturned;
    Vec3 scale{1};
    Surfaces surfaces{};  ///< written as a mesh that bears the node's name
    Surfaces coarse{};    ///< drawn in their place from afar; the same materials
    bool skinned = false;
    Json extras{};  ///< merged into the object: layer, tag, components
    std::list<ModelNode> children{};

    ModelNode& AddChild(std::string childName, Vec3 childPosition = Vec3(0), Vec3 eulerDegrees = Vec3(0));
    Mat4 Matrix() const;
    /// Calls `visit` for this node and all below it, parents first, with the matrix into the model's space.
    void Visit(const std::function<void(ModelNode&, const Mat4&)>& visit, const Mat4& parent = Mat4(1));
    void Visit(const std::function<void(const ModelNode&, const Mat4&)>& visit, const Mat4& parent = Mat4(1)) const;
    /// The surfaces of this node and all below it, in its parent's space.
    Surfaces Flattened() const;
};

/// Keys of one node, evenly spread over their clip. Either list may be empty.
struct Track {
    std::string node;
    std::vector<Vec3> positions{};
    std::vector<Quat> rotations{};
};

struct Clip {
    std::string name;
    float seconds = 1;
    std::vector<Track> tracks{};
};

/// An object that uses a model gets the root's children as its own; a root with surfaces becomes its one child.
struct Model {
    ModelNode root{};
    std::map<std::string, Finish> finishes{};  ///< a material without an entry is plain white
    std::vector<std::string> joints{};         ///< the nodes that `Vertex::joints` counts; bound as they stand
    std::vector<Clip> clips{};
};

/// All materials' triangles in one shape.
Shape Merged(const Surfaces& surfaces);

/// The model as a binary glTF file. Vertices keep their order.
std::string EncodeGltf(const Model& model);

}  // namespace Ovyn::Bake
