/*
 * Keeps two entries in the preferences, whether consent is required and what the player answered,
 * and derives the status from them on every call. Update writes the first entry and ConsentScreen
 * the second. LoadForm yields a form whose Show waits until the screen is gone, and the functions
 * that show a form are built on these steps. Update and LoadForm post their work to the main
 * thread, while LoadAndShowFormIfRequired completes directly when there is nothing to ask.
 */
#include "game/online/ads/Consent.h"

#include "engine/platform/Locale.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/MainThread.h"
#include "engine/ui/Button.h"

namespace Ovyn::Ads {
namespace {

constexpr std::string_view kRequiredPreference = "Consent-Required";
constexpr std::string_view kAnswerPreference = "Consent-Given";

// Two-letter country codes of the EU members plus Iceland, Liechtenstein and Norway. They must
// match the form in which Locale gives the region.
constexpr std::string_view kEeaRegions[] = {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI",
                                            "FR", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU",
                                            "LV", "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK"};

bool IsInEea(DebugGeography geography) {
    // A debug setting wins over the device: NotEEA gives false even on a device in Germany.
    if (geography != DebugGeography::Disabled) return geography == DebugGeography::EEA;
    return std::ranges::count(kEeaRegions, Locale::Current().Region) > 0;
}

// The form is taken by value so that the coroutine holds its own copy; the caller's is gone before
// the player answers.
Task<> ShowThenComplete(ConsentForm form, Completion onComplete) {
    co_await form.Show();
    onComplete(std::nullopt);
}

}  // namespace

std::string_view NameOf(ConsentStatus status) {
    // Indexed by the enum's value, so the order must follow ConsentStatus.
    constexpr std::string_view kNames[] = {"Unknown", "NotRequired", "Required", "Obtained"};
    return kNames[static_cast<int>(status)];
}

void ConsentScreen::Describe(Description<ConsentScreen>& type) {
    OVYN_FIELDS(type, AcceptBttn, DeclineBttn);
}

void ConsentScreen::OnCreate() {
    ModalScreen::OnCreate();
    AcceptBttn->OnClick.Subscribe(*this, [this] { Answer(true); });
    DeclineBttn->OnClick.Subscribe(*this, [this] { Answer(false); });
}

void ConsentScreen::Answer(bool accepted) {
    // The answer is stored before the screen goes, since those who wait for the screen to vanish
    // read the status next.
    Preferences::SetInt(kAnswerPreference, accepted ? 1 : 0);
    Dismiss();
}

Task<> ConsentForm::Show() const {
    Ref<ConsentScreen> shown = Scenes::FindFirst<ConsentScreen>();
    if (!shown) shown = Instantiate(*screen).Get<ConsentScreen>();
    // The wait ends when the screen no longer exists; it does not look at the answer itself.
    co_await Until([shown] { return !shown; });
}

namespace Consent {

ConsentStatus Status() {
    // Any answer counts as obtained, a refusal too, and it outranks the stored requirement.
    if (Preferences::Has(kAnswerPreference)) return ConsentStatus::Obtained;
    if (!Preferences::Has(kRequiredPreference)) return ConsentStatus::Unknown;
    return Preferences::GetInt(kRequiredPreference) == 1 ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

bool CanRequestAds() {
    // Obtained is not enough, because a refusal also leads to it: the stored 0 then gives false,
    // even where consent is not required.
    return Status() == ConsentStatus::NotRequired || Preferences::GetInt(kAnswerPreference) == 1;
}

void Reset() {
    Preferences::Remove(kRequiredPreference);
    Preferences::Remove(kAnswerPreference);
}

void Update(const ConsentRequest& request, Completion onComplete) {
    // The region is judged at the time of the call, and only the result is captured, so `request`
    // need not outlive it.
    MainThread::Post([isRequired = IsInEea(request.Geography), onComplete] {
        // Only the requirement is overwritten. An earlier answer stays, so the status remains
        // Obtained.
        const bool isStored = Preferences::SetInt(kRequiredPreference, isRequired ? 1 : 0);
        onComplete(isStored ? Error() : "The consent information cannot be stored.");
    });
}

void LoadForm(std::function<void(std::optional<ConsentForm> form, const Error& error)> onComplete) {
    MainThread::Post([onComplete] {
        const auto screen = Assets::Load<Template>("Screens/ConsentForm");
        if (!screen) return onComplete(std::nullopt, "The consent form cannot be loaded.");
        onComplete(ConsentForm(screen), std::nullopt);
    });
}

void LoadAndShowFormIfRequired(Completion onComplete) {
    // Unknown, NotRequired and Obtained all complete without an error and without a form, so a
    // player who declined is not asked again here.
    if (Status() != ConsentStatus::Required) return onComplete(std::nullopt);
    ShowPrivacyOptionsForm(std::move(onComplete));
}

void ShowPrivacyOptionsForm(Completion onComplete) {
    LoadForm([onComplete](std::optional<ConsentForm> form, const Error& error) {
        if (!form) return onComplete(error);
        ShowThenComplete(*form, onComplete);
    });
}

}  // namespace Consent
}  // namespace Ovyn::Ads
