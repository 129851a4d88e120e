#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/platform/PlainWindow.h"
#include "engine/render/Bitmap.h"
#include "engine/text/TextLayout.h"

namespace Ovyn {

/// A window that says what must be said before or without the game's own, drawn with the game's fonts, so that
/// Arabic reads joined and from the right on any desktop: a title, the message and one button for each choice.
/// Each paragraph of the message reads in the direction of its first letter that has one, and stands on that side.
/// Rectangles are in the picture's pixels, from its top left corner.
class Notice {
public:
    /// Shows the message with one button for each label, in writing order from the right, and waits for the player's
    /// choice: a click or touch, or Return for the button with the focus, the first until Tab or an arrow moves it.
    /// Escape, a phone's back button and closing the window choose the last button. Answers the index of the button
    /// chosen, or -1 when no window can be shown.
    static int Ask(std::string_view title, std::string_view message, std::span<const std::string> buttons);

    /// What a notice is drawn at on a display of that many pixels: 1 on one 1080 high.
    static float ScaleFor(glm::ivec2 display);

    Notice(std::string_view title, std::string_view message, std::span<const std::string> buttons, float scale);

    /// The window's size on a display: as wide as reads well, as high as the text needs, and no larger than the
    /// display.
    glm::ivec2 PreferredSize(glm::ivec2 display);
    /// The least that the window may be made, in which the text still fits at its smallest size.
    glm::ivec2 SmallestSize();
    /// Fits the notice into a window of that size, with smaller text where it must.
    void Layout(glm::ivec2 size);
    Bitmap Draw() const;
    /// The choice that the event makes, if it makes one.
    std::optional<int> Handle(const PlainWindow::Event& event);
    /// Counts the changes that show, so that a picture is drawn again only when it would look different.
    int Revision() const { return revision; }

    /// A character as laid out, for a look at where it landed.
    struct PlacedLetter {
        char32_t Code = 0;
        bool HasGlyph = false;
        Rect Box;  ///< its advance, from the top of its line to the bottom
    };
    std::vector<PlacedLetter> Letters() const;
    Rect ButtonBox(int index) const { return buttons.at(index).Box; }
    Rect Panel() const { return panel; }
    /// Whether some text does not fit even at the smallest size.
    bool Overflows() const { return overflows; }

private:
    struct Text {
        std::string Source;
        TextLayout Layout;
        Vec2 Origin{0};  ///< the top left corner of its box
        Color Ink;
    };
    struct Choice {
        Text Label;
        Rect Box;
    };

    float Arrange(float width, float factor);
    void Place(Text& text, float width, float size, bool bold, TextAlignment alignment);
    void DrawButton(Bitmap& picture, int index) const;
    std::optional<int> ButtonAt(glm::ivec2 point) const;

    float scale;
    glm::ivec2 size{0};
    Rect panel;
    Text title;
    std::vector<Text> paragraphs;  ///< an empty one is a gap
    std::vector<Choice> buttons;
    std::optional<int> hovered;
    std::optional<int> pressed;
    int focused = 0;
    bool showsFocus = false;
    bool overflows = false;
    int revision = 0;
};

}  // namespace Ovyn
