/*
 * Lets the player edit their name and stores it, masked, in the profile. Without a save button,
 * each edit that is long enough restarts a delayed save; with one, a click leads to a confirmation
 * and the change uses up a free change or gold. Both ways take the name into memory through
 * AdoptTypedName, and differ in whether StoreTypedName or the payment goes with it. A delayed save
 * still waiting is brought forward when the game pauses, loses focus or quits, or the screen is
 * disabled.
 */
#include "game/screens/settings/UserNameSettingsController.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/common/outreach/AnalyticsMan.h"
#include "game/common/text/ProfanityFilter.h"
#include "game/common/text/StringExtension.h"
#include "game/common/text/Translation.h"
#include "game/online/cloud/CloudAuthClient.h"
#include "game/profile/DataManager.h"
#include "game/screens/store/Payment.h"
#include "game/widgets/PopUps.h"

namespace Ovyn {
namespace {

// The price is also written out in the question texts below, so they have to change together with
// it.
constexpr int kChangePrice = 3000;
constexpr int kShortestName = 3;      // a shorter one is replaced when the profile is next loaded
constexpr float kAutoSaveDelay = 10;  // s

const LocalizedString kTitle{"تغيير اسم اللاعب؟", "Change player name?"};
const LocalizedString kFreeChange{
    "يمكنك تغيير اسم اللاعب الخاص بك مجاناً للمرة الأولى فقط. التغييرات اللاحقة ستكون مقابل 3000 ذهب.",
    "Your player name can be changed for free only once. Next change will cost 3000 gold."};
const LocalizedString kPaidChange{"تغيير اسم اللاعب الخاص بك مقابل 3000 ذهب", "Change your player name for 3000 gold"};

/// A typed space is kept as an underscore, which would join a bad word to its neighbour and hide it from the filter.
std::string Masked(std::string name) {
    // The filter sees "Ali_99" as "Ali 99", and the name comes back as "Ali_99". A space already
    // in the name also ends up as an underscore.
    std::ranges::replace(name, '_', ' ');
    name = ProfanityFilter::ReplaceProfanity(name);
    std::ranges::replace(name, ' ', '_');
    return name;
}

void AdoptAccountName() {
    using Cloud::Authentication::CloudAuthClient;
    const Ref<CloudAuthClient> auth = CloudAuthClient::Instance();
    const std::optional<Cloud::User> user = auth ? auth->CurrentUser() : std::nullopt;
    // The display name of a signed-in account comes first, then the suggested name; with neither,
    // the present name stays. InitialUserNameSet is not touched here, so a name may be adopted
    // again the next time the screen is created, until the player stores one.
    if (user && !user->IsAnonymous && !user->DisplayName.empty()) {
        DataManager::Data().UserName = user->DisplayName;
    } else if (std::string suggested; CloudAuthClient::TryGetUserName(suggested)) {
        DataManager::Data().UserName = suggested;
    }
    DataManager::SaveData();
}

void Ask(const LocalizedString& question, VoidCallback onYes) {
    PopUps::ShowTwoBttnsPopup(kTitle.GetValueFixed(), question.GetValue(), std::move(onYes), {},
                              Translation::GetFixed("ok"), Translation::GetFixed("cancel"), false, true);
}

}  // namespace

void UserNameSettingsController::Describe(Description<UserNameSettingsController>& type) {
    OVYN_FIELDS(type, UsernameInput, SaveBttn, NotEnoughPopupAnim, OuterUserNameTxt, OnChange);
    OVYN_STATE(type, autoSave);
}

// The automatic save. A confirmed change is stored at once instead: it is paid for, and its screen may be closing.
Routine UserNameSettingsController::DelayedSave(float delay) {
    if (delay > 0) co_await Seconds(delay);
    // Cleared before storing, because StoreTypedName invokes OnChange. If a listener closes the
    // screen, StorePendingName then finds nothing left to do.
    isSavePending = false;
    StoreTypedName();
}

void UserNameSettingsController::OnCreate() {
    if (!DataManager::Data().InitialUserNameSet) AdoptAccountName();
    ShowStoredName();
    // Filled in before OnValueChanged is subscribed, so showing the stored name does not start a
    // save.
    UsernameInput->SetText(Masked(DataManager::Data().UserName));
    UsernameInput->OnValidateInput = [](const std::string&, int, char32_t typed) {
        return typed == U' ' ? U'_' : typed;
    };
    UsernameInput->OnValueChanged.Subscribe(*this, &UserNameSettingsController::OnTextChanged);

    autoSave = !SaveBttn;
    if (autoSave) return;
    SaveBttn->SetInteractable(false);
    SaveBttn->OnClick.Subscribe(*this, &UserNameSettingsController::AskToSave);
}

void UserNameSettingsController::OnTextChanged(const std::string& text) {
    // A text that is too short leaves a running timer and the button as they were. The length is
    // tested again before anything is stored.
    if (!IsTypedNameLongEnough()) return;
    ShowStoredName();
    if (autoSave) {
        // Stopping the earlier wait makes the delay count from the last edit: after edits at 0 s
        // and 6 s, the name is stored at 16 s.
        StopRoutines(*this);
        isSavePending = true;
        DelayedSave(kAutoSaveDelay);
    } else {
        SaveBttn->SetInteractable(text != DataManager::Data().UserName);
    }
}

void UserNameSettingsController::AskToSave() {
    if (!IsTypedNameLongEnough()) return;
    if (DataManager::Data().UserNameChangedAllowed >= 1) {
        Ask(kFreeChange, TiedTo(*this, [this] { ChangeForFree(); }));
    } else if (DataManager::Data().Currency.Gold < kChangePrice) {
        RefuseForLackOfGold();
    } else {
        Ask(kPaidChange, TiedTo(*this, [this] { ChangeForGold(); }));
    }
}

// Each change is saved in one write with what it cost: the free change or the gold.
void UserNameSettingsController::ChangeForFree() {
    // Checked before the counter goes down. StoreTypedName would also refuse a short name, but by
    // then the free change would be used up.
    if (!IsTypedNameLongEnough()) return;
    --DataManager::Data().UserNameChangedAllowed;
    StoreTypedName();
    ConfirmChange("username_changed_free");
}

void UserNameSettingsController::ChangeForGold() {
    if (!IsTypedNameLongEnough()) return;
    // AskToSave looked at the gold before the question was shown; the result of the payment
    // decides here. The name is adopted inside the payment, so only the announcement is left to do
    // afterwards.
    if (!Payment::Pay(&PlayerCurrency::Gold, kChangePrice, [this] { return AdoptTypedName(); })) {
        return RefuseForLackOfGold();
    }
    AnnounceStoredName();
    ConfirmChange("username_changed_coins");
}

void UserNameSettingsController::ConfirmChange(const char* event) {
    // The field now holds the stored name, so there is nothing to save until the next edit.
    SaveBttn->SetInteractable(false);
    OnChange.Invoke();
    AnalyticsMan::LogEvent(event);
}

void UserNameSettingsController::RefuseForLackOfGold() {
    if (NotEnoughPopupAnim) NotEnoughPopupAnim->Show(true);
    AnalyticsMan::LogEvent("username_change_not_enough");
}

void UserNameSettingsController::StoreTypedName() {
    if (!AdoptTypedName()) return;
    DataManager::SaveData();
    AnnounceStoredName();
}

bool UserNameSettingsController::AdoptTypedName() {
    if (!IsTypedNameLongEnough()) return false;
    PlayerData& profile = DataManager::Data();
    profile.UserName = Masked(UsernameInput->Text());
    profile.InitialUserNameSet = true;
    return true;
}

void UserNameSettingsController::AnnounceStoredName() {
    ShowStoredName();
    AnalyticsMan::LogEvent("username_changed");
    OnChange.Invoke();
}

// The system may end a game in the background without a word, so a name that waits to be stored is stored now.
void UserNameSettingsController::StorePendingName() {
    // Pausing, losing focus and being disabled can follow one another. The exchange clears the
    // flag as it reads it, so only the first of them stores the name.
    if (!std::exchange(isSavePending, false)) return;
    // Ends the waiting routine, which would otherwise store the name a second time.
    StopRoutines(*this);
    StoreTypedName();
}

void UserNameSettingsController::ShowStoredName() {
    if (OuterUserNameTxt) OuterUserNameTxt->SetText(StringExtension::FixPlayerText(DataManager::Data().UserName));
}

/// Measured as it would be stored, which is without diacritics.
bool UserNameSettingsController::IsTypedNameLongEnough() const {
    // Counts characters, not bytes: "علي" takes six bytes in UTF-8 but has a length of 3, which is
    // just enough.
    return Utf8::Length(Masked(UsernameInput->Text())) >= kShortestName;
}

}  // namespace Ovyn
