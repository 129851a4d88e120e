/*
 * Opens an SDL window with a software renderer, shows RGBA pictures in it and turns SDL's events
 * into a few simple ones. Open starts the video subsystem and the destructor releases it, so each
 * window holds one reference. The caller draws a picture for Size, hands it to Show, then blocks
 * in Wait; after Resized it should draw again at the new size. Mouse and touch positions both
 * leave Wait in renderer pixels, the same units as the picture.
 */
#include "engine/platform/PlainWindow.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace Ovyn {
namespace {

/// Without a display SDL falls back to a driver that draws where nobody sees, and a player would wait for nothing;
/// one that was asked for by name, as tests do, is taken.
bool HasVisibleDriver() {
    // SDL names no driver before video is initialised, and a string_view cannot be made from null,
    // so this must follow a successful SDL_InitSubSystem.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

/// Keeps the video subsystem up for as long as a window needs it.
bool StartVideo() {
    // SDL counts these calls. On true the caller owes one SDL_QuitSubSystem; on false nothing is
    // left to release.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning("[PlainWindow] No display can be opened: {}", SDL_GetError());
        return false;
    }
    if (HasVisibleDriver()) return true;
    Log::Warning("[PlainWindow] No display can be opened");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

Key KeyOf(const SDL_KeyboardEvent& event) {
    switch (event.keysym.scancode) {
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        // The cast needs Key to use the same numbers as SDL's scancodes.
        default: return static_cast<Key>(event.keysym.scancode);
    }
}

}  // namespace

std::optional<glm::ivec2> PlainWindow::DisplaySize() {
    if (!StartVideo()) return std::nullopt;
    SDL_Rect bounds{};
    // The whole display is asked for only when its usable part, without panels and docks, is not
    // known.
    const bool isKnown = SDL_GetDisplayUsableBounds(0, &bounds) == 0 || SDL_GetDisplayBounds(0, &bounds) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!isKnown) return std::nullopt;
    return glm::ivec2(bounds.w, bounds.h);
}

std::unique_ptr<PlainWindow> PlainWindow::Open(std::string_view title, glm::ivec2 size, glm::ivec2 smallest) {
    if (!StartVideo()) return nullptr;
    // Made straight after StartVideo, so that its destructor gives the video subsystem back on the
    // failing path below too. The private constructor rules out make_unique.
    std::unique_ptr<PlainWindow> plain(new PlainWindow());
    plain->window = SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                     size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Drawn by the processor: the window must open where OpenGL, which the game needs, is what is missing.
    if (plain->window) plain->renderer = SDL_CreateRenderer(plain->window, -1, SDL_RENDERER_SOFTWARE);
    // Catches both failures, since without a window the renderer was never made.
    if (!plain->renderer) {
        Log::Warning("[PlainWindow] No window can be opened: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(plain->window, smallest.x, smallest.y);
    SDL_RaiseWindow(plain->window);
    return plain;
}

PlainWindow::~PlainWindow() {
    // Children go before their owners: texture, renderer, window, and the video subsystem last.
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 PlainWindow::Size() const {
    glm::ivec2 size{0};
    SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    return size;
}

void PlainWindow::Show(std::span<const std::uint8_t> pixels, glm::ivec2 size) {
    // The texture is kept from one picture to the next and made anew only when the size changes.
    if (size != textureSize || !texture) {
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
        textureSize = size;
    }
    // Four bytes a pixel: 100 by 50 needs 20000, and a shorter span is not drawn. The cast comes
    // first so that the product is not computed in int.
    if (!texture || pixels.size() < static_cast<size_t>(size.x) * size.y * 4) return;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), size.x * 4);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

glm::ivec2 PlainWindow::ToPixels(int x, int y) const {
    glm::ivec2 points{1};
    SDL_GetWindowSize(window, &points.x, &points.y);
    const glm::ivec2 pixels = Size();
    // Multiplies before dividing, to keep the fraction: in a window 400 points and 800 pixels
    // wide, x = 101 gives 101 * 800 / 400 = 202. The lower bound of 1 avoids dividing by zero.
    return glm::ivec2(x * pixels.x / std::max(points.x, 1), y * pixels.y / std::max(points.y, 1));
}

PlainWindow::Event PlainWindow::Wait() {
    using enum Event::Kind;
    for (SDL_Event event; SDL_WaitEvent(&event);) {
        const glm::ivec2 size = Size();
        // SDL gives a finger's place as a fraction of the window, so 0.5 across 800 pixels is 400.
        const auto touchPoint = [&] { return glm::ivec2(Vec2(event.tfinger.x, event.tfinger.y) * Vec2(size)); };
        switch (event.type) {
            case SDL_QUIT: return {.Type = Closed};
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) return {.Type = Closed};
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) return {.Type = Resized, .Point = size};
                // What another window hid is drawn again from the picture that the renderer keeps.
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED && texture) {
                    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
                    SDL_RenderPresent(renderer);
                }
                break;
            case SDL_KEYDOWN: return {.Type = KeyDown, .Key = KeyOf(event.key)};
            // A touch comes as a finger, and may come again as a mouse of SDL's own making.
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                return {.Type = PointerMoved, .Point = ToPixels(event.motion.x, event.motion.y)};
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // This break leaves the switch, not the loop, so the wait goes on with the next
                // event.
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                return {.Type = event.type == SDL_MOUSEBUTTONDOWN ? PointerDown : PointerUp,
                        .Point = ToPixels(event.button.x, event.button.y)};
            case SDL_FINGERDOWN: return {.Type = PointerDown, .Point = touchPoint()};
            case SDL_FINGERMOTION: return {.Type = PointerMoved, .Point = touchPoint()};
            case SDL_FINGERUP: return {.Type = PointerUp, .Point = touchPoint()};
            default: break;
        }
    }
    // Reached when SDL_WaitEvent fails; answering Closed keeps a caller from waiting on for ever.
    return {.Type = Closed};
}

}  // namespace Ovyn
