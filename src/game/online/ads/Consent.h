#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/online/ads/AdNetwork.h"
#include "game/online/ads/ModalScreen.h"

namespace Ovyn {

class Button;

namespace Ads {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class DebugGeography { Disabled, EEA, NotEEA };

std::string_view NameOf(ConsentStatus status);

struct ConsentRequest {
    bool TagForUnderAgeOfConsent = false;
    /// Decides in place of the device's region.
    DebugGeography Geography = DebugGeography::Disabled;
    std::vector<std::string> TestDeviceHashedIds;
};

/// The screen that asks the player whether the game may show ads.
class ConsentScreen : public ModalScreen {
public:
    Ref<Button> AcceptBttn;
    Ref<Button> DeclineBttn;

    static void Describe(Description<ConsentScreen>& type);

private:
    void OnCreate() override;
    void Answer(bool accepted);
};

/// A form that is ready to be shown.
class ConsentForm {
public:
    explicit ConsentForm(std::shared_ptr<Template> screen) : screen(std::move(screen)) {}

    /// Completes once the player has answered. A form that is on the screen already is joined, not doubled.
    Task<> Show() const;

private:
    std::shared_ptr<Template> screen;
};

/// The consent service. It asks where the device's region is in the European Economic Area, and stores the answer.
/// Its completions come on the main thread.
namespace Consent {

ConsentStatus Status();
/// True where no consent is needed or it was given, in this run or an earlier one.
bool CanRequestAds();
void Reset();

/// Finds out whether consent is needed.
void Update(const ConsentRequest& request, Completion onComplete);

void LoadForm(std::function<void(std::optional<ConsentForm> form, const Error& error)> onComplete);
void LoadAndShowFormIfRequired(Completion onComplete);
/// Lets the player change the answer.
void ShowPrivacyOptionsForm(Completion onComplete);

}  // namespace Consent
}  // namespace Ads
}  // namespace Ovyn
