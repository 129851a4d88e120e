#pragma once

#include <string>

#include "engine/animation/Animator.h"

namespace Ovyn {

class TouchButton;

namespace SimpleCharacterController {

class CharacterController;

/// Plays a character's dances on every client.
class CustomAnimTrigger final : public Component {
public:
    static constexpr int kNoDance = -1;

    Ref<CharacterController> CC;
    bool IsPlaying = false;
    int TotalAnimations = 0;
    std::string TargetParamName = "Custom-Anim-Id";

    static void Describe(Description<CustomAnimTrigger>& type);

    /// An id that names no dance is ignored.
    void TriggerAnim(int animId);
    void TriggerAnimRpc(int animId);

private:
    void OnStart() override;

    bool CanPlay(int animId) const;
};

/// Watches the state that the dances leave from and return to.
class CustomAnimStateResetterBehaviour final : public StateBehaviour {
public:
    Ref<CustomAnimTrigger> TriggerScript;
    std::string TargetParamName = "Custom-Anim-Id";

    static void Describe(Description<CustomAnimStateResetterBehaviour>& type);

    void OnStateEnter(Animator& animator) override;
    void OnStateExit(Animator& animator) override;
};

/// The HUD's dance menu.
class CharacterDancesUiController final : public Component {
public:
    Ref<TouchButton> DancesBttn;
    Ref<SceneObject> DancesUiRoot;

    static void Describe(Description<CharacterDancesUiController>& type);

    void TriggerDance(int dance);

private:
    void OnCreate() override;
};

}  // namespace SimpleCharacterController
}  // namespace Ovyn
