#pragma once

#include <map>

#include "engine/platform/Preferences.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "game/profile/setup/GameMods.h"

namespace Ovyn {

class Button;
class Label;

namespace Common::UI::Animation {
class UIAnimGroup;
}

/// What King and Race have in common.
namespace Match {

constexpr int kPrize = 3000;  // gold

/// Whether a car that is being created takes part in a match of that mode.
bool IsPlaying(GameMods mode);

/// A mode's manager stands in the gameplay scene of every mode. Answers whether the game is in `mode`; in any other,
/// it destroys the manager's object and the manager's `ui`.
bool StaysFor(GameMods mode, Component& manager, SceneObject& ui);

/// The match's start on the server's clock. The master client sets it, `delay` seconds from now, as the room's
/// property `key`; everybody else waits for that.
Task<double> AgreeOnStart(const Object& owner, std::string key, double delay = 0);

/// Hides the parts of the HUD that belong to free roam.
void ClearHud();

}  // namespace Match

/// A mode's end screen: it pays the reward, offers it again for an ad, and leads back to the main menu.
struct ModeEndUI {
    Ref<Label> WinnerNameTxt;
    Ref<Label> RewardAmountTxt;
    Ref<SceneObject> UIRoot;
    Ref<Common::UI::Animation::UIAnimGroup> UIAnim;
    Ref<Button> NextBttn;
    Ref<Button> DoubleRewardBttn;

    static void Describe(Description<ModeEndUI>& type);

    /// `owner` holds this record. The placements label the two buttons' requests for an ad.
    void Init(const Object& owner, std::string doubleRewardPlacement, std::string nextPlacement);
    /// Shows the headline, a text as written, on one line. Pays the reward in one write with `counts`, the stored
    /// preferences that the match's end changes.
    void Show(std::string_view headline, int reward, const std::map<std::string, Preferences::Value>& counts);

private:
    void PayAgain() const;
    void LabelAdOffer(bool doubles) const;

    int rewardAmount = 0;
};

}  // namespace Ovyn
