#pragma once

#include "game/common/Callbacks.h"
#include "game/online/ads/AdNetwork.h"
#include "game/online/ads/ModalScreen.h"

namespace Ovyn {

class Button;
class Image;
class Label;

namespace Ads {

/// The screen of the game's own full-screen ad. It counts down to the reward, and can be closed before that.
class HouseAd : public ModalScreen {
public:
    float Duration = 5;  // s
    Ref<Button> CloseBttn;
    Ref<Label> CountdownTxt;
    Ref<Image> CountdownRing;
    /// Shown before, and after, the reward is earned.
    Ref<SceneObject> Waiting;
    Ref<SceneObject> Earned;

    VoidCallback OnEarned;
    VoidCallback OnClosed;

    static void Describe(Description<HouseAd>& type);

private:
    void OnCreate() override;
    void OnBack() override { Close(); }

    Routine CountDown();
    void Close();
};

/// The network that the game ships with: every load gives a house ad, in the next frame, and nothing leaves the device.
class HouseAdNetwork : public AdNetwork {
public:
    void Configure(const Options& newOptions) override { options = newOptions; }
    void Initialize(std::function<void(const Status&)> onComplete) override;
    void Load(AdKind kind, const std::string& unitId, LoadCompletion onComplete) override;
    void OpenInspector(Completion onComplete) override;

private:
    Options options;
    int loads = 0;
};

}  // namespace Ads
}  // namespace Ovyn
