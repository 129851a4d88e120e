#pragma once

#include <optional>

#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"

namespace Ovyn {

/// Puts the world on the screen at the end of each frame. The game runs the same without it.
class RenderSystem : public System {
public:
    /// A window opens at once, and every frame is drawn. Offscreen, nothing is opened or drawn until it is asked for.
    explicit RenderSystem(const WindowOptions& window, const GraphicsOptions& graphics = {});

    /// Offscreen, each such frame is also waited for.
    bool DrawsEveryFrame;

    /// For screenshots, photographs and figures. Throws std::runtime_error without OpenGL ES 3.0.
    Graphics& Device();
    /// Of the last frame; zero while frames are not drawn.
    DrawStats Stats() const { return graphics && DrawsEveryFrame ? graphics->Stats() : DrawStats(); }
    /// The real time that drawing has taken so far.
    double SecondsDrawing() const { return secondsDrawing; }

    void BeginFrame() override;
    void Render() override;

private:
    WindowOptions windowOptions;
    GraphicsOptions graphicsOptions;
    std::optional<Window> window;
    std::optional<Graphics> graphics;
    double secondsDrawing = 0;
};

}  // namespace Ovyn
