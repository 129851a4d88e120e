/*
 * Keeps an off-screen picture with depth, multisampled if asked for and offered. Drawing goes to
 * the framebuffer that Bind selects, and Finish resolves several samples into the plain texture.
 * Read calls Finish itself, then fetches the pixels, turns the rows over and divides the colour by
 * its alpha.
 */
#include "engine/render/gl/Target.h"

namespace Ovyn::Gl {
namespace {

void Attach(GLuint buffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

/// What is drawn holds its colour times its alpha.
void DivideByAlpha(Bitmap& bitmap) {
    for (std::size_t pixel = 0; pixel < bitmap.Bytes.size(); pixel += 4) {
        std::uint8_t* rgba = &bitmap.Bytes[pixel];
        // Alpha 0 would divide by zero, and 255 changes nothing.
        if (rgba[3] == 0 || rgba[3] == 255) continue;
        // Red 64 at alpha 128 becomes 127. The limit catches colour above its alpha: 130 at 128
        // would give 258.
        for (int channel = 0; channel < 3; ++channel) rgba[channel] = std::min(rgba[channel] * 255 / rgba[3], 255);
    }
}

void TurnUpsideDown(Bitmap& bitmap) {
    const auto row = [&](int y) { return bitmap.Bytes.begin() + std::ptrdiff_t{y} * bitmap.Width * bitmap.Channels; };
    // Stops at the middle: of 5 rows, 0 and 4 then 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < bitmap.Height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(bitmap.Height - 1 - y));
}

}  // namespace

Target::Target(glm::ivec2 size, int samples) : size(size) {
    glBindTexture(GL_TEXTURE_2D, color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);

    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    samples = samples > 1 ? std::min(samples, mostSamples) : 0;
    if (samples > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled.emplace().Frame);
        Attach(multisampled->Color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    }
    // Attaches to the framebuffer bound last, the multisampled one if it exists; depth and colour
    // there must have equal sample counts.
    Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? multisampled->Frame : frame);
    glViewport(0, 0, size.x, size.y);
}

GLuint Target::Finish() const {
    if (multisampled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled->Frame);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame);
        // OpenGL ES resolves samples only between equal rectangles, so this cannot scale.
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    return color;
}

Bitmap Target::Read() const {
    Finish();
    Bitmap bitmap = Bitmap::Blank(size.x, size.y);
    // Finish may leave the multisampled framebuffer bound for reading, from which glReadPixels
    // fails.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Bytes.data());
    TurnUpsideDown(bitmap);
    DivideByAlpha(bitmap);
    return bitmap;
}

}  // namespace Ovyn::Gl
