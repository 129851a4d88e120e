#pragma once

#include <set>

#include "game/play/bots/RoomBots.h"
#include "game/profile/CustomizationCatalogues.h"

namespace Ovyn {

/// The names and cars that bots are drawn from: catalogues/Game-Bots.json. Neither repeats until all have been drawn.
class GameBotsData : public Asset {
public:
    using CarEntry = CarCustomization::CarDefaultCustomData::DefaultCustomData;

    struct BotCar {
        std::string CarId;
        std::shared_ptr<CarCustomization::CarCustomData> Data;
    };

    struct BotInfo {
        std::string NickName;

        static void Describe(Description<BotInfo>& type) { OVYN_FIELDS(type, NickName); }
    };

    std::vector<BotInfo> Names;
    std::vector<CarEntry> CarsCustomData;

    static void Describe(Description<GameBotsData>& type);

    /// None, after a logged error, when the catalogue is missing.
    static std::shared_ptr<GameBotsData> Instance();
    static void SetInstance(std::shared_ptr<GameBotsData> roster) { instance = std::move(roster); }
    /// Nothing when the roster is missing or empty.
    static std::optional<Bot> GetRandom();

    /// Empty when there are no names.
    std::string GetRandomName();
    // The records are copies. Where there is no such car, the answer has neither id nor record.
    BotCar GetRandomCarData();
    BotCar GetCustomData(int index) const;
    /// A default record for a car that the roster lacks.
    std::shared_ptr<CarCustomization::CarCustomData> GetCustomData(std::string_view carId) const;

private:
    static inline std::shared_ptr<GameBotsData> instance;

    std::set<int> usedRandomNames;
    std::set<int> usedRandomCars;
};

}  // namespace Ovyn
