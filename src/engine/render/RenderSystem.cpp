/*
 * Opens the window and the graphics device, at once for a window and on first demand offscreen,
 * then draws and times a frame on each Render while DrawsEveryFrame is set.
 */
#include "engine/render/RenderSystem.h"

#include <chrono>

#include "engine/platform/Screen.h"

namespace Ovyn {

RenderSystem::RenderSystem(const WindowOptions& window, const GraphicsOptions& graphics)
    : DrawsEveryFrame(!window.Offscreen), windowOptions(window), graphicsOptions(graphics) {
    Screen::SetSize(window.Width, window.Height);
    if (!window.Offscreen) Device();
}

Graphics& RenderSystem::Device() {
    if (!window) window.emplace(windowOptions);
    // The first call builds the device after the window; later calls return the same one.
    return graphics ? *graphics : graphics.emplace(graphicsOptions);
}

void RenderSystem::BeginFrame() {
    if (!windowOptions.Offscreen && window) window->UpdateScreenSize();
}

void RenderSystem::Render() {
    if (!DrawsEveryFrame) return;
    const auto start = std::chrono::steady_clock::now();
    Graphics& device = Device();
    device.DrawFrame();
    if (windowOptions.Offscreen || !window) {
        // With nothing to present, the wait makes the time below include the device's work.
        device.Wait();
    } else {
        window->Present();
    }
    secondsDrawing += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace Ovyn
