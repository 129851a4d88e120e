#pragma once

#include "engine/scene/Component.h"
#include "game/vehicle/controller/DriftFeed.h"

namespace Ovyn {

class Image;
class Label;

/// In the delay modes the score starts only once a bar has run down.
enum class DriftMode { Normal, Power, Delay, DelayPower };

/// Scores the local player's drifts. The score grows with speed in every frame of a slide and a multiplier rises each
/// second; a moment after the slide has ended, their product is added to the total and paid in gold.
class DriftManager : public Component, public DriftFeed {
public:
    DriftMode driftMode = DriftMode::Normal;
    float driftScore = 0;
    float totalDriftScore = 0;
    int CurrentScore = 0;  ///< The total as the room sees it.

    Ref<Label> driftScoreText;
    Ref<Label> totalDriftScoreText;
    Ref<SceneObject> driftScoreMenu;

    bool isDrifting = false;
    bool saved = false;  ///< The last drift has been settled.

    Ref<Image> delaySliderImage;
    bool canDrift = false;
    float driftDelaySpeed = 10;

    bool isRunningDrift = false;  ///< A delayed stop is pending.
    float driftTime = 1;          ///< s from the end of a slide to the end of its drift
    float driftFactorDelay = 1;   ///< s for each step of the multiplier
    Ref<Label> driftFactorText;
    float driftFactor = 0;
    float goldFactor = 0.002f;

    static void Describe(Description<DriftManager>& type);

    void StartDrfit() override;
    void StopDrift() override;
    /// Wipes the running drift.
    void OnCarCollisionEnter();

private:
    void OnStart() override;
    void OnFrame() override;

    bool HasDelay() const { return driftMode == DriftMode::Delay || driftMode == DriftMode::DelayPower; }
    void RunDownDelay();
    void ResetDelay();
    void Score();
    std::string ScoreText() const;
    void Settle();
    void HidePanel();
    Routine StopAfterDelay();
    Routine RaiseMultiplier();

    Routine delayedStop;
    Routine multiplier;
};

/// Reports the collisions of the car that the local player drives to the drift scoring.
class DriftCollision : public Component {
private:
    void OnStart() override;
    void OnContactEnter(const Contact& contact) override;

    Ref<DriftManager> manager;
};

}  // namespace Ovyn
