#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/common/Singleton.h"
#include "game/profile/PlayerData.h"

namespace Ovyn {

class Template;

namespace CarCustomization {
class CarCustomization;
}

/// Creates the player's car, in the garage and for play. Whatever goes wrong is logged and gives no car.
/// A record that is none stands for the car's default one; any other is applied, and later edited, in place.
class CarSpawner : public Common::Singleton<CarSpawner> {
public:
    using Car = CarCustomization::CarCustomization;
    using Record = std::shared_ptr<CarCustomization::CarCustomData>;

    /// A copy of the owned car that the browser selected: the one that play starts with.
    static inline std::shared_ptr<PlayerCar> SelectedCar;

    /// While a local car is being created.
    bool IsLoadingCar = false;
    /// The last car that was created locally, for as long as its scene lasts.
    Ref<Car> CurrentCar;

    /// Creates `SelectedCar` on the active spawn point. With `useCurrentCar`, one of that model is used again.
    Task<> SpawnPlayerCar(bool networked, bool useCurrentCar);

    /// Creates a local car and makes it `CurrentCar`.
    Task<bool> CreatePlayerCar(std::string carUid, Ref<SceneObject> spawnPoint, Ref<SceneObject> initializationPoint,
                               Record carCustomData, bool destroyCurrent);

    /// Puts the car together at `initializationPoint` (or the spawn point), then moves it to the spawn point.
    Task<Ref<Car>> CreateCar(std::string carUid, Ref<SceneObject> spawnPoint, Ref<SceneObject> initializationPoint,
                             Record carCustomData);

    /// Creates the car for everybody in the room. It completes before the record has been applied, which clears
    /// `IsLoadingCar`.
    Task<> CreateNetworkedCar(std::string carUid, Record carCustomData, Ref<SceneObject> spawnPoint);

    static void Describe(Description<CarSpawner>& type);

private:
    Task<std::shared_ptr<Template>> LoadTemplate(std::string carUid);

    std::map<std::string, std::shared_ptr<Template>> cachedCars;
};

}  // namespace Ovyn
