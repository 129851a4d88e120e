#pragma once

#include <map>
#include <optional>

#include "engine/platform/Preferences.h"
#include "game/common/Singleton.h"
#include "game/profile/PlayerData.h"

namespace Ovyn {

/// Owns the player's profile. Whoever changes it saves it straight away.
///
/// Nothing the player had is lost to a store that fails. A save that fails keeps the profile in memory, is tried
/// again every few seconds until it is stored, and tells the player, once in a run, that progress cannot be saved. A
/// stored text that cannot be read is kept, under its own key, before anything else is stored, and the player is told.
class DataManager : public Common::Singleton<DataManager> {
public:
    static inline Event<> OnCurrencyChange;

    /// Loaded on first use.
    static PlayerData& Data();
    /// Replaces the profile by the stored one, without what was lent for a run; or by a new player's. A member that
    /// cannot be read is left at its default, alone. A stored text that cannot be read, or not whole, is logged and
    /// kept under "PDP-Unreadable", or "PDP-Unreadable-2" and on, up to kKeptTexts of them; when none is free, this
    /// run saves nothing over it. While a save is still to be retried, the profile in memory is kept as it is.
    static void LoadData();
    /// Stores the whole profile in one write, and answers whether it is stored. When it is not, the profile stays as
    /// it is in memory, the retry stores it later, and the player has been told.
    static bool SaveData();
    /// A save failed and is still to be retried.
    static bool HasUnsavedChanges() { return hasUnsavedChanges; }

    /// The first owned car with that id; none otherwise.
    static std::shared_ptr<PlayerCar> FindCar(std::string_view carId);
    static bool OwnsACar(std::string_view carId) { return FindCar(carId) != nullptr; }
    /// Also gives that car and its index, or none and -1.
    static bool OwnsACar(std::string_view carId, std::shared_ptr<PlayerCar>& car, int& index);

    // These two leave the saving to their caller.
    static void AddCar(const std::string& carId, bool isTemp);
    static void RemoveCar(std::string_view carId);

    /// Nothing is left to do: the decal editor changes the car's record in place.
    static void SetCarDecals(std::string_view /*carId*/, const CarCustomization::CarCustomData& /*record*/) {}

    /// Adds a signed amount, saves and announces it. False, changing nothing, when the balance cannot take it. Also
    /// false when the save fails: a spending is then undone, and a gain kept in memory for the retry.
    static bool UpdateGold(int change) { return UpdateBalance(Data().Currency.Gold, change); }
    static bool UpdateVideo(int change) { return UpdateBalance(Data().Currency.Video, change); }
    /// A gain of gold, as UpdateGold, saved in the same write as the preferences that count it: the store never
    /// holds the one without the other. When that write fails, the retry writes them together later.
    static bool UpdateGoldWith(int change, const std::map<std::string, Preferences::Value>& counts);

    /// Looks the country up unless the profile has one.
    static Task<> CheckForPlayerLocation();

    static void Describe(Description<DataManager>& type);

    static constexpr int kKeptTexts = 8;

private:
    static bool UpdateBalance(int& balance, int change);
    /// With `isPartial` set when a member had to be left out.
    static std::optional<PlayerData> StoredProfile(bool& isPartial);
    static bool Store();
    static Task<> RetrySaving();

    void OnCreate() override;

    static inline std::optional<PlayerData> data;
    static inline bool hasUnsavedChanges = false;
    /// The stored text could not be kept aside, so nothing may be saved over it.
    static inline bool keepsStoredText = false;
    static inline bool isRetrying = false;
    /// Preferences that go with the profile in its next write.
    static inline std::map<std::string, Preferences::Value> alongside;
};

}  // namespace Ovyn
