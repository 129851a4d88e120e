#pragma once

#include <optional>

#include "game/common/Singleton.h"
#include "game/profile/PlayerData.h"

namespace Ovyn {

/// Owns the player's profile. Whoever changes it saves it straight away.
class DataManager : public Common::Singleton<DataManager> {
public:
    static inline Event<> OnCurrencyChange;

    /// Loaded on first use.
    static PlayerData& Data();
    /// Replaces the profile by the stored one, without what was lent for a run; or by a new player's.
    /// A stored text that cannot be read is logged and kept under "PDP-Unreadable".
    static void LoadData();
    static void SaveData();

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

    /// Adds a signed amount, saves and announces it. False, changing nothing, when the balance cannot take it.
    static bool UpdateGold(int change) { return UpdateBalance(Data().Currency.Gold, change); }
    static bool UpdateVideo(int change) { return UpdateBalance(Data().Currency.Video, change); }

    /// Looks the country up unless the profile has one.
    static Task<> CheckForPlayerLocation();

    static void Describe(Description<DataManager>& type);

private:
    static bool UpdateBalance(int& balance, int change);

    void OnCreate() override;

    static inline std::optional<PlayerData> data;
};

}  // namespace Ovyn
