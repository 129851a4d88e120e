#pragma once

#include "game/profile/CarCustomData.h"

// The profile. It is stored as JSON, so its keys and the badges' numbers never change.
namespace Ovyn {

enum class Badges {
    // clang-format off
    None = -1,
    Badge_1, Badge_2, Badge_3, Badge_4, Badge_5, Badge_6, Badge_7, Badge_8, Badge_9, Badge_10, Badge_11, Badge_12,
    // clang-format on
};

struct PlayerBadge {
    Badges Badge = Badges::None;
    /// Lent for this run only.
    bool IsTmp = false;

    static void Describe(Description<PlayerBadge>& type);
};

struct PlayerCurrency {
    int Gold = 0;
    int Video = 0;  ///< Tokens earned by watching ads.

    static void Describe(Description<PlayerCurrency>& type);
};

struct PlayerCar {
    std::string CarId;
    std::shared_ptr<CarCustomization::CarCustomData> CustomData;
    /// Lent for a test drive, until the next start.
    bool IsTemp = false;

    /// With a shallow copy of the record, and not temporary.
    static std::shared_ptr<PlayerCar> Copy(const PlayerCar& other);

    void AfterRead();
    static void Describe(Description<PlayerCar>& type);
};

struct PlayerData {
    int SelectedCarIndex = 0;
    /// In the order they were obtained; no entry is none.
    std::vector<std::shared_ptr<PlayerCar>> PlayerCars;
    PlayerCurrency Currency;
    std::string UserName;
    /// Two letters; empty or "_unknown" until it has been looked up.
    std::string Country;
    Badges SelectedPlayerBadge = Badges::None;
    std::vector<PlayerBadge> PlayerBadges;
    std::string UserId;
    /// Free changes of name that are left.
    int UserNameChangedAllowed = 1;
    bool InitialUserNameSet = false;

    /// Repairs an index out of range to 0, with a logged error. Empty when there are no cars.
    std::string SelectedCarId();

    /// Gives its index. A car bought or given goes last; a lent one right after the selected car, which is how the
    /// stored profile remembers the car to come back to when the loan ends.
    int AddCar(std::shared_ptr<PlayerCar> car);

    /// Each drops what was lent for one run and keeps the selection valid; true when there was anything to drop.
    /// A lent car that was selected hands the selection back to the owned car before it.
    bool DropTemporaryCars();
    bool DropTemporaryBadges();

    void AfterRead() { std::erase(PlayerCars, nullptr); }
    static void Describe(Description<PlayerData>& type);
};

}  // namespace Ovyn
