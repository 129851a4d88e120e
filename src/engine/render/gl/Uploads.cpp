#include "engine/render/gl/Uploads.h"

#include <bit>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/Memory.h"
#include "engine/render/gl/Programs.h"

namespace Ovyn::Gl {
namespace {

// What a picture puts on the device of the levels readied in the background. Making room for a texture's levels takes
// a picture of its own: on a software rasterizer that took 7 ms for 2048x1024 with its mipmaps, and filling them 1 ms.
constexpr std::size_t kReadyingBytes = 16 << 20;

struct SurfaceVertex {
    FlatVertex Flat;
    Vec3 Normal;
};

enum Attribute : GLuint { kPosition, kUv, kColor, kNormal };

void Declare(Attribute attribute, int size, GLenum type, int stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, type, type == GL_UNSIGNED_BYTE, stride, BufferOffset(offset));
}

template <class Vertex>
void Upload(GLuint vertexBuffer, const std::vector<Vertex>& vertices, GLuint indexBuffer,
            const std::vector<int>& indices, GLenum usage) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), usage);
    Declare(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(FlatVertex, Position));
    Declare(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(FlatVertex, UV));
    Declare(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(FlatVertex, Color));
}

std::vector<SurfaceVertex> Interleave(const MeshData& data) {
    std::vector<SurfaceVertex> vertices(data.Vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].Flat.Position = data.Vertices[i];
        if (i < data.UVs.size()) vertices[i].Flat.UV = data.UVs[i];
        if (i < data.Colors.size()) vertices[i].Flat.Color = data.Colors[i];
        vertices[i].Normal = i < data.Normals.size() && data.Normals[i] != Vec3(0) ? data.Normals[i] : kUp;
    }
    return vertices;
}

/// Filtering then never mixes in the colour of a transparent pixel, which would draw a dark fringe.
std::vector<std::uint8_t> TimesAlpha(std::vector<std::uint8_t> rgba) {
    for (std::size_t pixel = 0; pixel < rgba.size(); pixel += 4) {
        const int alpha = rgba[pixel + 3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel)
            rgba[pixel + channel] = (rgba[pixel + channel] * alpha + 127) / 255;
    }
    return rgba;
}

/// The levels to put on the device: the picture, with its colour times its alpha, and its mipmaps when they are made
/// here. A software rasterizer makes mipmaps by drawing, with a shader that it first compiles for the shape of the
/// picture: the first picture of each shape would stall a frame by tens of milliseconds.
std::vector<Bitmap> LevelsOf(Bitmap pixels, bool mipmapped, bool makesMipmaps) {
    if (pixels.Channels != 1) pixels.Bytes = TimesAlpha(std::move(pixels.Bytes));
    std::vector<Bitmap> levels;
    levels.push_back(std::move(pixels));
    if (!mipmapped || !makesMipmaps || levels.front().Width * levels.front().Height == 0) return levels;
    while (levels.back().Width > 1 || levels.back().Height > 1) levels.push_back(levels.back().NextMipmap());
    return levels;
}

void UploadLevel(const Bitmap& pixels, int level) {
    const bool isAlpha = pixels.Channels == 1;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, level, isAlpha ? GL_R8 : GL_RGBA8, pixels.Width, pixels.Height, 0,
                 isAlpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.Bytes.data());
}

/// Room for every level at once. Levels uploaded one by one would otherwise have the device move those before into new
/// room as each comes: on a software rasterizer that took longer than the first level itself.
void MakeRoom(const Bitmap& first, bool mipmapped) {
    if (first.Width * first.Height == 0) return;
    const int levels = mipmapped ? std::bit_width(static_cast<unsigned>(std::max(first.Width, first.Height))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, first.Channels == 1 ? GL_R8 : GL_RGBA8, first.Width, first.Height);
}

void FillLevel(const Bitmap& pixels, int level) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, pixels.Width, pixels.Height, pixels.Channels == 1 ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.Bytes.data());
}

/// Once its levels are on the device, from the first: what its one channel stands for, and the mipmaps that the
/// device makes.
void CompleteTexture(const Bitmap& first, bool mipmapped, bool makesMipmaps) {
    if (first.Channels == 1) {
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    if (mipmapped && !makesMipmaps && first.Width * first.Height != 0) glGenerateMipmap(GL_TEXTURE_2D);
}

void Upload(const Texture& texture, bool makesMipmaps) {
    const std::vector<Bitmap> levels = LevelsOf(texture.CopyOfPixels(), texture.IsMipmapped(), makesMipmaps);
    for (std::size_t level = 0; level < levels.size(); ++level) UploadLevel(levels[level], static_cast<int>(level));
    CompleteTexture(levels.front(), texture.IsMipmapped(), makesMipmaps);
}

}  // namespace

std::future<LevelMaker::Levels> LevelMaker::Make(std::function<Levels()> make) {
    const std::scoped_lock lock(mutex);
    std::future<Levels> levels = queue.emplace_back(std::move(make)).get_future();
    if (!thread.joinable()) thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    wake.notify_one();
    return levels;
}

void LevelMaker::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [this] { return !queue.empty(); })) {
        std::packaged_task<Levels()> task = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}

bool Uploads::Copy::CatchUp(const Ovyn::Revision& source) {
    if (Revision == source.Number()) return false;
    Source = source.Lifetime();
    Revision = source.Number();
    return true;
}

Uploads::Uploads(bool makesMipmaps) : makesMipmaps(makesMipmaps) {
    for (Wrap wrap : {Wrap::Repeat, Wrap::Clamp}) {
        for (bool mipmapped : {false, true}) {
            const Sampler& sampler = SamplerFor(wrap, mipmapped);
            const GLint edge = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, edge);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, edge);
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        }
    }
}

bool Uploads::Bind(const Mesh& mesh) {
    MeshCopy& copy = meshes[mesh.Changes().Key()];
    glBindVertexArray(copy.Layout);
    const GLenum usage = copy.Revision == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    if (copy.CatchUp(mesh.Changes())) {
        copy.IsSound = mesh.IsSound();
        if (!copy.IsSound) Log::Error("[Graphics] The mesh \"{}\" has indices outside its lists.", mesh.Name);
        Upload(copy.Vertices, Interleave(mesh.Data()), copy.Indices, mesh.Triangles(), usage);
        Declare(kNormal, 3, GL_FLOAT, sizeof(SurfaceVertex), offsetof(SurfaceVertex, Normal));
    }
    return copy.IsSound;
}

void Uploads::Bind(const FlatBatch& batch) {
    glBindVertexArray(stream.Layout);
    Upload(stream.Vertices, batch.Vertices(), stream.Indices, batch.Indices(), GL_STREAM_DRAW);
}

bool Uploads::Bind(const Texture& texture, Wrap wrap, bool inBackground) {
    TextureCopy& copy = Put(texture, wrap, inBackground);
    copy.StaysUnseen = true;
    return copy.IsWhole;
}

void Uploads::BindInterfacePicture(const Texture& texture) {
    Put(texture, Wrap::Clamp, false);
}

Uploads::TextureCopy& Uploads::Put(const Texture& texture, Wrap wrap, bool inBackground) {
    TextureCopy& copy = textures[texture.Changes().Key()];
    const bool atOnce = isPatient || !inBackground;
    if (copy.CatchUp(texture.Changes())) {
        copy.Next.reset();
        if (atOnce) {
            glBindTexture(GL_TEXTURE_2D, copy.Name);
            Upload(texture, makesMipmaps);
            copy.IsWhole = true;
        } else {
            StartReadying(copy, texture);
        }
    } else if (copy.Next && atOnce) {
        Advance(copy, true);
    }
    copy.LastDrawn = now;
    glBindTexture(GL_TEXTURE_2D, copy.Name);
    glBindSampler(kPictureUnit, SamplerFor(wrap, texture.IsMipmapped()));
    return copy;
}

bool Uploads::IsWhole(const Texture& texture) const {
    const auto found = textures.find(texture.Changes().Key());
    return found != textures.end() && found->second.IsWhole;
}

void Uploads::BindPicture(GLuint texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(kPictureUnit, SamplerFor(Wrap::Clamp, false));
}

void Uploads::DropUnused(double now) {
    this->now = now;
    const auto isOrphan = [](const auto& entry) { return entry.second.Source.expired(); };
    std::erase_if(meshes, isOrphan);
    const auto isUnseen = [&](const auto& entry) {
        return !entry.second.StaysUnseen && now - entry.second.LastDrawn > kUnseenSeconds;
    };
    std::erase_if(textures, isOrphan);
    // The room that pictures took lies within the heap, which keeps it until it is handed back.
    if (std::erase_if(textures, isUnseen) > 0) Memory::Trim();
}

void Uploads::CarryOnReadying() {
    bytesThisPicture = 0;
    for (auto& [key, copy] : textures) {
        if (copy.Next) Advance(copy, false);
    }
}

void Uploads::StartReadying(TextureCopy& copy, const Texture& texture) {
    copy.Next = std::make_unique<Readying>();
    copy.Next->IsMipmapped = texture.IsMipmapped();
    const auto make = [pixels = texture.LaterCopyOfPixels(), mipmapped = texture.IsMipmapped(),
                       madeHere = makesMipmaps] { return LevelsOf(pixels(), mipmapped, madeHere); };
    copy.Next->Making = levelMaker.Make(make);
}

bool Uploads::Readying::TakeLevels(bool waits) {
    if (!Making.valid()) return true;
    if (!waits && Making.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    Levels = Making.get();
    return true;
}

void Uploads::Readying::Fill(std::size_t& bytes, std::size_t mostBytes) {
    for (; Uploaded < Levels.size() && bytes < mostBytes; ++Uploaded) {
        Bitmap& level = Levels[Uploaded];
        if (level.Width * level.Height > 0) FillLevel(level, static_cast<int>(Uploaded));
        bytes += level.Bytes.size();
        level.Bytes = {};  // the device has its own copy
    }
}

void Uploads::Advance(TextureCopy& copy, bool atOnce) {
    Readying& next = *copy.Next;
    const std::size_t mostBytes = atOnce ? std::numeric_limits<std::size_t>::max() : kReadyingBytes;
    if (!next.TakeLevels(atOnce) || bytesThisPicture >= mostBytes) return;
    glBindTexture(GL_TEXTURE_2D, next.Name);
    if (!next.HasRoom) {
        MakeRoom(next.Levels.front(), next.IsMipmapped);
        next.HasRoom = true;
        if (!atOnce) {
            bytesThisPicture = kReadyingBytes;
            return;
        }
    }
    next.Fill(bytesThisPicture, mostBytes);
    if (next.Uploaded < next.Levels.size()) return;
    CompleteTexture(next.Levels.front(), next.IsMipmapped, makesMipmaps);
    copy.Name = std::move(next.Name);
    copy.IsWhole = true;
    copy.Next.reset();
    // The levels were made on another thread, whose heap would keep the room that they took (10 MiB for the decals'
    // atlas). Handing it back took 3 ms, less than making room on the device.
    Memory::Trim();
}

const Sampler& Uploads::SamplerFor(Wrap wrap, bool mipmapped) const {
    return samplers[static_cast<int>(wrap) * 2 + mipmapped];
}

}  // namespace Ovyn::Gl
