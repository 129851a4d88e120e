/*
 * Lays out, draws and operates a notice, first in memory and at the end in an SDL window on the
 * offscreen driver. A Notice gets its text, buttons and scale when it is built, and the tests call
 * Layout before they read letters or button boxes, since those depend on the size given there.
 * Events go to Handle, which returns an empty optional until one of them decides; Ask covers the
 * whole course by itself and returns the answer. A choice is the index of a button, counted from
 * 0.
 */
#include "engine/ui/Notice.h"

#include "engine/core/Utf8.h"
#include "engine/text/Bidi.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace Ovyn {
namespace {

using Event = PlainWindow::Event;
using enum PlainWindow::Event::Kind;

// The longest of the game's start-up notices, with a deep data folder.
constexpr std::string_view kTitle = "أوفين درفت - Ovyn Drift";
// Mixes both directions of writing in one text. The path near the end runs for more than eighty
// characters without a space, which is the hard part to fit into a narrow window.
constexpr std::string_view kMessage =
    "تعذرت قراءة بيانات اللعبة المحفوظة في الملف المذكور أدناه.\n"
    "يمكنك أن تبدأ من جديد: سيبقى الملف التالف بجانب الجديد كما هو، ولن يحذف.\n\n"
    "The game's saved data cannot be read.\n"
    "You can start afresh: the damaged file stays beside the new one as it is, and is never deleted.\n\n"
    "/home/player/.local/share/ovyn-drift/profiles/a-rather-long-folder-name/preferences.db: it holds no "
    "preferences";
// The order matters: a choice comes back as an index into this list, and closing the window picks
// the last entry.
const std::vector<std::string> kButtons = {"ابدأ من جديد - Start afresh", "خروج - Quit"};

// Counts letters both as typed and as shaped for their place in a word. The first range also holds
// signs such as the Arabic comma, so a match need not be a letter that can join.
bool IsArabic(char32_t code) {
    return (code >= 0x0600 && code <= 0x06FF) || Bidi::IsPresentationForm(code);
}

// True at the first pixel that differs clearly from the background. Box edges are cut to whole
// pixels: y 10.6 with height 5 covers rows 10 to 14. Nothing here clips the box to the picture.
bool HasInk(const Bitmap& picture, const Rect& box, const Color& background) {
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y) {
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
            // The distance runs over all four channels together. With equal alpha, a shift of 0.1
            // in red, green and blue gives about 0.17 and is passed over, while 0.12 gives about
            // 0.21 and counts.
            if (glm::distance(picture.At(x, y).ToVec4(), background.ToVec4()) > 0.2f) return true;
        }
    }
    return false;
}

TEST(Notice, DrawsEveryArabicLetterJoinedAndInsideTheWindow) {
    // Says which size the notice is laid out in: the one it asks for on that display, the least it
    // allows, or the whole display.
    enum class Window { Preferred, Smallest, Display };
    const struct {
        const char* name;
        glm::ivec2 display;
        Window window;
    } cases[] = {
        {"desktop", {1920, 1080}, Window::Preferred},
        {"small desktop", {1024, 768}, Window::Preferred},
        {"phone", {2340, 1080}, Window::Display},
        {"window made as small as it goes", {1920, 1080}, Window::Smallest},
        {"small desktop, window made as small as it goes", {1024, 768}, Window::Smallest},
    };
    for (const auto& [name, display, window] : cases) {
        SCOPED_TRACE(name);
        // The scale follows the display even where the window is made smaller, so the smallest
        // window has to hold text of the same scale.
        Notice notice(kTitle, kMessage, kButtons, Notice::ScaleFor(display));
        const glm::ivec2 size = window == Window::Preferred  ? notice.PreferredSize(display)
                                : window == Window::Smallest ? notice.SmallestSize()
                                                             : display;
        EXPECT_LE(size.x, display.x);
        EXPECT_LE(size.y, display.y);
        notice.Layout(size);
        EXPECT_FALSE(notice.Overflows());

        const Bitmap picture = notice.Draw();
        // Samples the panel's own colour 8 pixels below the middle of its top edge. That spot has
        // to be free of letters, or the ink check below would compare against the wrong colour.
        const Color panel =
            picture.At(static_cast<int>(notice.Panel().Center().x), static_cast<int>(notice.Panel().y) + 8);
        // One pixel narrower on every side, so that a letter lying on the panel's very edge fails.
        const Rect inside{notice.Panel().x + 1, notice.Panel().y + 1, notice.Panel().width - 2,
                          notice.Panel().height - 2};
        const auto letters = notice.Letters();
        int arabic = 0;
        for (const auto& letter : letters) {
            // A space has nothing to draw, so neither a glyph nor ink is asked of it.
            if (letter.Code == ' ') continue;
            const std::string text = Utf8::Encode(letter.Code);
            EXPECT_TRUE(letter.HasGlyph) << text;
            EXPECT_TRUE(inside.Contains(letter.Box.Min()) && inside.Contains(letter.Box.Max())) << text;
            if (!IsArabic(letter.Code)) continue;
            ++arabic;
            // Beh joins on both sides, so trying it as either neighbour tells whether this letter
            // can join at all. A hamza or a comma cannot, and may stay in its typed form.
            const bool joins = Bidi::WouldJoin(U'ب', letter.Code) || Bidi::WouldJoin(letter.Code, U'ب');
            EXPECT_TRUE(Bidi::IsPresentationForm(letter.Code) || !joins) << "not joined: " << text;
            if (letter.Box.y > notice.ButtonBox(0).y) continue;  // the buttons are not the panel's colour
            EXPECT_TRUE(HasInk(picture, letter.Box, panel)) << "nothing drawn for " << text;
        }
        // Keeps the checks above from passing on nothing, should the Arabic text be lost on the
        // way to the letters.
        EXPECT_GT(arabic, 100);

        // Nothing but the backdrop outside the panel.
        const Color night = picture.At(0, 0);
        // One pixel wider on every side, to leave room for a soft edge. With the panel at x = 100
        // this starts at 99: pixel 98, centred on 98.5, is outside, and pixel 99 is not.
        const Rect around{notice.Panel().x - 1, notice.Panel().y - 1, notice.Panel().width + 2,
                          notice.Panel().height + 2};
        int spilled = 0;
        for (int y = 0; y < picture.Height; ++y) {
            for (int x = 0; x < picture.Width; ++x) {
                const Vec2 centre(x + 0.5f, y + 0.5f);
                const bool isOutside = centre.x < around.x || centre.y < around.y ||
                                       centre.x > around.x + around.width || centre.y > around.y + around.height;
                // Compared exactly, unlike the ink check, so even a faint stray pixel counts.
                if (isOutside && picture.At(x, y).ToVec4() != night.ToVec4()) ++spilled;
            }
        }
        EXPECT_EQ(spilled, 0);
    }
}

// With a panel 800 wide at x = 100, the Arabic has to reach beyond 820 and the English has to
// start before 180.
TEST(Notice, SetsArabicFromTheRightAndEnglishFromTheLeft) {
    Notice notice("Ovyn Drift", "سلام عليكم\nHello there", std::vector<std::string>{"OK"}, 1);
    notice.Layout({1000, 600});
    float arabicRight = 0;
    // Both start values fail the checks below, so a line whose letters never turn up cannot pass.
    float englishLeft = 1e9f;
    for (const auto& letter : notice.Letters()) {
        if (IsArabic(letter.Code)) arabicRight = std::max(arabicRight, letter.Box.x + letter.Box.width);
        // The capital H occurs once in the texts, as the first letter of the English line, so its
        // left edge is where that line starts.
        if (letter.Code == 'H') englishLeft = letter.Box.x;
    }
    const Rect panel = notice.Panel();
    EXPECT_GT(arabicRight, panel.x + panel.width * 0.9f);
    EXPECT_LT(englishLeft, panel.x + panel.width * 0.1f);
}

/// Presses and lets go over the middle of a button.
std::vector<Event> Click(const Notice& notice, int button) {
    const glm::ivec2 middle(notice.ButtonBox(button).Center());
    return {{.Type = PointerMoved, .Point = middle},
            {.Type = PointerDown, .Point = middle},
            {.Type = PointerUp, .Point = middle}};
}

Event Press(Key key) {
    return {.Type = KeyDown, .Key = key};
}

// The cases show the keyboard's rules. Button 0 has the focus at first; Tab and Left move it on,
// Right moves it back, and it stops at the end: three times Left goes 0, 1, 2, 2. Escape and
// closing the window both give the last button.
TEST(Notice, TakesTheChoiceOfAClickAKeyOrTheWindowClosed) {
    Notice notice(kTitle, kMessage, std::vector<std::string>{"One", "Two", "Three"}, 1);
    notice.Layout(notice.PreferredSize({1920, 1080}));
    const glm::ivec2 first(notice.ButtonBox(0).Center());
    const glm::ivec2 second(notice.ButtonBox(1).Center());
    const struct {
        const char* name;
        std::vector<Event> events;
        std::optional<int> choice;
    } cases[] = {
        {"the first clicked", Click(notice, 0), 0},
        {"the last clicked", Click(notice, 2), 2},
        {"pressed on one and let go on another",
         {{.Type = PointerDown, .Point = first}, {.Type = PointerUp, .Point = second}},
         std::nullopt},
        {"let go without a press", {{.Type = PointerUp, .Point = first}}, std::nullopt},
        {"a click beside the buttons",
         {{.Type = PointerDown, .Point = {2, 2}}, {.Type = PointerUp, .Point = {2, 2}}},
         std::nullopt},
        {"Return", {Press(Key::Return)}, 0},
        {"Tab, then Return", {Press(Key::Tab), Press(Key::Return)}, 1},
        {"left twice past the end, then Return",
         {Press(Key::Left), Press(Key::Left), Press(Key::Left), Press(Key::Return)},
         2},
        {"left and right, then Space", {Press(Key::Left), Press(Key::Right), Press(Key::Space)}, 0},
        {"Escape", {Press(Key::Escape)}, 2},
        {"the window closed", {{.Type = Closed}}, 2},
        {"another key", {Press(Key::A)}, std::nullopt},
    };
    for (const auto& [name, events, choice] : cases) {
        // Each case works on its own copy, so that the focus or a held press does not carry over
        // into the next one.
        Notice fresh = notice;
        std::optional<int> chosen;
        for (const Event& event : events) {
            // The first choice stands; events after it are not handed on.
            if (!chosen) chosen = fresh.Handle(event);
        }
        EXPECT_EQ(chosen, choice) << name;
    }
}

// At 480 wide the two labels do not fit side by side, so the second button has to start at or
// below the bottom of the first.
TEST(Notice, StacksButtonsThatDoNotFitInARow) {
    const std::vector<std::string> labels = {"ابدأ من جديد - Start afresh", "خروج - Quit"};
    Notice notice(kTitle, kMessage, labels, 1);
    notice.Layout({480, 1000});
    EXPECT_FALSE(notice.Overflows());
    EXPECT_GE(notice.ButtonBox(1).y, notice.ButtonBox(0).y + notice.ButtonBox(0).height);
    const auto clicked = Click(notice, 1);
    std::optional<int> chosen;
    // Each result overwrites the one before, so it has to be the release, the last event, that
    // makes the choice.
    for (const Event& event : clicked) chosen = notice.Handle(event);
    EXPECT_EQ(chosen, 1);
}

// The point is in window coordinates and loses its fraction. A mouse id of SDL_TOUCH_MOUSEID marks
// the event as one that SDL derives from a touch.
SDL_Event MouseButton(Uint32 type, Vec2 point, Uint32 mouse = 0) {
    SDL_Event event{};
    event.button = {.type = type,
                    .which = mouse,
                    .button = SDL_BUTTON_LEFT,
                    .x = static_cast<Sint32>(point.x),
                    .y = static_cast<Sint32>(point.y)};
    return event;
}

// SDL gives a finger's place as a share of the window from 0 to 1, not in pixels, which is why the
// caller divides by the window's size.
SDL_Event Finger(Uint32 type, Vec2 share) {
    SDL_Event event{};
    event.tfinger = {.type = type, .x = share.x, .y = share.y};
    return event;
}

// Only the scancode is filled in, not the key symbol, so the reader of the event has to go by the
// scancode.
SDL_Event KeyPress(SDL_Scancode key) {
    SDL_Event event{};
    event.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = key}};
    return event;
}

/// The whole way, from the window's events to the choice, in a window where nobody sees it.
TEST(Notice, AsksInAWindowAndTakesAClickOrATouch) {
    // The hint has to be set before the video subsystem starts, as that is when SDL picks its
    // driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const auto display = PlainWindow::DisplaySize();
    if (!display) FAIL();
    // This notice is never shown. It only tells where the buttons will be, which holds as long as
    // Ask arrives at the same scale and size.
    Notice notice(kTitle, kMessage, kButtons, Notice::ScaleFor(*display));
    const Vec2 size(notice.PreferredSize(*display));
    notice.Layout(glm::ivec2(size));
    const Vec2 start = notice.ButtonBox(0).Center();
    const Vec2 quit = notice.ButtonBox(1).Center();

    SDL_Event closed{};
    closed.type = SDL_QUIT;
    // In the touch case the derived mouse events point at button 1 and Enter picks button 0. A
    // result of 0 thus shows that the mouse events were ignored.
    const struct {
        const char* name;
        std::vector<SDL_Event> events;
        int choice;
    } cases[] = {
        {"clicked", {MouseButton(SDL_MOUSEBUTTONDOWN, quit), MouseButton(SDL_MOUSEBUTTONUP, quit)}, 1},
        {"touched", {Finger(SDL_FINGERDOWN, start / size), Finger(SDL_FINGERUP, start / size)}, 0},
        {"a touch counted once",
         {MouseButton(SDL_MOUSEBUTTONDOWN, quit, SDL_TOUCH_MOUSEID),
          MouseButton(SDL_MOUSEBUTTONUP, quit, SDL_TOUCH_MOUSEID), KeyPress(SDL_SCANCODE_KP_ENTER)},
         0},
        {"the back button", {KeyPress(SDL_SCANCODE_AC_BACK)}, 1},
        {"closed", {closed}, 1},
    };
    // Taken by copy, because SDL_PushEvent wants a pointer to an event that is not const.
    for (auto [name, events, choice] : cases) {
        // The events are queued before Ask runs, since the call does not return until it has its
        // answer.
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        EXPECT_EQ(Notice::Ask(kTitle, kMessage, kButtons), choice) << name;
        // Whatever Ask left in the queue would otherwise be read by the next case.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace Ovyn
