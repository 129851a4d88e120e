/*
 * Keeps a popup from being shown or hidden twice, with In and Out recording the state that Open
 * and Dismiss check.
 */
#include "game/play/prompts/Prompt.h"

#include "game/widgets/BackManager.h"

namespace Ovyn {

void Prompt::Describe(Description<Prompt>& type) {
    type.Base<UIPopUpAnimation>();
    OVYN_STATE(type, isOpen);
    type.Method("Dismiss", &Prompt::Dismiss);
}

void Prompt::Open() {
    if (!isOpen) Show(/*registerBack=*/true);
}

void Prompt::Dismiss() {
    // A repeated call would otherwise reach RemoveBack with no handler of its own left to remove.
    if (!isOpen) return;
    BackManager::RemoveBack();
    Hide();
}

Tween Prompt::In() {
    isOpen = true;
    return UIPopUpAnimation::In();
}

Tween Prompt::Out() {
    isOpen = false;
    return UIPopUpAnimation::Out();
}

}  // namespace Ovyn
