/*
 * Connects button clicks to analytics, the rating popup and web links. The components for a single
 * button capture themselves and read their field at the click, so a later change of the field
 * counts. SocialLinks instead goes through its five pairs once at start and gives each handler its
 * own copy of the address.
 */
#include "game/widgets/links/LinkButtons.h"

#include "engine/platform/Links.h"
#include "game/common/outreach/AnalyticsMan.h"
#include "game/widgets/OwnButton.h"

namespace Ovyn {

void AnalyticsEventBttn::Describe(Description<AnalyticsEventBttn>& type) {
    OVYN_FIELDS(type, EventName);
}

void AnalyticsEventBttn::OnCreate() {
    OnOwnButtonClick(*this, [this] { AnalyticsMan::LogEvent(EventName); });
}

void RateUsBttn::Describe(Description<RateUsBttn>& type) {
    OVYN_FIELDS(type, RatePopup);
}

void RateUsBttn::OnCreate() {
    OnOwnButtonClick(*this, [this] {
        if (RatePopup) RatePopup->Show(true);
    });
}

namespace Common {

void OpenUrlBttn::Describe(Description<OpenUrlBttn>& type) {
    OVYN_FIELDS(type, Url);
}

void OpenUrlBttn::OnCreate() {
    OnOwnButtonClick(*this, [this] { Links::Open(Url); });
}

void SocialLinks::Describe(Description<SocialLinks>& type) {
    OVYN_FIELDS(type, Website, WebsiteLink, Facebook, FacebookLink, Twitter, TwitterLink, Instagram, InstagramLink,
                Youtube, YoutubeLink);
}

void SocialLinks::OpenLink(const std::string& link) {
    Links::Open(link);
}

void SocialLinks::OnStart() {
    Bind(Website, WebsiteLink);
    Bind(Facebook, FacebookLink);
    Bind(Twitter, TwitterLink);
    Bind(Instagram, InstagramLink);
    Bind(Youtube, YoutubeLink);
}

void SocialLinks::Bind(Button* button, const std::string& link) {
    // A pair lacking its button or address gets no handler. As the address is copied here,
    // changing the field after OnStart has no effect on the click.
    if (button && !link.empty()) button->OnClick.Subscribe(*this, [link] { OpenLink(link); });
}

}  // namespace Common
}  // namespace Ovyn
