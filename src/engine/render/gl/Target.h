#pragma once

#include <optional>

#include "engine/render/Bitmap.h"
#include "engine/render/gl/Handle.h"

namespace Ovyn::Gl {

/// A picture with a depth buffer to draw into, then to be sampled or read back.
class Target {
public:
    /// `samples` a pixel, as far as the device offers them; 0 or 1 for no multisampling.
    Target(glm::ivec2 size, int samples);

    glm::ivec2 Size() const { return size; }
    void Bind() const;
    /// The texture that holds what has been drawn.
    GLuint Finish() const;
    Bitmap Read() const;

private:
    struct Multisampled {
        Framebuffer Frame;
        Renderbuffer Color;
    };

    glm::ivec2 size;
    Framebuffer frame;
    TextureObject color;
    Renderbuffer depth;
    std::optional<Multisampled> multisampled;
};

}  // namespace Ovyn::Gl
