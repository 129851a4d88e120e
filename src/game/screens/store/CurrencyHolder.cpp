/*
 * Keeps the gold and token labels in step with the profile while the bar is enabled. A currency
 * event leads to UpdateText, which remembers the balances and lets each label count from the old
 * value to the new one.
 */
#include "game/screens/store/CurrencyHolder.h"

#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/values/Extensions.h"
#include "game/profile/DataManager.h"
#include "game/screens/store/AdRewards.h"

namespace Ovyn {
namespace {

constexpr float kCountSeconds = 0.35f;
constexpr float kSwellSeconds = 0.08f;
constexpr float kSwollenScale = 1.2f;

void Swell(SceneObject& object, float scale) {
    Tween::StopAll(object);
    Tween::ScaleTo(object, Vec3(scale), kSwellSeconds);
}

}  // namespace

void CurrencyHolder::Describe(Description<CurrencyHolder>& type) {
    OVYN_FIELDS(type, GoldTxt, VideoTxt, VideoPlusBttn);
    OVYN_STATE(type, currentGold, currentVideo);
}

void CurrencyHolder::UpdateText() {
    const PlayerCurrency balance = DataManager::Data().Currency;
    // The exchange passes on the old balance and stores the new one: going from 500 to 3500, the
    // label counts from 500 and the next change starts at 3500.
    AnimateTextValue(*GoldTxt, std::exchange(currentGold, balance.Gold), balance.Gold);
    AnimateTextValue(*VideoTxt, std::exchange(currentVideo, balance.Video), balance.Video);
}

void CurrencyHolder::AnimateTextValue(Label& text, int oldValue, int newValue) {
    // An unchanged zero goes on, because the remembered balances start at 0 and the label of an
    // empty balance would otherwise not be written.
    if (oldValue == newValue && newValue != 0) return;
    if (!text.Node().IsActive()) return text.SetText(Extensions::ToKString(newValue));

    Swell(text.Node(), kSwollenScale);
    const auto show = [&text, oldValue, newValue](double progress) {
        text.SetText(Extensions::ToKString(static_cast<int>(std::round(std::lerp(oldValue, newValue, progress)))));
    };
    Tween::Progress(text, kCountSeconds, show).OnComplete([&text] { Swell(text.Node(), 1); });
}

void CurrencyHolder::OnCreate() {
    VideoPlusBttn->OnClick.Subscribe(*this, [] { AdRewards::OfferToken("currency_bar_plus_video"); });
}

void CurrencyHolder::OnEnable() {
    DataManager::OnCurrencyChange.Subscribe(*this, &CurrencyHolder::UpdateText);
    // Catches up with changes made while the bar was not subscribed.
    UpdateText();
}

void CurrencyHolder::OnDisable() {
    DataManager::OnCurrencyChange.Unsubscribe(*this);
}

}  // namespace Ovyn
