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
    if (std::exchange(isOpen, true)) return;
    BackManager::RegisterBack(TiedTo(*this, [this] {
        isOpen = false;
        Hide();
    }));
    Show(false);
}

void Prompt::Dismiss() {
    if (!std::exchange(isOpen, false)) return;
    BackManager::RemoveBack();
    Hide();
}

void Prompt::Congratulate(const std::string& message) {
    PopUps::ShowSingleBttnPopup(Translation::GetFixed("congratulations"), message, {}, Translation::GetFixed("ok"));
}

}  // namespace Ovyn
