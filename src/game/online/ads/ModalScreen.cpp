#include "game/online/ads/ModalScreen.h"

#include "game/widgets/BackManager.h"

namespace Ovyn::Ads {

void ModalScreen::OnCreate() {
    Node().MakePersistent();
    HoldBackGate();
}

// A popup that appears beneath, such as the one for a reward, opens the gate when its animation ends.
void ModalScreen::OnLateFrame() {
    HoldBackGate();
}

void ModalScreen::HoldBackGate() {
    BackManager::SetCanBack(false, TiedTo(*this, [this] { OnBack(); }));
}

void ModalScreen::Dismiss() {
    BackManager::SetCanBack(true);
    Node().DestroyNow();
}

}  // namespace Ovyn::Ads
