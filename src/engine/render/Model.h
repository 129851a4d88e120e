#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Ovyn {

/// Keyed motion of a model's nodes. Loaded as "<model>#<name>".
class AnimationClip : public Asset {
public:
    enum class Channel { Position, Rotation, Scale };

    struct Track {
        std::string Node;
        Channel Moves = Channel::Position;
        std::vector<float> Times;  ///< Seconds, ascending; at least one.
        std::vector<Vec4> Values;  ///< One for each time; a rotation as x, y, z, w.
    };

    std::vector<Track> Tracks;
    float Duration = 0;

    static std::shared_ptr<AnimationClip> LoadPath(const std::string& path);
};

/// A glTF file, turned left-handed. Its vertices keep their number and order.
class Model : public Asset {
public:
    template <class T>
    using Parts = std::map<std::string, std::shared_ptr<T>>;

    static constexpr char kPartMark = '#';

    /// The model as an object of a template: a child for each node, with a renderer where the node has a mesh.
    Json Object;
    Parts<Mesh> Meshes;
    Parts<Material> Materials;
    Parts<AnimationClip> Clips;

    /// `models/<path>.glb`. Throws std::runtime_error for a corrupt file.
    static std::shared_ptr<Model> LoadPath(const std::string& path);

    static bool NamesPart(const std::string& path) { return path.find(kPartMark) != path.npos; }

    /// The part that "<model>#<name>" names, or none.
    template <class T>
    static std::shared_ptr<T> LoadPart(const std::string& path, Parts<T> Model::* parts) {
        const std::size_t mark = path.find(kPartMark);
        const auto model = mark == path.npos ? nullptr : Assets::TryLoad<Model>(path.substr(0, mark));
        if (!model) return nullptr;
        const auto found = (*model.*parts).find(path.substr(mark + 1));
        return found == (*model.*parts).end() ? nullptr : found->second;
    }
};

}  // namespace Ovyn
