#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/profile/DataManager.h"
#include "game/widgets/PopUps.h"
#include "support/Fingers.h"
#include "support/GameTest.h"

namespace Ovyn {

/// One widget of the menu on an empty screen, with the popups that it may open. Without the ad service every ad is
/// rewarded at once.
class WidgetScreenTest : public GameTest {
protected:
    void Show(std::string_view widget) {
        Instantiate("Screens/MessagePopup");
        screen = Build(fmt::format(R"({{"Canvas": {{}}, "children": {{
            "Widget": {}, "Not-Enough-Gold": {{"use": "Garage/NotEnoughGold"}}}}}})",
                                   widget));
        RunFor(1);
    }

    SceneObject& At(std::string_view name) const { return *Ref(screen->FindBelow(name)); }
    std::string TextAt(std::string_view name) const { return At(name).GetInChildren<Label>()->Text(); }
    bool IsGoldRefused() const { return At("Not-Enough-Gold/Screen").IsActive(); }
    static bool IsMessageShown() { return PopUps::Instance->ScreenRoot->IsActive(); }
    static PlayerData& Profile() { return DataManager::Data(); }

    /// Waits for whatever that opens or closes.
    static void TapAndWait(SceneObject& widget) {
        Fingers::Tap(widget);
        RunFor(1);
    }

    Ref<SceneObject> screen;
};

}  // namespace Ovyn
