/*
 * Provides the script commands that act on the interface through fingers, keys, text and tilt, and
 * one that prints the visible widgets. The touch commands share Press, which polls an Approach
 * until the widget can be reached, then puts a finger down. Events are followed by a frame, so the
 * program can react before the next one is fed. A table ties command names to these functions.
 */
#include "engine/core/Utf8.h"
#include "engine/platform/Input.h"
#include "engine/ui/Control.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "pilot/Commands.h"
#include "pilot/LabelChecks.h"
#include "pilot/Pilot.h"
#include "pilot/Target.h"

namespace Ovyn {
namespace {

constexpr float kTapSeconds = 0.05f;
constexpr float kRestingPixels = 0.1f;  // a frame

/// Watches a widget from frame to frame until a player could put a finger on it.
class Approach {
public:
    explicit Approach(const std::string& target) : target(target) {}

    bool IsReady() {
        obstacle = FindObstacle();
        return obstacle.empty();
    }

    const std::string& Obstacle() const { return obstacle; }
    Vec2 Point() const { return rect.Center(); }

private:
    std::string FindObstacle() {
        SceneObject* object = target.FindObject();
        if (!object) return "it is not there";
        const std::vector<Widget> visible = VisibleWidgets();
        const auto widget = std::ranges::find(visible, object, [](const Widget& each) { return &each.Frame->Node(); });
        if (widget == visible.end()) return "it is not on the screen";
        // Has to come before Point() is used below, since IsAtRest stores the rectangle whose
        // centre that is.
        if (!IsAtRest(*widget)) return "it is moving";

        SceneObject* listener = PointerRouter::PressTarget(object);
        const Control* control = listener ? listener->Get<Control>() : nullptr;
        if (control && !control->IsUsable()) return "it is not usable";
        SceneObject* hit = WidgetAt(Point());
        if (!hit) return "no finger stops at its centre";
        // With a listener, the object hit may be a different one as long as it leads to the same
        // listener. Without one, the hit must lie under the target object.
        const bool isReached = listener ? PointerRouter::PressTarget(hit) == listener : hit->IsUnder(*object);
        return isReached ? "" : "it is covered by " + hit->Path();
    }

    // Compares with the previous call. Alpha starts at 0, so a widget with alpha 1 counts as
    // fading at first and is ready on the second call at the earliest. Corners that move 0.04 and
    // 0.07 pixels add up to 0.11, which is still moving.
    bool IsAtRest(const Widget& widget) {
        const Rect before = std::exchange(rect, widget.Frame->ScreenRect());
        const bool isFading = std::exchange(alpha, widget.Paint.Alpha) != widget.Paint.Alpha;
        return !isFading && Distance(before.Min(), rect.Min()) + Distance(before.Max(), rect.Max()) < kRestingPixels;
    }

    Target target;
    std::string obstacle;
    Rect rect;
    float alpha = 0;
};

/// Each target has a finger of its own, so that several can be held at once.
int FingerFor(const std::string& target) {
    // The shift leaves 31 bits of a 64-bit hash, which fit a non-negative int. Equal text gives an
    // equal finger, so a press and its release must spell the target alike.
    return static_cast<int>(std::hash<std::string>()(target) >> 33);
}

// Leaves the finger down for the caller or a later command to lift. If the wait gives up, the last
// obstacle becomes the error message.
Vec2 Press(Pilot& pilot, const std::string& target) {
    Approach approach(target);
    if (!pilot.WaitUntil([&] { return approach.IsReady(); })) throw ScriptFailure(approach.Obstacle());
    InputFeed::FingerDown(FingerFor(target), approach.Point());
    pilot.RunFrame();
    return approach.Point();
}

// Does not look for the widget, so the finger can be lifted after it has gone.
void Release(Pilot& pilot, const std::string& target) {
    InputFeed::FingerUp(FingerFor(target));
    pilot.RunFrame();
}

void Tap(Pilot& pilot, Words& words) {
    const std::string& target = words.Take();
    Press(pilot, target);
    pilot.Wait(kTapSeconds);
    Release(pilot, target);
}

void Drag(Pilot& pilot, Words& words) {
    const std::string& target = words.Take();
    // Braces evaluate from left to right, so x is taken before y.
    const Vec2 offset{words.TakeNumber(), words.TakeNumber()};
    // At least one frame, so that zero seconds neither divides by zero nor skips the move. Four
    // frames and an offset of 100 put the finger at 25, 50, 75 and 100 from the start.
    const int frames = std::max(RoundToInt(words.TakeNumber() / FramePacer::kFrameSeconds), 1);
    const Vec2 start = Press(pilot, target);
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::FingerMove(FingerFor(target),
                              start + offset * static_cast<float>(frame) / static_cast<float>(frames));
        pilot.RunFrame();
    }
    Release(pilot, target);
}

/// The rest of the line, as a key's name may have several words.
Key TakeKey(Words& words) {
    std::string name = words.TakeText();
    while (!words.AtEnd()) name += " " + words.Take();
    const std::optional<Key> key = FindKey(name);
    if (!key) throw ScriptFailure(fmt::format("there is no key {}", name));
    return *key;
}

// One frame for each event keeps the down and up of Strike in separate frames.
void Feed(Pilot& pilot, void (*event)(Key), Key key) {
    event(key);
    pilot.RunFrame();
}

void Strike(Pilot& pilot, Words& words) {
    const Key key = TakeKey(words);
    Feed(pilot, InputFeed::KeyDown, key);
    Feed(pilot, InputFeed::KeyUp, key);
}

void Type(Pilot& pilot, Words& words) {
    if (!Input::IsTyping()) throw ScriptFailure("no input has the focus");
    for (const char32_t character : Utf8::Decode(words.TakeText())) {
        InputFeed::Text(Utf8::Encode(character));
        pilot.RunFrame();
    }
}

void Tilt(Pilot& pilot, Words& words) {
    InputFeed::Tilt({words.TakeNumber(), 0, 0});
    pilot.RunFrame();
}

void PrintTree(Pilot&, Words&) {
    Interface::UpdateLayout();
    for (const Widget& widget : VisibleWidgets()) {
        const SceneObject& object = widget.Frame->Node();
        if (!FindEnabled<Graphic>(object) && !FindEnabled<PressListener>(object)) continue;
        const Rect rect = widget.Frame->ScreenRect();
        const Label* label = FindEnabled<Label>(object);
        // The label's text is printed as Json, which escapes line breaks and so keeps a widget on
        // one line.
        fmt::print("{} [{:.0f}, {:.0f}, {:.0f}, {:.0f}]{}\n", object.Path(), rect.x, rect.y, rect.width, rect.height,
                   label ? " " + Json(label->Text()).Dump() : "");
    }
    CheckLabels();
}

constexpr Command kCommands[] = {
    {"tap", Tap},
    {"press", [](Pilot& pilot, Words& words) { Press(pilot, words.Take()); }},
    {"release", [](Pilot& pilot, Words& words) { Release(pilot, words.Take()); }},
    {"drag", Drag},
    {"key", Strike},
    {"keydown", [](Pilot& pilot, Words& words) { Feed(pilot, InputFeed::KeyDown, TakeKey(words)); }},
    {"keyup", [](Pilot& pilot, Words& words) { Feed(pilot, InputFeed::KeyUp, TakeKey(words)); }},
    {"type", Type},
    {"tilt", Tilt},
    {"tree", PrintTree},
};

}  // namespace

std::span<const Command> WidgetCommands() {
    return kCommands;
}

}  // namespace Ovyn
