/*
 * Decides at each start whether to ask for a rating, and handles the answer. The win, session and
 * rated values live in Preferences, so they outlast the run, while CurrentSessionViews counts
 * starts within it. OnStart counts the visit before it tests IsDue, and both answers end in
 * ResetAndHide.
 */
#include "game/screens/prompts/RateUsPopup.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "game/common/outreach/OpenStoreHelper.h"

namespace Ovyn {
namespace {

// Values already saved are found by these exact strings, so changing one would lose its stored
// value.
constexpr const char* kWinsKey = "r-u_&p&&w";
constexpr const char* kSessionsKey = "r-u_&p&&sS";
constexpr const char* kDidRateKey = "r-u_&p&&rRr";
constexpr float kAutoShowDelay = 5;  // s

}  // namespace

void RateUsPopup::Describe(Description<RateUsPopup>& type) {
    type.Base<Prompt>();
    OVYN_FIELDS(type, SessionsToAutoShow, WinsToAutoShow, MinimumStarsToSubmit, AndroidBundleId, StarButtons, Stars,
                SubmitBttn, CancelBttn);
    OVYN_STATE(type, selectedStars, CurrentSessionViews);
    type.Property("Wins", &RateUsPopup::Wins, &RateUsPopup::SetWins);
    type.Property("Sessions", &RateUsPopup::Sessions, &RateUsPopup::SetSessions);
    type.Property("DidRate", &RateUsPopup::DidRate, &RateUsPopup::SetDidRate);
    type.Method("ShowPopup", &RateUsPopup::ShowPopup);
}

int RateUsPopup::Wins() {
    return Preferences::GetInt(kWinsKey);
}

int RateUsPopup::Sessions() {
    return Preferences::GetInt(kSessionsKey);
}

bool RateUsPopup::DidRate() {
    return Preferences::GetInt(kDidRateKey) == 1;
}

void RateUsPopup::SetWins(int wins) {
    Preferences::SetInt(kWinsKey, wins);
}

// Only computes the new count; it is not stored until the caller saves the pair.
std::pair<std::string, Preferences::Value> RateUsPopup::OneWinMore() {
    return {kWinsKey, Wins() + 1};
}

void RateUsPopup::SetSessions(int sessions) {
    Preferences::SetInt(kSessionsKey, sessions);
}

void RateUsPopup::SetDidRate(bool didRate) {
    Preferences::SetInt(kDidRateKey, didRate);
}

void RateUsPopup::OnStart() {
    for (int i = 0; i < StarButtons.size(); ++i)
        StarButtons[i]->OnClick.Subscribe(*this, [this, i] { SelectStars(i + 1); });
    SelectStars(selectedStars);
    SubmitBttn->OnClick.Subscribe(*this, &RateUsPopup::Submit);
    CancelBttn->OnClick.Subscribe(*this, &RateUsPopup::ResetAndHide);

    SetSessions(Sessions() + 1);
    if (IsDue()) After(*this, kAutoShowDelay, [this] { ShowPopup(); });
    // Raised after IsDue has run, so the first start in a run still sees 0 and cannot ask on the
    // session count.
    ++CurrentSessionViews;
}

bool RateUsPopup::IsDue() const {
    if (!DidRate() && Wins() >= WinsToAutoShow) return true;
    // The test for more than 0 guards the modulo and lets 0 switch this route off. With a setting
    // of 3, a third visit is due unless it is the first start of the run.
    return SessionsToAutoShow > 0 && Sessions() % SessionsToAutoShow == 0 && CurrentSessionViews != 0;
}

void RateUsPopup::SelectStars(int count) {
    selectedStars = count;
    for (int i = 0; i < Stars.size(); ++i) SetActive(Stars[i], i < count);
}

void RateUsPopup::Submit() {
    const bool isPleased = selectedStars >= MinimumStarsToSubmit;
    if (isPleased) Common::Util::OpenStoreHelper::OpenWebPage(AndroidBundleId);
    // Too few stars store false, so a later win can bring the question up again.
    SetDidRate(isPleased);
    ResetAndHide();
}

void RateUsPopup::ResetAndHide() {
    SetSessions(0);
    SetWins(0);
    Dismiss();
}

}  // namespace Ovyn
