/*
 * Implements the built-in ad network, whose ads are a countdown screen within the game. Load posts
 * a LoadedHouseAd to the main thread, and its Show opens a HouseAd screen and ties the screen's
 * callbacks to the ad's events. The countdown grants the reward when it runs out, while closing
 * the screen raises OnClosed whether or not the reward was earned.
 */
#include "game/online/ads/HouseAd.h"

#include "engine/core/Strings.h"
#include "engine/scene/MainThread.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/widgets/PopUps.h"

namespace Ovyn::Ads {
namespace {

constexpr const char* kAdapterName = "House";

// Must be owned by a shared_ptr, as Load creates it, because Show calls shared_from_this.
class LoadedHouseAd : public Ad, public std::enable_shared_from_this<LoadedHouseAd> {
public:
    explicit LoadedHouseAd(std::string unitId) : unitId(std::move(unitId)) {}

    bool CanShow() const override { return !wasShown; }
    std::string ResponseInfo() const override { return fmt::format("{} ad for {}", kAdapterName, unitId); }

    void Show(std::function<void(const Reward&)> onReward) override {
        // Set before the screen opens, so an attempt that fails uses up the ad as well.
        wasShown = true;
        const auto self = shared_from_this();  // its holder lets go of it in the closing event
        HouseAd* screen = ModalScreen::Open<HouseAd>("Screens/HouseAd");
        // Ends the show with OnFailed; OnOpened, OnImpression and OnClosed are then not raised.
        if (!screen) return OnFailed.Raise("The ad's screen cannot be loaded.");
        screen->OnEarned = [onReward] { onReward({1, "reward"}); };
        screen->OnClosed = [self] { self->OnClosed.Raise(); };
        OnOpened.Raise();
        OnImpression.Raise();
    }

private:
    std::string unitId;
    bool wasShown = false;
};

}  // namespace

void HouseAd::Describe(Description<HouseAd>& type) {
    OVYN_FIELDS(type, Duration, CloseBttn, CountdownTxt, CountdownRing, Waiting, Earned);
}

void HouseAd::OnCreate() {
    ModalScreen::OnCreate();
    CloseBttn->OnClick.Subscribe(*this, &HouseAd::Close);
    CountDown();
}

Routine HouseAd::CountDown() {
    // Unscaled time keeps the countdown running while the game's time scale is zero.
    for (float left = Duration; left > 0; left -= Time::UnscaledDelta()) {
        // Rounding up keeps the label from showing 0 while time is left: with 0.3 s of 5 to go it
        // reads 1, and the ring is filled to 0.06.
        CountdownTxt->SetText(std::to_string(RoundToInt(std::ceil(left))));
        CountdownRing->FillAmount = left / Duration;
        co_await NextFrame();
    }
    SetActive(Waiting, false);
    SetActive(Earned, true);
    if (OnEarned) OnEarned();
}

// Both the close button and the back action end here. The reward is not granted from here, so
// closing during the countdown raises only OnClosed.
void HouseAd::Close() {
    Dismiss();
    if (OnClosed) OnClosed();
}

void HouseAdNetwork::Initialize(std::function<void(const Status&)> onComplete) {
    // The status always holds a value, which callers read as success.
    MainThread::Post([onComplete] { onComplete(Status::value_type{{kAdapterName, AdapterState::Ready}}); });
}

// Both kinds of ad get the same screen. The count rises with the request, before the ad is
// delivered.
void HouseAdNetwork::Load(AdKind /*kind*/, const std::string& unitId, LoadCompletion onComplete) {
    ++loads;
    MainThread::Post([unitId, onComplete] { onComplete(std::make_shared<LoadedHouseAd>(unitId), std::nullopt); });
}

void HouseAdNetwork::OpenInspector(Completion onComplete) {
    // Without a popup the error is reported during the call; otherwise completion waits for the
    // popup's callback.
    if (!PopUps::Instance) return onComplete("There is no popup to show it in.");
    // The report is built once, so loads made while the popup is open do not show in it.
    const std::string report = fmt::format("Network: {}\nAds loaded: {}\nTest devices: {}", kAdapterName, loads,
                                           Join(options.TestDeviceIds, ", "));
    PopUps::ShowSingleBttnPopup("Ad inspector", report, [onComplete] { onComplete(std::nullopt); }, "OK", true);
}

}  // namespace Ovyn::Ads
