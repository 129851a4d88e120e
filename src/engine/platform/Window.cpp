/*
 * Opens an SDL window with its OpenGL ES 3.0 context and closes the two together. The constructor
 * picks the video driver, sets the context attributes, then makes the window and the context, and
 * each step relies on the one before. It ends by giving `Screen` the drawable size; a later resize
 * needs another call of `UpdateScreenSize`. Failures after video has started go through `Fail`,
 * because a destructor does not run when its constructor throws.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>

#include "engine/platform/Screen.h"

namespace Ovyn {
namespace {

constexpr int kSmallestWidth = 640;
constexpr int kSmallestHeight = 360;

// SDL reads these while it creates the window and the context, so they must be set before either.
void RequestOpenGlEs3() {
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the scene has a depth buffer of its own
}

Uint32 FlagsFor(const WindowOptions& options) {
    if (options.Offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    return SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (options.Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace

Window::Window(const WindowOptions& options) : offscreen(options.Offscreen) {
    // Must come before video starts; the override priority beats an environment variable. It also
    // leaves the hint set, so the check below lets the offscreen driver pass.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("No display could be opened: ") + SDL_GetError());
    }
    // With no display SDL falls back to drawing offscreen, which would leave a player waiting for nothing.
    const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!driverWasChosen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        // Drops whatever SDL noted while it tried other drivers, so that `Fail` adds no unrelated
        // reason.
        SDL_ClearError();
        Fail("No display could be opened");
    }

    RequestOpenGlEs3();
    window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Width,
                              options.Height, FlagsFor(options));
    // Without a window `context` stays null as well, so one check catches both failures.
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail("The game needs OpenGL ES 3.0, which this device does not offer");

    if (!offscreen) {
        SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
        SDL_GL_SetSwapInterval(1);
    }
    UpdateScreenSize();
}

Window::~Window() {
    Close();
}

void Window::UpdateScreenSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::SetSize(width, height);
}

void Window::Present() const {
    if (!offscreen) SDL_GL_SwapWindow(window);
}

void Window::Fail(const std::string& what) {
    // Copied before `Close`, whose SDL calls may replace the error text.
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error(reason.empty() ? what : what + ": " + reason);
}

void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace Ovyn
