/*
 * Describes the profile's records for storage and keeps the selected car and badge in step with
 * their lists as lent items come and go. AddCar puts a lent car right behind the selected one, and
 * DropTemporaryCars walks back from the selection to the nearest owned car, so the two rely on the
 * same order.
 */
#include "game/profile/PlayerData.h"

#include "engine/core/Log.h"

namespace Ovyn {

using CarCustomization::CarCustomData;

void PlayerBadge::Describe(Description<PlayerBadge>& type) {
    OVYN_FIELDS(type, Badge, IsTmp);
}

void PlayerCurrency::Describe(Description<PlayerCurrency>& type) {
    OVYN_FIELDS(type, Gold, Video);
}

void PlayerCar::Describe(Description<PlayerCar>& type) {
    OVYN_FIELDS(type, CarId, CustomData, IsTemp);
}

void PlayerData::Describe(Description<PlayerData>& type) {
    OVYN_FIELDS(type, SelectedCarIndex, PlayerCars, Currency, UserName, Country, SelectedPlayerBadge, PlayerBadges,
                UserId, UserNameChangedAllowed, InitialUserNameSet);
    type.Property("SelectedCarId", &PlayerData::SelectedCarId);
}

std::shared_ptr<PlayerCar> PlayerCar::Copy(const PlayerCar& other) {
    return std::make_shared<PlayerCar>(
        PlayerCar{other.CarId, other.CustomData ? CarCustomData::Copy(*other.CustomData) : nullptr});
}

void PlayerCar::AfterRead() {
    // The default look is found by the car's id, so CarId must be read by now.
    if (!CustomData) CustomData = CarCustomData::GetDefaultData(CarId);
}

std::string PlayerData::SelectedCarId() {
    if (SelectedCarIndex < 0 || SelectedCarIndex >= std::ssize(PlayerCars)) {
        Log::Error("PlayerData.SelectedCarIndex was out of bounds!!! resetting to zero.");
        // The repair stays in the profile, though nothing is saved here. An empty list also comes
        // this way, since index 0 is not below its size of 0.
        SelectedCarIndex = 0;
    }
    return PlayerCars.empty() ? "" : PlayerCars[SelectedCarIndex]->CarId;
}

int PlayerData::AddCar(std::shared_ptr<PlayerCar> car) {
    const int count = static_cast<int>(PlayerCars.size());
    // With 4 cars and car 1 selected, a lent car goes to 2 and an owned one to 4. The clamp keeps
    // a stale selection from giving an insert position outside the list.
    const int index = car->IsTemp ? std::clamp(SelectedCarIndex + 1, 0, count) : count;
    PlayerCars.insert(PlayerCars.begin() + index, std::move(car));
    return index;
}

bool PlayerData::DropTemporaryCars() {
    std::shared_ptr<PlayerCar> selected;
    // Done before the erase, while the order still tells which car came before the loan. The car
    // is remembered by pointer because its index may shift.
    for (int i = std::min(SelectedCarIndex, static_cast<int>(PlayerCars.size()) - 1); i >= 0 && !selected; --i) {
        if (!PlayerCars[i]->IsTemp) selected = PlayerCars[i];
    }
    const bool droppedAny = std::erase_if(PlayerCars, [](const auto& car) { return car->IsTemp; }) > 0;

    if (selected) {
        SelectedCarIndex = static_cast<int>(std::ranges::find(PlayerCars, selected) - PlayerCars.begin());
    } else {
        // No owned car stood at or before the selection, so the index is only cut to the shorter
        // list; an empty one gives -1.
        SelectedCarIndex = std::min(SelectedCarIndex, static_cast<int>(PlayerCars.size()) - 1);
    }
    return droppedAny;
}

bool PlayerData::DropTemporaryBadges() {
    // Asked before the erase, which removes the entry that shows the loan.
    const bool selectedWasLent = std::ranges::any_of(
        PlayerBadges, [this](const PlayerBadge& held) { return held.IsTmp && held.Badge == SelectedPlayerBadge; });
    const bool droppedAny = std::erase_if(PlayerBadges, [](const PlayerBadge& held) { return held.IsTmp; }) > 0;
    if (selectedWasLent) SelectedPlayerBadge = PlayerBadges.empty() ? Badges::None : PlayerBadges.front().Badge;
    return droppedAny;
}

}  // namespace Ovyn
