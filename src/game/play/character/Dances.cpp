/*
 * Plays dances through one integer animator parameter that is set on every client. TriggerDance
 * asks the local character's CustomAnimTrigger, which sends the id to all; the animator then
 * leaves its resting state, and CustomAnimStateResetterBehaviour keeps IsPlaying in step, which
 * stops walking in CharacterController.
 */
#include "game/play/character/Dances.h"

#include "engine/ui/TouchControls.h"
#include "game/play/character/CharacterController.h"

namespace Ovyn::SimpleCharacterController {

void CustomAnimTrigger::Describe(Description<CustomAnimTrigger>& type) {
    OVYN_FIELDS(type, CC, TotalAnimations, TargetParamName);
    OVYN_STATE(type, IsPlaying);
}

void CustomAnimTrigger::TriggerAnim(int animId) {
    // The sender is among the receivers, so nothing is played here directly.
    if (CanPlay(animId)) CC->View().Call("TriggerAnimRpc", Relay::CallTarget::AllViaServer, {animId});
}

void CustomAnimTrigger::TriggerAnimRpc(int animId) {
    // Checked again, as the id arrives from another client.
    if (CanPlay(animId)) CC->Anim->SetInteger(TargetParamName, animId);
}

void CustomAnimTrigger::OnStart() {
    if (!CC) CC = Node().Get<CharacterController>();
    if (!CC || !CC->Anim) return;
    CC->View().Receive("TriggerAnimRpc", CallFrom::Owner, *this, &CustomAnimTrigger::TriggerAnimRpc);
    // 0 is a valid dance, so the parameter must start at -1.
    CC->Anim->SetInteger(TargetParamName, kNoDance);
    if (auto* resetter = CC->Anim->Node().Get<CustomAnimStateResetterBehaviour>()) resetter->TriggerScript = this;
}

bool CustomAnimTrigger::CanPlay(int animId) const {
    // With 5 animations, ids 0 to 4 pass; with the default of 0, none does.
    return animId >= 0 && animId < TotalAnimations && CC && CC->Anim;
}

void CustomAnimStateResetterBehaviour::Describe(Description<CustomAnimStateResetterBehaviour>& type) {
    type.Base<StateBehaviour>();
    OVYN_FIELDS(type, TargetParamName);
}

void CustomAnimStateResetterBehaviour::OnStateEnter(Animator& animator) {
    // Without this reset the finished dance's id would still be set and could start it again.
    animator.SetInteger(TargetParamName, CustomAnimTrigger::kNoDance);
    if (TriggerScript) TriggerScript->IsPlaying = false;
}

// A jump leaves the state too, and must not hold the character still.
void CustomAnimStateResetterBehaviour::OnStateExit(Animator& animator) {
    // Leaving with id 3 set means a dance has begun; leaving with -1 means something else, such as
    // a jump.
    if (TriggerScript) TriggerScript->IsPlaying = animator.GetInteger(TargetParamName) != CustomAnimTrigger::kNoDance;
}

void CharacterDancesUiController::Describe(Description<CharacterDancesUiController>& type) {
    OVYN_FIELDS(type, DancesBttn, DancesUiRoot);
    type.Method("TriggerDance", &CharacterDancesUiController::TriggerDance);
}

void CharacterDancesUiController::TriggerDance(int dance) {
    const auto local = CharacterController::LocalPlayerCharacter;
    if (local && local->CustomAnimationsTrigger) local->CustomAnimationsTrigger->TriggerAnim(dance);
    // The menu closes even if no dance could be started.
    DancesUiRoot->SetActive(false);
}

void CharacterDancesUiController::OnCreate() {
    DancesBttn->OnReleased.Subscribe(*this, [this] { DancesUiRoot->SetActive(!DancesUiRoot->IsActiveSelf()); });
}

}  // namespace Ovyn::SimpleCharacterController
