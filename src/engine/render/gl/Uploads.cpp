#include "engine/render/gl/Uploads.h"

#include "engine/core/Log.h"
#include "engine/render/gl/Programs.h"

namespace Ovyn::Gl {
namespace {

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

void UploadLevel(const Bitmap& pixels, int level) {
    const bool isAlpha = pixels.Channels == 1;
    glTexImage2D(GL_TEXTURE_2D, level, isAlpha ? GL_R8 : GL_RGBA8, pixels.Width, pixels.Height, 0,
                 isAlpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.Bytes.data());
}

/// A software rasterizer makes mipmaps by drawing, with a shader that it first compiles for the shape of the picture:
/// the first picture of each shape would stall a frame by tens of milliseconds.
void Upload(const Texture& texture, bool makesMipmaps) {
    Bitmap pixels = texture.CopyOfPixels();
    if (pixels.Channels != 1) pixels.Bytes = TimesAlpha(std::move(pixels.Bytes));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    UploadLevel(pixels, 0);
    if (pixels.Channels == 1) {
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    if (!texture.IsMipmapped() || pixels.Width * pixels.Height == 0) return;
    if (makesMipmaps) {
        for (int level = 1; pixels.Width > 1 || pixels.Height > 1; ++level) {
            pixels = pixels.NextMipmap();
            UploadLevel(pixels, level);
        }
    } else {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

}  // namespace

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

void Uploads::Bind(const Texture& texture, Wrap wrap) {
    TextureCopy& copy = textures[texture.Changes().Key()];
    glBindTexture(GL_TEXTURE_2D, copy.Name);
    glBindSampler(kPictureUnit, SamplerFor(wrap, texture.IsMipmapped()));
    if (copy.CatchUp(texture.Changes())) Upload(texture, makesMipmaps);
}

void Uploads::BindPicture(GLuint texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(kPictureUnit, SamplerFor(Wrap::Clamp, false));
}

void Uploads::DropUnused() {
    const auto isOrphan = [](const auto& entry) { return entry.second.Source.expired(); };
    std::erase_if(meshes, isOrphan);
    std::erase_if(textures, isOrphan);
}

const Sampler& Uploads::SamplerFor(Wrap wrap, bool mipmapped) const {
    return samplers[static_cast<int>(wrap) * 2 + mipmapped];
}

}  // namespace Ovyn::Gl
