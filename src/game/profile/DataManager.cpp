#include "game/profile/DataManager.h"

#include <climits>

#include "engine/core/Random.h"
#include "engine/core/Records.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Group.h"
#include "game/common/storage/Encryption.h"
#include "game/common/text/Translation.h"
#include "game/common/web/LocationInfo.h"
#include "game/profile/GameCars.h"
#include "game/widgets/BlackFade.h"
#include "game/widgets/LoadingScreen.h"
#include "game/widgets/PopUps.h"

namespace Ovyn {
namespace {

constexpr std::string_view kPreference = "PDP";
constexpr std::string_view kUnreadablePreference = "PDP-Unreadable";
constexpr PlayerCurrency kFirstRunCurrency{.Gold = 6000, .Video = 1};
constexpr int kShortestName = 3;
constexpr float kRetrySeconds = 5;  // between tries of a save that failed

bool hasToldCannotSave = false;

/// Neither the loading screen nor a black fade covers the popups.
bool ArePopupsInSight() {
    if (!PopUps::Instance) return false;
    const Ref<LoadingScreen> screen = LoadingScreen::HasInstance() ? LoadingScreen::Instance() : nullptr;
    if (screen && screen->LoadingPanel && screen->LoadingPanel->Node().IsActive()) return false;
    const Ref<Common::BlackFade> fade = Common::BlackFade::Instance();
    return !fade || (!fade->IsBlackOn() && !fade->IsTweening());
}

/// Shows a message once it can be seen, after what the caller shows in reply to the same change.
Task<> Tell(std::string titleKey, std::string messageKey) {
    co_await NextFrame();
    co_await Until(ArePopupsInSight);
    PopUps::ShowSingleBttnPopup(Translation::GetFixed(titleKey), Translation::Get(messageKey), {},
                                Translation::GetFixed("ok"), /*isMessageMultiline=*/true);
}

std::string KeptName(int number) {
    return number == 1 ? std::string(kUnreadablePreference) : fmt::format("{}-{}", kUnreadablePreference, number);
}

/// Keeps a stored text that could not be read, unless it is kept already. False when it could not be kept.
bool KeepAside(const std::string& stored) {
    for (int number = 1; number <= DataManager::kKeptTexts; ++number) {
        const std::string key = KeptName(number);
        if (!Preferences::Has(key)) {
            Log::Error("[DataManager]: The stored profile is kept as \"{}\".", key);
            return Preferences::SetString(key, stored);
        }
        if (Preferences::GetString(key) == stored) return true;
    }
    Log::Error("[DataManager]: {} unreadable profiles are kept already; this run saves none.", DataManager::kKeptTexts);
    return false;
}

int RandomNumber() {
    return Random::Range(22555, INT_MAX);
}

std::string NewUserName() {
    return fmt::format("Player_{}", RandomNumber());
}

std::string NewUserId() {
    return fmt::format("{}_{}", RandomNumber(), Common::UDateTime::NowTimestamp());
}

std::shared_ptr<PlayerCar> NewCar(const std::string& carId, bool isTemp) {
    return std::make_shared<PlayerCar>(
        PlayerCar{carId, CarCustomization::CarCustomData::GetDefaultData(carId), isTemp});
}

PlayerData FirstRunProfile() {
    PlayerData profile{.Currency = kFirstRunCurrency, .UserName = NewUserName(), .UserId = NewUserId()};
    const auto catalogue = GameCars::Instance();
    if (catalogue && !catalogue->CarList.empty()) profile.PlayerCars = {NewCar(catalogue->CarList[0].CarId, false)};
    return profile;
}

/// Takes out of the document the member that a reader's message names by its path ("Currency: Gold: ..."), and any
/// object that it leaves empty. Answers the member's path, or nothing when the message names no member.
std::string LeaveOut(Json& document, std::string_view message) {
    std::vector<std::pair<Json*, std::string>> steps;  // each container on the way, and the key or index below it
    Json* node = &document;
    for (std::string_view rest = message;;) {
        const std::size_t end = rest.find(": ");
        const std::string segment(rest.substr(0, end));
        const std::optional<int> index = ParseInt(segment);
        if (node->IsObject() && node->Has(segment)) {
            steps.emplace_back(node, segment);
            node = &node->At(segment);
        } else if (node->IsArray() && index && *index >= 0 && *index < std::ssize(node->Items())) {
            steps.emplace_back(node, segment);
            node = &node->Items()[*index];
        } else {
            break;
        }
        if (end == rest.npos) break;
        rest.remove_prefix(end + 2);
    }
    std::string path;
    for (const auto& [container, key] : steps) path += (path.empty() ? "" : ".") + key;
    while (!steps.empty()) {
        auto [container, key] = steps.back();
        steps.pop_back();
        if (container->IsObject()) {
            container->Erase(key);
        } else {
            container->Items().erase(container->Items().begin() + *ParseInt(key));
        }
        if (container->Size() > 0 || container->IsArray()) break;
    }
    return path;
}

/// Absent members read as defaults, so a document of another kind would pass for a player who owns nothing. A member
/// that does not read is left out, alone, and named in `leftOut`.
PlayerData ReadProfile(Json document, std::vector<std::string>& leftOut) {
    const Json members = ToJson(PlayerData());
    const auto isKnown = [&members](const auto& entry) { return members.Has(entry.first); };
    while (true) {
        if (!document.IsObject() || std::ranges::none_of(document.Entries(), isKnown)) {
            throw std::runtime_error("Not a profile.");
        }
        try {
            return FromJson<PlayerData>(document);
        } catch (const JsonError& error) {
            std::string member = LeaveOut(document, error.what());
            if (member.empty()) throw;
            leftOut.push_back(std::move(member));
        }
    }
}

/// True when anything had to be changed.
bool Repair(PlayerData& profile) {
    const bool needsName = Utf8::Length(profile.UserName) < kShortestName;
    const bool needsId = profile.UserId.empty();
    if (needsName) profile.UserName = NewUserName();
    if (needsId) profile.UserId = NewUserId();
    const bool hadLentCars = profile.DropTemporaryCars();
    const bool hadLentBadges = profile.DropTemporaryBadges();
    return needsName || needsId || hadLentCars || hadLentBadges;
}

}  // namespace

void DataManager::Describe(Description<DataManager>& type) {
    type.Property("Data", &Data);
    type.Property("HasUnsavedChanges", &HasUnsavedChanges);
    type.Method("SaveData", &SaveData);
    type.Method("UpdateGold", &UpdateGold);
    type.Method("UpdateVideo", &UpdateVideo);
}

void DataManager::OnCreate() {
    Singleton::OnCreate();
    LoadData();
}

PlayerData& DataManager::Data() {
    if (!data) LoadData();
    return *data;  // NOLINT(bugprone-unchecked-optional-access): LoadData always leaves a profile
}

void DataManager::LoadData() {
    // What a failed save kept in memory is newer than the store.
    if (data && hasUnsavedChanges) return;
    bool isPartial = false;
    data = StoredProfile(isPartial);
    if (!data) {
        data = FirstRunProfile();
    } else if (Repair(*data) || isPartial) {
        SaveData();
    }
    CheckForPlayerLocation();
}

std::optional<PlayerData> DataManager::StoredProfile(bool& isPartial) {
    if (!Preferences::Has(kPreference)) return std::nullopt;
    const std::string stored = Preferences::GetString(kPreference);
    std::vector<std::string> leftOut;
    try {
        PlayerData profile = ReadProfile(Json::Parse(Encryption::Decrypt(stored)), leftOut);
        if (leftOut.empty()) return profile;
        // The member's value is not logged: the log must not hold the deciphered profile.
        Log::Error("[DataManager]: The stored profile's {} cannot be read and is left at its default.",
                   Join(leftOut, ", "));
        keepsStoredText = !KeepAside(stored);
        isPartial = true;
        return profile;
    } catch (const std::exception&) {
        // The parser's message would quote deciphered text.
        Log::Error("[DataManager]: The stored profile cannot be read.");
        keepsStoredText = !KeepAside(stored);
        Tell("profile-unreadable-title", "profile-unreadable-msg");
        return std::nullopt;
    }
}

bool DataManager::SaveData() {
    if (Store()) {
        hasUnsavedChanges = false;
        return true;
    }
    hasUnsavedChanges = true;
    if (!std::exchange(hasToldCannotSave, true)) Tell("progress-unsaved-title", "progress-unsaved-msg");
    if (!std::exchange(isRetrying, true)) RetrySaving();
    return false;
}

/// One write of the whole profile, tried twice at once: a store that another program held a moment may take it then.
bool DataManager::Store() {
    if (keepsStoredText) return false;
    std::vector<std::pair<std::string, Preferences::Value>> entries(alongside.begin(), alongside.end());
    entries.emplace_back(kPreference, Encryption::Encrypt(ToJson(Data()).Dump()));
    if (!Preferences::SetAll(entries) && !Preferences::SetAll(entries)) return false;
    alongside.clear();
    return true;
}

Task<> DataManager::RetrySaving() {
    while (hasUnsavedChanges) {
        co_await UnscaledSeconds(kRetrySeconds);
        if (hasUnsavedChanges && Store()) hasUnsavedChanges = false;
    }
    isRetrying = false;
}

std::shared_ptr<PlayerCar> DataManager::FindCar(std::string_view carId) {
    const auto car = std::ranges::find(Data().PlayerCars, carId, &PlayerCar::CarId);
    return car == Data().PlayerCars.end() ? nullptr : *car;
}

bool DataManager::OwnsACar(std::string_view carId, std::shared_ptr<PlayerCar>& car, int& index) {
    const auto& cars = Data().PlayerCars;
    car = FindCar(carId);
    index = car ? static_cast<int>(std::ranges::find(cars, car) - cars.begin()) : -1;
    return car != nullptr;
}

void DataManager::AddCar(const std::string& carId, bool isTemp) {
    if (!carId.empty() && !OwnsACar(carId)) Data().PlayerCars.push_back(NewCar(carId, isTemp));
}

void DataManager::RemoveCar(std::string_view carId) {
    if (!carId.empty()) std::erase(Data().PlayerCars, FindCar(carId));
}

bool DataManager::UpdateBalance(int& balance, int change) {
    const std::int64_t sum = std::int64_t{balance} + change;
    if (sum < 0 || sum > INT_MAX) return false;
    const int before = std::exchange(balance, static_cast<int>(sum));
    const bool isSaved = SaveData();
    if (!isSaved && change < 0) {
        balance = before;
        return false;
    }
    OnCurrencyChange.Raise();
    return isSaved;
}

bool DataManager::UpdateGoldWith(int change, const std::map<std::string, Preferences::Value>& counts) {
    for (const auto& [key, value] : counts) alongside.insert_or_assign(key, value);
    return UpdateGold(change);
}

Task<> DataManager::CheckForPlayerLocation() {
    if (!Data().Country.empty() && Data().Country != "_unknown") co_return;
    try {
        const std::string country = (co_await Social::DataModels::LocationInfo::FetchAsync(true)).CountryCode;
        Data().Country = country;
        SaveData();
    } catch (const std::exception& error) {
        Log::Info("[DataManager]: The country is left for the next start: {}", error.what());
    }
}

}  // namespace Ovyn
