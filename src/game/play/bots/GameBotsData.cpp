/*
 * Draws random bots from a roster asset that is loaded on first use and shared from then on.
 * GetRandom pairs a car with a name, each drawn through DrawUnused against its own set of used
 * indices. Those sets live in the roster, so successive calls continue the same round.
 */
#include "game/play/bots/GameBotsData.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Ovyn {
namespace {

using CarCustomization::CarCustomData;

/// `count` must be above zero.
int DrawUnused(std::set<int>& used, int count) {
    int index = Random::Range(0, count);
    while (!used.insert(index).second) index = Random::Range(0, count);
    // Emptied as soon as it is full, so that the loop above has a free index to find at the next
    // call. With 3 entries the third draw ends the round, and the fourth may repeat it.
    if (std::ssize(used) >= count) used.clear();
    return index;
}

}  // namespace

void GameBotsData::Describe(Description<GameBotsData>& type) {
    OVYN_FIELDS(type, Names, CarsCustomData);
}

std::shared_ptr<GameBotsData> GameBotsData::Instance() {
    // A failed load is not remembered, so the next call tries again.
    if (!instance) instance = Assets::TryLoad<GameBotsData>("Game-Bots");
    if (!instance) Log::Error("[Ovyn] FETAL ERROR: GameBotsData NOT Found !!!");
    return instance;
}

std::optional<Bot> GameBotsData::GetRandom() {
    const auto roster = Instance();
    if (!roster || roster->Names.empty()) return {};
    // The car comes first: if it has no record, no name is used up.
    const BotCar car = roster->GetRandomCarData();
    if (!car.Data) return {};
    return Bot{roster->GetRandomName(), car.CarId, car.Data};
}

std::string GameBotsData::GetRandomName() {
    return Names.empty() ? "" : Names[DrawUnused(usedRandomNames, std::ssize(Names))].NickName;
}

GameBotsData::BotCar GameBotsData::GetRandomCarData() {
    if (CarsCustomData.empty()) return {};
    return GetCustomData(DrawUnused(usedRandomCars, std::ssize(CarsCustomData)));
}

GameBotsData::BotCar GameBotsData::GetCustomData(int index) const {
    if (index < 0 || index >= std::ssize(CarsCustomData)) {
        Log::Error("[GameBotsData]::GetCustomData(int index) Index out of range");
        return {};
    }
    const CarEntry& entry = CarsCustomData[index];
    // A copy, so that changes to one bot's car leave the roster as it was.
    return {entry.CarUnifiedId, CarCustomData::Copy(entry.Data)};
}

std::shared_ptr<CarCustomData> GameBotsData::GetCustomData(std::string_view carId) const {
    const auto entry = std::ranges::find(CarsCustomData, carId, &CarEntry::CarUnifiedId);
    return entry == CarsCustomData.end() ? std::make_shared<CarCustomData>() : CarCustomData::Copy(entry->Data);
}

}  // namespace Ovyn
