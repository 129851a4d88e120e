/*
 * Changes scenes in a coroutine: the load starts at once but is kept from activating while the ads
 * and pauses run.
 */
#include "game/profile/setup/GameUtil.h"

#include "engine/core/Assets.h"
#include "game/online/ads/AdsHelper.h"
#include "game/widgets/LoadingScreen.h"

namespace Ovyn::GameUtil {
namespace {

// In seconds.
constexpr float kPause = 2;
constexpr float kInterstitialPause = 3;
constexpr float kAppOpenPause = 2;

// Below 1, because the wait for it runs while activation is still held back.
constexpr float kReadyProgress = 0.89f;

}  // namespace

Task<> LoadScene(std::string sceneName, LoadMode loadSceneMode, bool fade, bool showInterstitial,
                 std::string interstitialPlacement, bool showAppOpen) {
    const std::shared_ptr<SceneLoad> load = Scenes::Load(sceneName, loadSceneMode);
    load->AllowActivation = false;

    // The flag is tested first, so no ad is asked for when it is false. With both ads shown the
    // pauses add up to 3 + 2 = 5 seconds, with neither to 2.
    const bool interstitial = showInterstitial && Ads::AdsHelper::ShowInterstitialByOrder(false, interstitialPlacement);
    LoadingScreen::ShowLoading(fade);
    co_await Seconds(interstitial ? kInterstitialPause : kPause);
    if (showAppOpen && Ads::AdsHelper::ShowAppOpen("load_scene_" + sceneName)) co_await Seconds(kAppOpenPause);

    co_await Until([&] { return load->Progress >= kReadyProgress; });
    Assets::ReleaseUnused();
    load->AllowActivation = true;
}

}  // namespace Ovyn::GameUtil
