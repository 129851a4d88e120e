#pragma once

#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawStats.h"

namespace Ovyn {

class Camera;

struct GraphicsOptions {
    /// As `Multisampling`: 4 on a graphics card, none on a software rasterizer.
    static constexpr int kAutomatic = -1;

    bool Shadows = true;
    int Multisampling = 0;  ///< Samples a pixel. Without it, edges are smoothed afterwards, which costs far less.
    float Scale = 1;        ///< The scene's resolution as a share of the screen's; the interface is always sharp.
};

/// Draws the enabled cameras, and the interface over them. It needs a `Window` that outlives it.
class Graphics {
public:
    explicit Graphics(const GraphicsOptions& options = {});
    ~Graphics();

    /// Into the window.
    void DrawFrame();
    /// The same picture, in memory. With `whole`, it shows the textures that are still being readied in the
    /// background, as a picture that is kept should.
    Bitmap Screenshot(bool whole = false);
    /// What one camera sees, finely smoothed and without the interface; transparent where its background is. It
    /// shows the textures that are still being readied.
    Bitmap Photograph(const Camera& camera, int width, int height);
    /// Returns when all that was asked for has been drawn.
    void Wait() const;

    /// Of the last picture.
    DrawStats Stats() const;

private:
    class Painters;
    std::unique_ptr<Painters> painters;
};

}  // namespace Ovyn
