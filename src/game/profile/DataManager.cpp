#include "game/profile/DataManager.h"

#include <climits>

#include "engine/core/Random.h"
#include "engine/core/Records.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Preferences.h"
#include "game/common/storage/Encryption.h"
#include "game/common/web/LocationInfo.h"
#include "game/profile/GameCars.h"

namespace Ovyn {
namespace {

constexpr std::string_view kPreference = "PDP";
constexpr std::string_view kUnreadablePreference = "PDP-Unreadable";
constexpr PlayerCurrency kFirstRunCurrency{.Gold = 6000, .Video = 1};
constexpr int kShortestName = 3;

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

/// Absent members read as defaults, so a document of another kind would pass for a player who owns nothing.
PlayerData ReadProfile(const Json& document) {
    const Json members = ToJson(PlayerData());
    const auto isKnown = [&members](const auto& entry) { return members.Has(entry.first); };
    if (std::ranges::none_of(document.Entries(), isKnown)) throw std::runtime_error("Not a profile.");
    return FromJson<PlayerData>(document);
}

std::optional<PlayerData> StoredProfile() {
    if (!Preferences::Has(kPreference)) return std::nullopt;
    const std::string stored = Preferences::GetString(kPreference);
    try {
        return ReadProfile(Json::Parse(Encryption::Decrypt(stored)));
    } catch (const std::exception&) {
        // The parser's message would quote deciphered text.
        Log::Error("[DataManager]: The stored profile cannot be read; it is kept as \"{}\".", kUnreadablePreference);
        Preferences::SetString(kUnreadablePreference, stored);
        return std::nullopt;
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
    data = StoredProfile();
    if (!data) {
        data = FirstRunProfile();
    } else if (Repair(*data)) {
        SaveData();
    }
    CheckForPlayerLocation();
}

void DataManager::SaveData() {
    Preferences::SetString(kPreference, Encryption::Encrypt(ToJson(Data()).Dump()));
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
    balance = static_cast<int>(sum);
    SaveData();
    OnCurrencyChange.Raise();
    return true;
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
