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
#include "game/widgets/PopUps.h"

namespace Ovyn {
namespace {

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
    std::ranges::replace(name, '_', ' ');
    name = ProfanityFilter::ReplaceProfanity(name);
    std::ranges::replace(name, ' ', '_');
    return name;
}

void AdoptAccountName() {
    using Cloud::Authentication::CloudAuthClient;
    const Ref<CloudAuthClient> auth = CloudAuthClient::Instance();
    const std::optional<Cloud::User> user = auth ? auth->CurrentUser() : std::nullopt;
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

// A confirmed change does not wait for the next frame: it is paid for, and its screen may be closing.
Routine UserNameSettingsController::DelayedSave(float delay) {
    if (delay > 0) co_await Seconds(delay);
    if (IsTypedNameLongEnough()) StoreTypedName();
}

void UserNameSettingsController::OnCreate() {
    if (!DataManager::Data().InitialUserNameSet) AdoptAccountName();
    ShowStoredName();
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
    if (!IsTypedNameLongEnough()) return;
    ShowStoredName();
    if (autoSave) {
        StopRoutines(*this);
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

void UserNameSettingsController::ChangeForFree() {
    --DataManager::Data().UserNameChangedAllowed;
    ConfirmChange("username_changed_free");
}

void UserNameSettingsController::ChangeForGold() {
    if (DataManager::UpdateGold(-kChangePrice)) {
        ConfirmChange("username_changed_coins");
    } else {
        RefuseForLackOfGold();
    }
}

void UserNameSettingsController::ConfirmChange(const char* event) {
    DelayedSave(0);
    SaveBttn->SetInteractable(false);
    OnChange.Invoke();
    AnalyticsMan::LogEvent(event);
}

void UserNameSettingsController::RefuseForLackOfGold() {
    if (NotEnoughPopupAnim) NotEnoughPopupAnim->Show(true);
    AnalyticsMan::LogEvent("username_change_not_enough");
}

void UserNameSettingsController::StoreTypedName() {
    PlayerData& profile = DataManager::Data();
    profile.UserName = Masked(UsernameInput->Text());
    profile.InitialUserNameSet = true;
    DataManager::SaveData();
    ShowStoredName();
    AnalyticsMan::LogEvent("username_changed");
    OnChange.Invoke();
}

void UserNameSettingsController::ShowStoredName() {
    if (OuterUserNameTxt) OuterUserNameTxt->SetText(StringExtension::FixPlayerText(DataManager::Data().UserName));
}

/// Measured as it would be stored, which is without diacritics.
bool UserNameSettingsController::IsTypedNameLongEnough() const {
    return Utf8::Length(Masked(UsernameInput->Text())) >= kShortestName;
}

}  // namespace Ovyn
