#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/common/outreach/OpenStoreHelper.h"

namespace Ovyn {

class Button;
class Frame;
class Group;
class Label;

/// Advertises another of the studio's games, with texts that take turns.
class CrossPromoBanner : public Component {
public:
    enum class MobilePlatform { Android, IOS, Both };

    std::string BannerId;
    MobilePlatform TargetPlatform = MobilePlatform::Both;
    Ref<Frame> Foreground;  ///< Floats about.
    std::vector<Ref<Label>> Texts;
    float TextScreenDuration = 4.5f;  ///< s
    Common::Util::OpenStoreHelper AppStoreUrl;
    Ref<Button> OpenBttn;

    static void Describe(Description<CrossPromoBanner>& type);

    void ShowText();
    void HideAndShowNext();

private:
    void OnCreate() override;

    void FloatForeground();

    int currentText = 0;
};

/// Shows its banners in turn: each once a cycle, in random order, and never the same twice running.
class CrossPromoBannersSwitcher : public Component {
public:
    struct BannerShowSettings {
        Ref<Group> Banner;
        float ShowTime = 0;  ///< s

        static void Describe(Description<BannerShowSettings>& type);
    };

    std::vector<BannerShowSettings> Banners;

    static void Describe(Description<CrossPromoBannersSwitcher>& type);

    void ShowBanner();
    void Increment();
    void HideAndShowNext();

private:
    void OnCreate() override;

    std::vector<int> Unshown() const;

    int currentBanner = -1;
    std::set<int> bannersDisplayed;
};

}  // namespace Ovyn
