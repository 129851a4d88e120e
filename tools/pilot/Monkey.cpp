/*
 * Plays the game at random for a given game time and throws when it gets stuck. Each round lists
 * the controls that a tap would really reach, checks how long there have been none and how long
 * the main menu has not been seen, then performs one random act and waits a moment. Frames run
 * through the pilot, so an error logged by the game ends the play as well.
 */
#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "game/common/text/Translation.h"
#include "game/screens/menu/MainMenuController.h"
#include "game/widgets/PopUps.h"
#include "pilot/Commands.h"
#include "pilot/LabelChecks.h"
#include "pilot/Pilot.h"

namespace Ovyn {
namespace {

// In seconds of game time.
constexpr float kLongestBlocked = 45;
constexpr float kLongestAway = 1200;

constexpr int kFinger = 77;
// Repeats are weights: W is drawn three times in eight.
constexpr Key kHeldKeys[] = {Key::W, Key::W, Key::W, Key::A, Key::D, Key::S, Key::Space, Key::F};
constexpr Key kStruckKeys[] = {Key::Escape, Key::Return, Key::Return, Key::LeftShift, Key::LeftControl, Key::Backspace};
constexpr const char* kTexts[] = {"هلا", "Drift 99", "١٢٣٤", "<b>", "{0}", "_", "لا إله", " "};

// True if the hit lies under the submit button of a popup titled with the "quit" text. Touch
// avoids it, since the pilot throws on the next frame once the game has quit.
bool QuitsTheGame(const SceneObject* hit) {
    const Ref<PopUps> popup = PopUps::Instance;
    return hit && popup && popup->TitleTxt->Text() == Translation::GetFixed("quit") &&
           hit->IsUnder(popup->SubmitBttn.Bttn->Node());
}

std::vector<Vec2> ReachableControls() {
    std::vector<Vec2> points;
    for (const Widget& widget : VisibleWidgets()) {
        const Control* control = widget.Frame->Node().Get<Control>();
        if (!control || !control->IsUsable()) continue;
        const Vec2 point = widget.Frame->ScreenRect().Center();
        // Kept only if a press at the centre goes to this very control, which leaves out those
        // covered by something else.
        if (PointerRouter::PressTarget(WidgetAt(point)) == &control->Node()) points.push_back(point);
    }
    return points;
}

/// Taps, drags, types and presses keys at random. It fails when it is shut in somewhere.
class Monkey {
public:
    explicit Monkey(Pilot& pilot) : pilot(pilot), dice(Random::Range(0, std::numeric_limits<int>::max())) {}

    void PlayFor(float seconds) {
        lastFree = lastHome = Time::UnscaledNow();
        for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
            const double start = Time::UnscaledNow();
            const std::vector<Vec2> controls = ReachableControls();
            FailIfShutIn(controls);
            Act(controls);
            pilot.Wait(dice.Range(0.02f, 0.6f));
            // Looked up after the wait, so the whole round counts for the scene in which it ends.
            Json& spent = secondsByPlace.At(Place());
            spent = spent.AsFloat(0) + static_cast<float>(Time::UnscaledNow() - start);
        }
        // Keys that Act left held would otherwise stay down after the command.
        InputFeed::ReleaseAll();
        fmt::print("{}\n", secondsByPlace.Dump());
    }

private:
    static std::string Place() {
        const std::string& scene = Scenes::Active().Name();
        return scene.empty() ? "none" : scene;
    }

    static std::string Cover() {
        const SceneObject* cover = WidgetAt(Vec2(Screen::Width(), Screen::Height()) / 2.0f);
        return cover ? cover->Path() : "nothing";
    }

    template <class Items>
    auto Pick(const Items& items) {
        return items[dice.Range(0, static_cast<int>(std::size(items)))];
    }

    Vec2 AnyPoint() { return {dice.Value() * Screen::Width(), dice.Value() * Screen::Height()}; }

    void Act(const std::vector<Vec2>& controls) {
        // One roll picks the act by rising limits, so 0.6 taps any point. With no controls and no
        // typing, rolls below 0.55 fall through to that branch too.
        const float roll = dice.Value();
        if (Input::IsTyping() && roll < 0.5f) {
            InputFeed::Text(Pick(kTexts));
        } else if (roll < 0.55f && !controls.empty()) {
            Touch(Pick(controls), Vec2(0));
        } else if (roll < 0.62f) {
            Touch(AnyPoint(), Vec2(0));
        } else if (roll < 0.74f) {
            Touch(AnyPoint(), dice.InsideUnitCircle() * (Screen::Height() / 2.0f));
        } else if (roll < 0.92f) {
            const Key key = Pick(kHeldKeys);
            // Held keys are toggled: one draw presses, a later draw of the same key releases, so
            // several can be down together.
            Input::IsHeld(key) ? InputFeed::KeyUp(key) : InputFeed::KeyDown(key);
        } else {
            const Key key = Pick(kStruckKeys);
            InputFeed::KeyDown(key);
            // The frame between lets the game see the key down.
            pilot.RunFrame();
            InputFeed::KeyUp(key);
        }
    }

    void Touch(Vec2 point, Vec2 drag) {
        if (QuitsTheGame(WidgetAt(point))) return;
        InputFeed::FingerDown(kFinger, point);
        const int frames = drag == Vec2(0) ? 2 : 12;
        for (int frame = 1; frame <= frames; ++frame) {
            pilot.RunFrame();
            // The last step has frame equal to frames and so lands on the full drag before the
            // finger lifts.
            InputFeed::FingerMove(kFinger, point + drag * (static_cast<float>(frame) / frames));
        }
        InputFeed::FingerUp(kFinger);
    }

    void FailIfShutIn(const std::vector<Vec2>& controls) {
        const double now = Time::UnscaledNow();
        if (!controls.empty()) lastFree = now;
        if (MainMenuController::HasInstance() && MainMenuController::Instance()->MainRoot->IsActive()) lastHome = now;
        if (now - lastFree > kLongestBlocked)
            throw ScriptFailure(fmt::format("nothing can be tapped in {}, under {}", Place(), Cover()));
        if (now - lastHome <= kLongestAway) return;
        std::string message = "there seems to be no way home from " + Place() + ", by any of:";
        // No frame has run since the points were gathered, so the same widgets are still under
        // them.
        for (const Vec2& point : controls) message += "\n  " + WidgetAt(point)->Path();
        throw ScriptFailure(message);
    }

    Pilot& pilot;
    RandomStream dice;
    double lastFree = 0;
    double lastHome = 0;
    Json secondsByPlace;
};

constexpr Command kCommands[] = {
    {"monkey", [](Pilot& pilot, Words& words) { Monkey(pilot).PlayFor(words.TakeNumber()); }},
};

}  // namespace

std::span<const Command> MonkeyCommands() {
    return kCommands;
}

}  // namespace Ovyn
