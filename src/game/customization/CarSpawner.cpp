/*
 * Brings a car into the scene, either locally or for everybody in a room, and applies a
 * customization record to it. `SpawnPlayerCar` chooses the way: a networked car, a new record on
 * the car that stands there, or a new local car. The local way runs from `CreatePlayerCar` through
 * `CreateCar` and `LoadTemplate` to `Assemble`, which holds the car still until it is dressed and
 * moved. The networked way sends the record along as JSON and then applies it here as well. The
 * steps are spread over frames, so objects of the scene are held as `Ref` and tested again after a
 * wait.
 */
#include "game/customization/CarSpawner.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"
#include "game/common/editor/EditorMarks.h"
#include "game/common/values/PlayerSpawnPoints.h"
#include "game/customization/CarCustomization.h"
#include "game/online/network/CarInstantiationData.h"
#include "game/online/network/Network.h"
#include "game/profile/GameCars.h"

namespace Ovyn {
namespace {

using Car = CarSpawner::Car;
using Record = CarSpawner::Record;

// A given record is passed on as the same object and not copied, so whatever is applied or edited
// later reaches the caller's record.
Record OrDefault(Record record, const std::string& carUid) {
    return record ? record : CarCustomization::CarCustomData::GetDefaultData(carUid);
}

bool CanPlace(const SceneObject* spawnPoint, const std::string& carUid) {
    if (!spawnPoint) Log::Error("[GarageCarSpawner] There is no spawn point for the car {}", carUid);
    return spawnPoint != nullptr;
}

Car* CustomizationOf(const SceneObject& object) {
    Car* car = object.Get<Car>();
    if (!car) Log::Error("[GarageCarSpawner] The car {} has no CarCustomization", object.Name);
    return car;
}

// Lists just the colliders that are enabled now, so that releasing the car does not switch on one
// that its template keeps off.
std::vector<Ref<Collider>> EnabledColliders(const Car& car) {
    std::vector<Ref<Collider>> colliders;
    for (Collider* collider : car.Node().GetAllInChildren<Collider>()) {
        if (collider->IsEnabled()) colliders.push_back(collider);
    }
    return colliders;
}

void Hold(const Car& car, const std::vector<Ref<Collider>>& colliders, bool isHeld) {
    // A car without a body is held by its colliders alone. Releasing sets `IsKinematic` to false,
    // whatever it was before.
    if (RigidBody* body = car.Node().Get<RigidBody>()) body->IsKinematic = isHeld;
    for (Collider* collider : colliders) {
        // The list is kept over several frames, and a collider may have been destroyed since.
        if (collider) collider->SetEnabled(!isHeld);
    }
}

/// Ends with the car. Meanwhile it neither falls nor collides: it may stand on the very spot of the player's character.
Task<> Assemble(Car& car, Record record, Vec3 position, Quat rotation) {
    // The list has to be made before `Hold` disables the colliders, or it would be empty.
    const std::vector<Ref<Collider>> colliders = EnabledColliders(car);
    Hold(car, colliders, true);
    co_await EndOfFrame();
    co_await car.ApplySaveDataAsync(std::move(record));
    co_await EndOfFrame();
    co_await EndOfFrame();
    // The car moves only after its record has been applied at the first place and two more frames
    // have ended. It gets its physics back one frame after the move, so it is already at its final
    // pose when it can fall or collide.
    car.Node().SetPose(position, rotation);
    co_await EndOfFrame();
    Hold(car, colliders, false);
}

}  // namespace

void CarSpawner::Describe(Description<CarSpawner>& type) {
    type.Mark(EditorTools::ClassHeaderAttribute{"CAR SPAWNER"});
    type.State("IsLoadingCar", &CarSpawner::IsLoadingCar).Mark(EditorTools::ReadOnlyAttribute());
    OVYN_STATE(type, CurrentCar, SelectedCar);
}

Task<> CarSpawner::SpawnPlayerCar(bool networked, bool useCurrentCar) {
    // Both statics are copied before the first wait, so a new selection made during the loading
    // cannot mix two cars.
    const std::shared_ptr<PlayerCar> selected = SelectedCar;
    const Common::SpawnPoint point = Common::PlayerSpawnPoints::ActiveSpawnPoint;
    if (!selected) {
        Log::Error("CarSpawner::SpawnPlayerCar() : Current car is missing or null!");
    } else if (networked) {
        // A networked car is always a new one: `useCurrentCar` plays no part here.
        co_await CreateNetworkedCar(selected->CarId, selected->CustomData, point.CarPoint);
    } else if (useCurrentCar && CurrentCar && CurrentCar->CarId == selected->CarId) {
        // The car stays where it stands and only takes the selected record. This needs the same
        // `CarId`, as a record is applied to a model and does not change it.
        co_await CurrentCar->ApplySaveDataAsync(OrDefault(selected->CustomData, selected->CarId));
    } else {
        co_await CreatePlayerCar(selected->CarId, point.CarPoint, point.CharacterPoint, selected->CustomData, true);
    }
}

Task<bool> CarSpawner::CreatePlayerCar(std::string carUid, Ref<SceneObject> spawnPoint,
                                       Ref<SceneObject> initializationPoint, Record carCustomData,
                                       bool destroyCurrent) {
    // The parameters of these tasks are values and not references, because the caller's own may be
    // gone by the time a wait ends.
    IsLoadingCar = true;
    // The old car goes before the new one is loaded, so for a while there is none.
    if (destroyCurrent && CurrentCar) CurrentCar->Node().Destroy();
    const Ref<Car> car = co_await CreateCar(carUid, spawnPoint, initializationPoint, carCustomData);
    IsLoadingCar = false;
    // A failed creation does not assign `CurrentCar`.
    if (car) CurrentCar = car;
    co_return static_cast<bool>(car);
}

Task<Ref<Car>> CarSpawner::CreateCar(std::string carUid, Ref<SceneObject> spawnPoint,
                                     Ref<SceneObject> initializationPoint, Record carCustomData) {
    if (!CanPlace(spawnPoint, carUid)) co_return nullptr;
    const std::shared_ptr<Template> model = co_await LoadTemplate(carUid);
    if (!model || !spawnPoint) co_return nullptr;  // the scene may have gone meanwhile

    // Without an initialization point the car is put together on the spawn point itself.
    const SceneObject& bay = initializationPoint ? *initializationPoint : *spawnPoint;
    SceneObject& object = Instantiate(*model, {.Position = bay.Position(), .Rotation = bay.Rotation()});
    const Ref<Car> car = CustomizationOf(object);
    if (car) {
        // The target pose is read here and passed by value, so `Assemble` does not depend on the
        // spawn point lasting.
        co_await Assemble(*car, OrDefault(carCustomData, carUid), spawnPoint->Position(), spawnPoint->Rotation());
    } else {
        // An object without the component cannot be customized, so it is removed and not left
        // standing in the scene.
        object.Destroy();
    }
    co_return car;
}

Task<std::shared_ptr<Template>> CarSpawner::LoadTemplate(std::string carUid) {
    // A template is kept under its uid once it has loaded, so later cars of that model skip the
    // loading. A failure is not kept, and the next call tries again.
    if (cachedCars.contains(carUid)) co_return cachedCars.at(carUid);
    const CarInfo* info = GameCars::GetCar(carUid);
    if (!info) {
        Log::Error("[GarageCarSpawner] No such car, uid: {}", carUid);
        co_return nullptr;
    }
    const std::shared_ptr<Template> model = co_await Assets::LoadAsync<Template>(info->Path);
    if (model) {
        cachedCars[carUid] = model;
    } else {
        Log::Error("[GarageCarSpawner] The car cannot be loaded, path: {}", info->Path);
    }
    co_return model;
}

Task<> CarSpawner::CreateNetworkedCar(std::string carUid, Record carCustomData, Ref<SceneObject> spawnPoint) {
    const CarInfo* info = GameCars::GetCar(carUid);
    if (!info) {
        Log::Error("[GarageCarSpawner] No such car, uid{}", carUid);
        IsLoadingCar = false;
        co_return;
    }
    if (!CanPlace(spawnPoint, carUid)) co_return;

    const Record record = OrDefault(carCustomData, carUid);
    // The JSON is a snapshot: edits made to the record after this line are not in it.
    const CarInstantiationData data{ToJson(*record).Dump(), false, Network::LocalPlayer()->NickName};
    const SceneObject* object =
        Network::Instantiate(info->Path, spawnPoint->Position(), spawnPoint->Rotation(), data.ToValues());
    const Ref<Car> car = object ? CustomizationOf(*object) : nullptr;
    co_await EndOfFrame();
    // The car may have gone during the frame, or may never have been created.
    if (!car) co_return;
    // The first callback writes a field of this spawner, so it is tied to the spawner's life.
    car->ApplySaveData(record, TiedTo(*this, [this] { IsLoadingCar = false; }),
                       [] { Log::Error("[CarSpawner]::CreateNetworkedCar() : Failed to apply car save data..."); });
}

}  // namespace Ovyn
