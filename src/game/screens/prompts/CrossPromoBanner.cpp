/*
 * Runs two independent cycles on timers and tweens. A banner fades its texts in and out one after
 * another, floats its foreground and opens the store on a click. The switcher does the same with
 * whole banner groups, but picks the next at random from those not yet shown in the cycle. In
 * both, a show step schedules the hide step, and the end of the fade-out starts the next show.
 */
#include "game/screens/prompts/CrossPromoBanner.h"

#include "engine/core/Random.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "game/common/Callbacks.h"
#include "game/common/outreach/AnalyticsMan.h"

namespace Ovyn {
namespace {

// In seconds.
constexpr float kTextFadeIn = 0.3f;
constexpr float kTextFadeOut = 0.2f;
constexpr float kBannerFadeIn = 0.65f;
constexpr float kBannerFadeOut = 0.55f;
constexpr float kFloatPeriod = 7;

constexpr float kFloatReach = 25;  // canvas units

Tween Fade(Label& label, float alpha, float seconds) {
    return Tween::To(label, label.Color.a, alpha, seconds);
}

}  // namespace

void CrossPromoBanner::Describe(Description<CrossPromoBanner>& type) {
    OVYN_FIELDS(type, BannerId, TargetPlatform, Foreground, Texts, TextScreenDuration, AppStoreUrl, OpenBttn);
    OVYN_STATE(type, currentText);
}

void CrossPromoBanner::OnCreate() {
    // The game's store is Android's, wherever it runs.
    if (TargetPlatform == MobilePlatform::IOS) return Node().Destroy();

    // Empty slots go first, because the rest of the class dereferences the texts unchecked.
    std::erase_if(Texts, [](const Ref<Label>& text) { return !text; });
    for (const Ref<Label>& text : Texts) text->Color.a = 0;
    ShowText();
    if (Foreground) FloatForeground();
    if (!OpenBttn) return;
    OpenBttn->OnClick.Subscribe(*this, [this] {
        AppStoreUrl.OpenStore();
        AnalyticsMan::LogEvent("cross_promo_banner_onclick", "id", BannerId);
    });
}

void CrossPromoBanner::ShowText() {
    if (Texts.empty()) return;
    Fade(*Texts[currentText], 1, kTextFadeIn);
    // The wait counts from the start of the fade-in. At the default 4.5 s, a text gives way to the
    // next after 4.5 + 0.2 = 4.7 s.
    After(*this, TextScreenDuration, [this] { HideAndShowNext(); });
}

void CrossPromoBanner::HideAndShowNext() {
    if (Texts.empty()) return;
    Fade(*Texts[currentText], 0, kTextFadeOut).OnComplete(TiedTo(*this, [this] {
        currentText = (currentText + 1) % std::ssize(Texts);
        ShowText();
    }));
}

void CrossPromoBanner::FloatForeground() {
    // The home position is captured once, so each offset applies to the same spot and the frame
    // cannot drift away.
    const auto place = [frame = Foreground, home = Foreground->Position()](const Vec3& offset) {
        frame->SetPosition(home + Vec2(offset));
    };
    Tween::Shake(*Foreground, kFloatPeriod, Vec3(kFloatReach), /*rate=*/0, place)
        .Eased(Ease::InOutSine)
        .Looped(Tween::kForever);
}

void CrossPromoBannersSwitcher::BannerShowSettings::Describe(Description<BannerShowSettings>& type) {
    OVYN_FIELDS(type, Banner, ShowTime);
}

void CrossPromoBannersSwitcher::Describe(Description<CrossPromoBannersSwitcher>& type) {
    OVYN_FIELDS(type, Banners);
    OVYN_STATE(type, currentBanner);
}

void CrossPromoBannersSwitcher::OnCreate() {
    for (const BannerShowSettings& entry : Banners) {
        SetActive(entry.Banner, false);
        if (entry.Banner) entry.Banner->Alpha = 0;
    }
    Increment();
    ShowBanner();
}

void CrossPromoBannersSwitcher::ShowBanner() {
    // An index of -1 means that no entry with a group has been found yet.
    if (currentBanner < 0 || !Banners[currentBanner].Banner) return;
    const auto [banner, showTime] = Banners[currentBanner];
    After(*this, showTime, [this] { HideAndShowNext(); });
    SetActive(banner, true);
    Tween::To(*banner, banner->Alpha, 1, kBannerFadeIn);
}

void CrossPromoBannersSwitcher::Increment() {
    // Once all have been shown, the set restarts with just the current banner, which keeps it from
    // being picked twice running. With banners 0 to 2 and 1 on screen, the set becomes {1} and the
    // choice is between 0 and 2.
    if (Unshown().empty()) bannersDisplayed = {currentBanner};
    const std::vector<int> choices = Unshown();
    if (choices.empty()) return;
    currentBanner = Random::Pick(choices);
    bannersDisplayed.insert(currentBanner);
}

void CrossPromoBannersSwitcher::HideAndShowNext() {
    if (currentBanner < 0) return;
    // Taken before Increment, which moves currentBanner on to the next one.
    const Ref<Group> shown = Banners[currentBanner].Banner;
    Increment();
    if (!shown) return ShowBanner();
    // No timer is set on this path, so the cycle ends here with the banner in full view.
    if (Banners[currentBanner].Banner.Get() == shown.Get()) return;  // an only banner stays
    Tween::To(*shown, shown->Alpha, 0, kBannerFadeOut).OnComplete(TiedTo(*this, [this, shown] {
        SetActive(shown, false);
        ShowBanner();
    }));
}

std::vector<int> CrossPromoBannersSwitcher::Unshown() const {
    std::vector<int> indices;
    for (int i = 0; i < Banners.size(); ++i) {
        if (Banners[i].Banner && !bannersDisplayed.contains(i)) indices.push_back(i);
    }
    return indices;
}

}  // namespace Ovyn
