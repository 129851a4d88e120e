#pragma once

#include <string>

#include "game/widgets/animation/UIPopUpAnimation.h"

// Components that give a button, most of them the one on their own object, something to do.
namespace Ovyn {

class Button;

class AnalyticsEventBttn : public Component {
public:
    std::string EventName;

    static void Describe(Description<AnalyticsEventBttn>& type);

private:
    void OnCreate() override;
};

class RateUsBttn : public Component {
public:
    Ref<Common::UI::Animation::UIPopUpAnimation> RatePopup;

    static void Describe(Description<RateUsBttn>& type);

private:
    void OnCreate() override;
};

namespace Common {

class OpenUrlBttn : public Component {
public:
    std::string Url;

    static void Describe(Description<OpenUrlBttn>& type);

private:
    void OnCreate() override;
};

/// Five buttons and the addresses they open. One without an address does nothing.
class SocialLinks : public Component {
public:
    Ref<Button> Website;
    std::string WebsiteLink;
    Ref<Button> Facebook;
    std::string FacebookLink;
    Ref<Button> Twitter;
    std::string TwitterLink;
    Ref<Button> Instagram;
    std::string InstagramLink;
    Ref<Button> Youtube;
    std::string YoutubeLink;

    static void OpenLink(const std::string& link);

    static void Describe(Description<SocialLinks>& type);

private:
    void OnStart() override;
    void Bind(Button* button, const std::string& link);
};

}  // namespace Common
}  // namespace Ovyn
