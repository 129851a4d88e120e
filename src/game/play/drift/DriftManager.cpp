/*
 * Runs a drift as a small state machine that is stepped once a frame: idle, waiting for the delay
 * bar, or scoring. StartDrfit and StopDrift switch it through isDrifting, and two routines run
 * beside it, one delaying the stop and one raising the multiplier. The first idle frame after
 * scoring settles the drift into the total, the gold and the room's player properties.
 * DriftCollision feeds crashes in, which zero the running score.
 */
#include "game/play/drift/DriftManager.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/text/LocalizedString.h"
#include "game/online/network/Network.h"
#include "game/play/car/CarController.h"
#include "game/profile/DataManager.h"

namespace Ovyn {
namespace {

constexpr const char* kTotalKey = "TotalScores";
constexpr float kSavePeriod = 3;  // s
constexpr float kKmhPerPoint = 100;
constexpr Color kCrashColor{1, 0, 0};

int WholePart(float value) {
    return RoundToInt(std::trunc(value));
}

/// "1,234,567", and before anything is scored what to do.
std::string TotalText(int value) {
    if (value == 0) return LocalizedString("فحّط لتجمع النقاط", "Drift to score").GetValueFixed();
    std::string text = std::to_string(value);
    // Commas go in from the right, so the earlier positions stay valid: 1234567 becomes 1234,567
    // at index 4 and then 1,234,567 at index 1.
    for (int at = std::ssize(text) - 3; at > 0; at -= 3) text.insert(at, ",");
    return text;
}

void Show(Label* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void Tint(Label* label, const Color& color) {
    if (label) label->Color = color;
}

}  // namespace

void DriftManager::Describe(Description<DriftManager>& type) {
    OVYN_FIELDS(type, driftMode, driftScoreText, totalDriftScoreText, driftScoreMenu, delaySliderImage, driftDelaySpeed,
                driftTime, driftFactorDelay, driftFactorText, driftFactor, goldFactor);
    OVYN_STATE(type, driftScore, totalDriftScore, CurrentScore, isDrifting, saved, speed, canDrift, isDriftingTemp);
}

void DriftManager::OnStart() {
    Preferences::SetInt(kTotalKey, 0);
    totalDriftScore = 0;
    Show(totalDriftScoreText, TotalText(0));
    Every(*this, kSavePeriod, kSavePeriod, [this] { Preferences::SetInt(kTotalKey, WholePart(totalDriftScore)); });
    SetActive(delaySliderImage, HasDelay());
}

void DriftManager::OnFrame() {
    if (!isDrifting) {
        if (HasDelay()) ResetDelay();
        // Settling has to come before HidePanel, which puts the multiplier back to 1 and would
        // take the earned factor out of the gain.
        if (!saved) Settle();
        HidePanel();
    } else if (HasDelay() && !canDrift) {
        RunDownDelay();
    } else {
        Score();
    }
}

void DriftManager::StartDrfit() {
    // A slide that resumes within driftTime cancels the pending stop, so score and multiplier
    // carry on as one drift.
    delayedStop.Stop();
    isRunningDrift = false;
    isDrifting = true;
}

void DriftManager::StopDrift() {
    // Repeated calls while a stop is pending do not restart the wait; the flag is cleared by
    // StartDrfit or when the routine ends.
    if (!std::exchange(isRunningDrift, true)) delayedStop = StopAfterDelay();
}

void DriftManager::OnCarCollisionEnter() {
    driftScore = 0;
    driftFactor = 0;
    Tint(driftScoreText, kCrashColor);
}

void DriftManager::RunDownDelay() {
    SetActive(delaySliderImage, true);
    // With the default speed of 10 and the car at 100, the bar loses 2 per second, so a full one
    // is empty after half a second. A standing car does not run it down.
    const float drop = Time::Delta() * 0.1f * driftDelaySpeed * (speed / kKmhPerPoint) * 2;
    if (delaySliderImage) delaySliderImage->FillAmount = std::max(delaySliderImage->FillAmount - drop, 0.0f);
    // Without a bar image there is nothing to wait for, and scoring starts on the next frame.
    canDrift = !delaySliderImage || delaySliderImage->FillAmount == 0;
}

void DriftManager::ResetDelay() {
    canDrift = false;
    if (delaySliderImage) delaySliderImage->FillAmount = 1;
    SetActive(delaySliderImage, false);
    if (driftMode == DriftMode::DelayPower) Tint(driftScoreText, kWhite);
}

void DriftManager::Score() {
    // At 150 each frame adds 1.5. In the wait after a slide isDriftingTemp is false, so the score
    // rests while the multiplier keeps rising.
    if (isDriftingTemp) driftScore += speed / kKmhPerPoint;
    if (isDriftingTemp || driftMode == DriftMode::DelayPower) Tint(driftScoreText, kWhite);
    if (!multiplier.IsRunning()) {
        SetActive(driftScoreMenu, true);
        multiplier = RaiseMultiplier();
    }
    Show(driftScoreText, ScoreText());
    saved = false;
}

std::string DriftManager::ScoreText() const {
    switch (driftMode) {
        // Here the score is cut to a whole number before multiplying, below it is cut afterwards:
        // 10.6 at factor 3 shows 30 in Delay and 31 in DelayPower.
        case DriftMode::Delay: return fmt::to_string(driftFactor * std::trunc(driftScore));
        case DriftMode::DelayPower: return std::to_string(WholePart(driftScore * driftFactor));
        default: return std::to_string(WholePart(driftScore));
    }
}

void DriftManager::Settle() {
    // A score of 500 at factor 3 gains 1500, which pays 3 gold at the default goldFactor. The
    // total keeps the fraction of a gain, while CurrentScore and the gold drop it.
    const float gain = std::exchange(driftScore, 0) * driftFactor;
    saved = true;
    totalDriftScore += gain;
    CurrentScore += WholePart(gain);
    DataManager::UpdateGold(WholePart(gain * goldFactor));
    Show(totalDriftScoreText, TotalText(WholePart(totalDriftScore)));
    if (Network::InRoom()) Network::Client().SetPlayerProperties({{Relay::Player::kScoreKey, CurrentScore}});
}

void DriftManager::HidePanel() {
    SetActive(driftScoreMenu, false);
    // The running routine marks that a panel was open, so the factor is reset once per drift and
    // not in every idle frame.
    if (!multiplier.IsRunning()) return;
    multiplier.Stop();
    driftFactor = 1;
}

Routine DriftManager::StopAfterDelay() {
    co_await Seconds(driftTime);
    // The slide may have started again during the wait; then the drift goes on.
    if (!isDriftingTemp) isDrifting = false;
    isRunningDrift = false;
}

Routine DriftManager::RaiseMultiplier() {
    for (;; driftFactor += 1) {
        Show(driftFactorText, fmt::format("{}x", driftFactor));
        co_await Seconds(driftFactorDelay);
    }
}

void DriftCollision::OnStart() {
    manager = Scenes::FindFirst<DriftManager>();
}

void DriftCollision::OnContactEnter(const Contact&) {
    const auto* car = Node().Get<VehicleController::CarController>();
    if (manager && car && car->IsDrivenByLocalHuman()) manager->OnCarCollisionEnter();
}

}  // namespace Ovyn
