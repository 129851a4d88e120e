#pragma once

#include <string>

struct SDL_Window;

namespace Ovyn {

struct WindowOptions {
    std::string Title = "Ovyn Drift";
    int Width = 1280;
    int Height = 720;
    bool Fullscreen = false;
    bool Offscreen = false;  ///< Draws without a display; the picture can only be read back.
};

/// The surface the game draws on, with an OpenGL ES 3.0 context that is current for as long as it lives.
class Window {
public:
    /// Throws `std::runtime_error`, with words for the player, when there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Tells `Screen` the present size, which the player may have changed.
    void UpdateScreenSize() const;
    /// Shows what has been drawn.
    void Present() const;
    bool IsOffscreen() const { return offscreen; }

private:
    [[noreturn]] void Fail(const std::string& what);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool offscreen;
};

}  // namespace Ovyn
