/*
 * Shows and hides one label by two clocks. ShowInfo restarts the timer, while ShowInfoCo holds the
 * label on until heldUntil, during which OnFrame leaves it alone.
 */
#include "game/vehicle/controls/TolvexCarInfoLabel.h"

#include "engine/ui/Label.h"

namespace Ovyn {
namespace {

constexpr float kShowTime = 1.5f;  // s

}  // namespace

void TolvexCarInfoLabel::OnCreate() {
    text = Node().Get<Label>();
    if (text) text->SetEnabled(false);
}

void TolvexCarInfoLabel::OnFrame() {
    if (!text) return;
    if (Time::Now() >= heldUntil) text->SetEnabled(timer < kShowTime);
    timer += Time::Delta();
}

void TolvexCarInfoLabel::ShowInfo(std::string info) {
    if (!text) return;
    text->SetText(std::move(info));
    timer = 0;
}

Routine TolvexCarInfoLabel::ShowInfoCo(std::string info, float time) {
    if (!text) co_return;
    text->SetText(std::move(info));
    text->SetEnabled(true);
    // Already run out, so the label goes off when the hold ends, unless ShowInfo restarts the
    // timer meanwhile.
    timer = kShowTime;
    heldUntil = Time::Now() + time;
    co_await Seconds(time);
    // A later call may have moved heldUntil on; the earlier routine then leaves the label to it.
    if (text && Time::Now() >= heldUntil) text->SetEnabled(timer < kShowTime);
}

}  // namespace Ovyn
