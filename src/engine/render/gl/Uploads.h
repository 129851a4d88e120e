#pragma once

#include <unordered_map>

#include "engine/render/FlatBatch.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/Handle.h"

namespace Ovyn::Gl {

/// Copies of meshes and textures on the graphics card: made when first drawn, renewed when their source has changed,
/// and dropped when it is gone.
class Uploads {
public:
    enum class Wrap { Repeat, Clamp };

    /// With `makesMipmaps`, they are filtered here rather than by the device.
    explicit Uploads(bool makesMipmaps);

    /// False for a mesh that is not sound, which must not be drawn.
    bool Bind(const Mesh& mesh);
    /// A batch is new in every frame: all share one pair of buffers.
    void Bind(const FlatBatch& batch);
    void Bind(const Texture& texture, Wrap wrap);
    /// For a texture that was drawn into.
    void BindPicture(GLuint texture);
    void DropUnused();

private:
    struct Copy {
        std::weak_ptr<const void> Source;
        std::uint64_t Revision = 0;

        /// Whether it has to be uploaded, which it then counts as done.
        bool CatchUp(const Ovyn::Revision& source);
    };

    struct MeshCopy : Copy {
        VertexArray Layout;
        Buffer Vertices;
        Buffer Indices;
        bool IsSound = false;
    };

    struct TextureCopy : Copy {
        TextureObject Name;
    };

    const Sampler& SamplerFor(Wrap wrap, bool mipmapped) const;

    std::unordered_map<const void*, MeshCopy> meshes;
    std::unordered_map<const void*, TextureCopy> textures;
    MeshCopy stream;
    std::array<Sampler, 4> samplers;
    bool makesMipmaps;
};

}  // namespace Ovyn::Gl
