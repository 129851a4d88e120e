#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/platform/Key.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Ovyn {

/// A window without OpenGL that shows pictures drawn in memory: for what must be said when the game's own window
/// cannot open, in the game's own letters.
class PlainWindow {
public:
    /// What the player did. Points are in the picture's pixels, from its top left corner; a touch is a pointer too.
    struct Event {
        enum class Kind { Resized, PointerMoved, PointerDown, PointerUp, KeyDown, Closed };
        Kind Type = Kind::Closed;
        glm::ivec2 Point{0};  ///< of a pointer, or the new size
        Ovyn::Key Key = Ovyn::Key::None;
    };

    /// The usable part of the main display, in pixels; none when there is no display to open a window on.
    static std::optional<glm::ivec2> DisplaySize();
    /// None, and a logged warning, when no video driver can open a window on a display that the player sees.
    static std::unique_ptr<PlainWindow> Open(std::string_view title, glm::ivec2 size, glm::ivec2 smallest);

    ~PlainWindow();
    PlainWindow(const PlainWindow&) = delete;
    PlainWindow& operator=(const PlainWindow&) = delete;

    /// In pixels, which may be more than the window's points on a dense display.
    glm::ivec2 Size() const;
    /// RGBA with plain alpha, top row first, as many pixels as `Size`.
    void Show(std::span<const std::uint8_t> pixels, glm::ivec2 size);
    /// Waits for the next thing the player does. An event that concerns none of the kinds above is passed over.
    Event Wait();

private:
    PlainWindow() = default;
    glm::ivec2 ToPixels(int x, int y) const;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    glm::ivec2 textureSize{0};
};

}  // namespace Ovyn
