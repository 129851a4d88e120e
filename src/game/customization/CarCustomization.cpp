/*
 * Applies a customization record to a car's wheels, paint, decals, glass texts and plates, and
 * saves it to the profile. Creation gathers the wheels into two axles and gives the car its own
 * paint and window materials. Each way of applying a record then goes through Apply, which waits a
 * frame and runs the steps of ApplyRecord. The record in CarCustomData is shared state: repairs
 * and setters write to it, and SaveAll copies it out.
 */
#include "game/customization/CarCustomization.h"

#include <map>

#include "engine/core/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "game/common/editor/EditorMarks.h"
#include "game/common/values/ColorExtensions.h"
#include "game/customization/CarSpawner.h"
#include "game/customization/applier/RecordRepair.h"
#include "game/customization/decals/DecalsRuntime.h"
#include "game/profile/CustomizationCatalogues.h"
#include "game/profile/DataManager.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "game/vehicle/wheels/TolvexCarControllerWheelCollider.h"

namespace Ovyn::CarCustomization {

void CarCustomization::Describe(Description<CarCustomization>& type) {
    OVYN_FIELDS(type, CarId, AutoApplyDefaultData, LockCustomizationData, DecalsManager, GlassWritingScript,
                FrontLicensePlate, RearLicensePlate, FrontLicenseScale, RearLicenseScale, FrontLicenseScaleWide,
                RearLicenseScaleWide, CarController);
    OVYN_STATE(type, BodyPaints, WindowGlassMat, CarCustomData);
    type.Method("SaveAll", &CarCustomization::SaveAll).Mark(EditorTools::ButtonAttribute{"Save All"});
}

void CarCustomization::Initialize() {
    if (!CarController) CarController = Node().Get<TolvexCarControllerV>();
    // Without a controller the set-up ends here: the axles stay empty, no materials are collected
    // and no default record is applied.
    if (!CarController) return Log::Error("Missing car controller script!");

    const TolvexCarControllerV& car = *CarController;
    front.AddWheel(car.FrontLeftWheelCollider, car.FrontLeftWheelTransform);
    front.AddWheel(car.FrontRightWheelCollider, car.FrontRightWheelTransform);
    rear.AddWheel(car.RearLeftWheelCollider, car.RearLeftWheelTransform);
    rear.AddWheel(car.RearRightWheelCollider, car.RearRightWheelTransform);
    // A wheel needs both its collider and its transform, so the shorter list decides: 4 colliders
    // and 3 transforms add 3 wheels.
    for (std::size_t i = 0; i < std::min(car.ExtraRearWheelsCollider.size(), car.ExtraRearWheelsTransform.size());
         ++i) {
        rear.AddWheel(car.ExtraRearWheelsCollider[i], car.ExtraRearWheelsTransform[i]);
    }
    const auto own = Record::GetDefaultData(CarId);
    // Entry 0 is the front axle and entry 1 the rear, matching the numbers the axles are built
    // with. The widths come from the car's default record, not from the one being applied.
    if (own->WheelCustoms.size() >= 2) {
        front.SetFlushWidth(own->WheelCustoms[0]->TireWidth);
        rear.SetFlushWidth(own->WheelCustoms[1]->TireWidth);
    }
    CollectMaterials();
    if (AutoApplyDefaultData) ApplyDefaultData();
}

// Fills BodyPaints in the order the renderers and their slots are visited. It appends, so it is
// meant to run once per car.
void CarCustomization::CollectMaterials() {
    for (MeshRenderer* renderer : Node().GetAllInChildren<MeshRenderer>()) {
        for (int slot = 0; slot < std::ssize(renderer->Materials); ++slot) {
            const std::string name = renderer->Materials[slot] ? renderer->Materials[slot]->Name : "";
            // "Paint" is tested first, so a name with both words counts as paint. An empty slot
            // has an empty name and matches neither.
            if (name.find("Paint") != name.npos) {
                BodyPaints.push_back(renderer->OwnMaterial(slot));
                if (DecalsManager) DecalsManager->AffectedMeshFilters.push_back(renderer);
            } else if (name.find("Window") != name.npos) {
                // With several window materials, the last one found is the one kept.
                WindowGlassMat = renderer->OwnMaterial(slot);
            }
        }
    }
}

void CarCustomization::ApplySaveData(std::shared_ptr<Record> data, VoidCallback onComplete, VoidCallback onFailed) {
    CarCustomData = std::move(data);
    Apply(std::move(onComplete), std::move(onFailed));
}

// Applies the record already held once more; with none held, onFailed is called.
void CarCustomization::ApplySaveData(VoidCallback onComplete, VoidCallback onFailed) {
    Apply(std::move(onComplete), std::move(onFailed));
}

void CarCustomization::ApplyDefaultData() {
    ApplySaveData(Record::GetDefaultData(CarId));
}

// The record is replaced at the call itself, not when the task is awaited. No callbacks are
// passed, so the caller learns of a failure only from the log.
Task<> CarCustomization::ApplySaveDataAsync(std::shared_ptr<Record> data) {
    CarCustomData = std::move(data);
    return Apply({}, {});
}

Task<> CarCustomization::Apply(VoidCallback onComplete, VoidCallback onFailed) {
    if (!CarCustomData) {
        Log::Error("[CarCustomization]: Car custom data object was not initialized.");
        if (onFailed) onFailed();
        co_return;
    }
    co_await NextFrame();  // by then the wheels have started
    bool isWhole = false;
    try {
        // The record is looked up after the wait. If A and then B are set within one frame, both
        // runs apply B; if the record was cleared meanwhile, Applied throws and the run counts as
        // failed.
        isWhole = ApplyRecord(Applied());
    } catch (const std::exception& error) {
        LogFailure(error);
    }
    // Exactly one outcome is reported, and outside the try block, so that an exception from a
    // callback is not logged as a failure of the record.
    const VoidCallback& outcome = isWhole ? onComplete : onFailed;
    if (outcome) outcome();
}

// The order is fixed: later steps use the wheels and materials that earlier ones make. Each part is applied on its
// own, so that one that fails, which is logged, leaves the others applied.
bool CarCustomization::ApplyRecord(Record& record) {
    const std::function<void()> steps[] = {
        [&] {
            if (!CarController) throw std::runtime_error("The car has no controller.");
            // Repairs change the record in place and come first, so that the later steps read the
            // repaired values.
            RepairNumbers(record);
            RepairEntries(record, *Record::GetDefaultData(CarId),
                          static_cast<int>(CustomizationSettings::Instance()->RimPaths.size()));
        },
        [&] { ApplyPaint(record); },
        [&] { ApplyWheels(record); },
        [&] { UpdateDecals(); },
        [&] { ApplyGlassWriting(record); },
        [&] { SetLicensePlateValue(record.LicensePlateValue); },
    };
    bool isWhole = true;
    for (const std::function<void()>& step : steps) {
        try {
            step();
        } catch (const std::exception& error) {
            LogFailure(error);
            // A missing controller ends the run at the first step. After any other failure the
            // loop goes on: if the wheels throw, the paint stays and decals, glass and plate are
            // still tried, but the result is false.
            if (!CarController) return false;
            isWhole = false;
        }
    }
    return isWhole;
}

void CarCustomization::ApplyWheels(Record& record) {
    front.ApplyShape(record);
    rear.ApplyShape(record);
    // The wheels are rebuilt once both axles have their shape, and before the looks, which belong
    // on the new wheels.
    RegenerateAllWheels();
    front.ApplyLooks(record);
    rear.ApplyLooks(record);
    // A smoke colour that cannot be read as hex leaves the current one in place.
    if (Color color; ColorExtensions::HexToColor(record.WheelsSmokeColor, color)) SetWheelsSmokeColor(color);
}

void CarCustomization::LogFailure(const std::exception& error) const {
    Log::Error("Exception thrown while applying car save data. Exception {} ({})", error.what(), LogName());
}

// Gives write access although it is const, because the record is a shared object and not part of
// the car. The reference is good only while that record is held.
CarCustomization::Record& CarCustomization::Applied() const {
    if (!CarCustomData) throw std::runtime_error("The car holds no record.");
    return *CarCustomData;
}

void CarCustomization::SaveAll() {
    const std::shared_ptr<PlayerCar> owned = DataManager::FindCar(CarId);
    if (!owned || !CarCustomData) return;
    // The profile gets its own copy, so edits made after saving do not reach it until the next
    // SaveAll.
    owned->CustomData = Record::Copy(*CarCustomData);
    DataManager::SaveData();
    std::shared_ptr<PlayerCar>& selected = CarSpawner::SelectedCar;
    // The selected car is renewed after the owned one has the new record, as a separate copy. The
    // selection is left alone if it is another car.
    if (selected && selected->CarId == CarId) selected = PlayerCar::Copy(*owned);
}

std::shared_ptr<Asset> CarCustomization::CachedAsset(const TypeInfo& type, const std::string& assetPath) {
    static std::map<std::string, std::shared_ptr<Asset>> _cachedResources;
    // The path alone is the key, so the type counts only at the first load. Asking later for the
    // same path as an unrelated type finds the first asset, and the cast in LoadAsset then gives
    // null.
    const auto [entry, isNew] = _cachedResources.try_emplace(assetPath);
    if (isNew) entry->second = Assets::LoadAs(type, assetPath, false);
    return entry->second;
}

void CarCustomization::RegenerateAllWheels() {
    front.Regenerate();
    rear.Regenerate();
}

void CarCustomization::SetWheelsSmokeColor(const Color& color) {
    // A nearly equal colour changes neither the record nor the wheels. The comparison starts from
    // kClear, before any colour has been set.
    if (AreNearlyEqual(color, wheelsSmokeColor)) return;
    wheelsSmokeColor = color;
    Applied().WheelsSmokeColor = ColorExtensions::ToHex(color);
    RefreshWheelsSmokeColor();
}

// Every wheel of the car smokes alike, a spare one too.
void CarCustomization::RefreshWheelsSmokeColor() {
    if (!CarController) return;
    for (const TolvexCarControllerWheelCollider* wheel : CarController->allWheelColliders()) {
        // Only the first emitter of a wheel takes the colour; a wheel without one is skipped.
        const auto& particles = wheel->allWheelParticles;
        if (!particles.empty() && particles.front()) particles.front()->StartColor = wheelsSmokeColor;
    }
}

}  // namespace Ovyn::CarCustomization
