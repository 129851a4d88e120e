#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/render/FlatBatch.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/Handle.h"

namespace Ovyn::Gl {

/// Makes the levels of the textures readied in the background, one after another, on a thread that lives as long as it
/// does. The heap that serves that thread is then its own and is handed back once a texture is on the device: one left
/// behind by a thread that ended would pass to the next thread made, and hold 10 MiB more through later scenes.
class LevelMaker {
public:
    using Levels = std::vector<Bitmap>;

    std::future<Levels> Make(std::function<Levels()> make);

private:
    void Run(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::packaged_task<Levels()>> queue;
    std::jthread thread;  // last, so that it ends before what it reads
};

/// Copies of meshes and textures on the graphics card: made when first drawn, renewed when their source has changed,
/// and dropped when it is gone.
class Uploads {
public:
    enum class Wrap { Repeat, Clamp };

    /// With `makesMipmaps`, they are filtered here rather than by the device.
    explicit Uploads(bool makesMipmaps);

    /// How long a picture of the interface stays on the device once it is no longer drawn.
    static constexpr double kUnseenSeconds = 10;

    /// False for a mesh that is not sound, which must not be drawn.
    bool Bind(const Mesh& mesh);
    /// A batch is new in every frame: all share one pair of buffers.
    void Bind(const FlatBatch& batch);
    /// With `inBackground`, a new picture is made off the main thread and put on the device over the next pictures,
    /// by `CarryOnReadying`. False while nothing may be drawn with the texture, until its first picture is whole; one
    /// that changes is drawn as it was until then.
    bool Bind(const Texture& texture, Wrap wrap, bool inBackground = false);
    /// A picture of the interface leaves the device once it has not been drawn for `kUnseenSeconds`, as a panel that
    /// has closed may not open again for long, and comes back when it is drawn again: 25 ms for 1280x720. One that a
    /// material draws with too stays, as a place that turns out of view comes back into it.
    void BindInterfacePicture(const Texture& texture);
    /// Whether it has a whole picture on the device, with no change to the device.
    bool IsWhole(const Texture& texture) const;
    /// For a texture that was drawn into.
    void BindPicture(GLuint texture);
    int Pictures() const { return static_cast<int>(textures.size()); }
    /// Drops the copies of what is gone, and of interface pictures not drawn lately, in seconds of `now`.
    void DropUnused(double now);
    /// Once each picture: puts on the device a share of what has been made in the background.
    void CarryOnReadying();
    /// While patient, a texture is put on the device whole when bound, as for a picture that is kept.
    void SetPatient(bool patient) { isPatient = patient; }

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

    /// A texture's levels, made off the main thread and then put on the device under a name of their own.
    struct Readying {
        std::future<std::vector<Bitmap>> Making;
        std::vector<Bitmap> Levels;  // once made
        std::size_t Uploaded = 0;
        bool IsMipmapped = false;
        bool HasRoom = false;
        TextureObject Name;

        /// Whether they are made; `waits` until they are.
        bool TakeLevels(bool waits);
        /// Uploads levels, and counts their bytes, until `bytes` reaches `mostBytes`.
        void Fill(std::size_t& bytes, std::size_t mostBytes);
    };

    struct TextureCopy : Copy {
        TextureObject Name;
        bool IsWhole = false;
        std::unique_ptr<Readying> Next;
        bool StaysUnseen = false;  // once bound for a material
        double LastDrawn = 0;
    };

    /// Binds it, first putting it on the device if need be.
    TextureCopy& Put(const Texture& texture, Wrap wrap, bool inBackground);
    void StartReadying(TextureCopy& copy, const Texture& texture);
    /// A step within the picture's share, or all that is left with `atOnce`.
    void Advance(TextureCopy& copy, bool atOnce);

    const Sampler& SamplerFor(Wrap wrap, bool mipmapped) const;

    std::unordered_map<const void*, MeshCopy> meshes;
    std::unordered_map<const void*, TextureCopy> textures;
    MeshCopy stream;
    std::array<Sampler, 4> samplers;
    bool makesMipmaps;
    bool isPatient = false;
    double now = 0;
    std::size_t bytesThisPicture = 0;
    LevelMaker levelMaker;
};

}  // namespace Ovyn::Gl
