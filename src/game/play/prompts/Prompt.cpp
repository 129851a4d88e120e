#include "game/play/prompts/Prompt.h"

#include "game/common/text/Translation.h"
#include "game/widgets/BackManager.h"
#include "game/widgets/PopUps.h"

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

void Prompt::Congratulate(const std::string& message) {
    PopUps::ShowSingleBttnPopup(Translation::GetFixed("congratulations"), message, {}, Translation::GetFixed("ok"));
}

}  // namespace Ovyn
