/*
 * Applies the wheel part of a record to the wheels of one axle and carries single edits back into
 * that record. `current` remembers what is applied, and the `Show` methods bring it to the wheels.
 * A whole record is applied as `ApplyShape`, then `Regenerate`, then `ApplyLooks`: the sizes must
 * reach the generators before the wheels are built, and the looks need the shared materials that
 * the last step sets up. A later change of size goes through `Resize`, which rebuilds the wheels
 * at once.
 */
#include "game/customization/applier/Axle.h"

#include "engine/physics/WheelCollider.h"
#include "game/common/values/ColorExtensions.h"
#include "game/customization/CarCustomization.h"
#include "game/customization/wheels/CustomWheelGenerator.h"
#include "game/profile/CustomizationCatalogues.h"
#include "game/vehicle/wheels/TolvexCarControllerWheelCollider.h"

namespace Ovyn::CarCustomization {
namespace {

constexpr int kBrakeAtlasSide = 4;  // cells; the first row is the top one
constexpr int kTireAtlasSide = 5;   // cells; the first row is the bottom one

// Cells are counted from the top row but the offset from the bottom one. Cell 5 is in column 1 of
// the second row, two rows above the bottom, which gives (0.25, 0.5). Cells past 15 stay in the
// bottom row.
Vec2 BrakeAtlasOffset(int cell) {
    const int rowFromBottom = std::max(kBrakeAtlasSide - 1 - cell / kBrakeAtlasSide, 0);
    return Vec2(cell % kBrakeAtlasSide, rowFromBottom) / static_cast<float>(kBrakeAtlasSide);
}

// No flip is needed here, as both count from the bottom: cell 7 is in column 2, row 1, which gives
// (0.4, 0.2).
Vec2 TireAtlasOffset(int cell) {
    return Vec2(cell % kTireAtlasSide, cell / kTireAtlasSide) / static_cast<float>(kTireAtlasSide);
}

int InRangeOrZero(int index, int count, std::string_view what) {
    if (index >= 0 && index < count) return index;
    Log::Error("[CarCustomization]: {} index is out of bounds! Setting it back to 0. ", what);
    return 0;
}

}  // namespace

// The wheel's local position is kept as its origin, so a wheel has to be added before its width is
// changed.
void Axle::AddWheel(TolvexCarControllerWheelCollider* wheel, SceneObject* model) {
    if (!wheel) return;
    wheels.push_back({wheel, model ? model->Get<CustomWheelGenerator>() : nullptr, wheel->Node().LocalPosition()});
}

WheelCustomData& Axle::EntryOf(CarCustomData& record) const {
    if (index >= std::ssize(record.WheelCustoms)) throw std::out_of_range("The record lacks the wheels of an axle.");
    return *record.WheelCustoms[index];
}

void Axle::ApplyShape(CarCustomData& record) {
    SetCamber(record, record.WheelCamber[index]);
    SetWidth(record, record.AxleWidth[index]);
    SetSuspension(record, record.Suspension[index]);

    const WheelCustomData& entry = EntryOf(record);
    // The sizes are written to `current` directly, since the setters would rebuild the wheels for
    // each one. The rim index is not corrected as in `SetRimIndex`: one without a model makes
    // `ShowRim` throw.
    current.RimIndex = entry.SelectedRim;
    ShowRim();
    current.RimSize = entry.RimSize;
    current.TireWidth = entry.TireWidth;
    current.TireProfile = entry.TireProfile;
    ShowSizes();
}

void Axle::Regenerate() {
    for (const Wheel& wheel : wheels) {
        wheel.generator->GenerateWheel();
        // The radius is known only after the wheel has been generated, and the collider has to
        // follow it, or the tyre would float or sink.
        wheel.component->wheelCollider().Radius = wheel.generator->TireRadius;
    }
    ShowTireTexture();
    ShowCamber();
}

void Axle::ApplyLooks(CarCustomData& record) {
    // This comes first because the setters below change a material only if there is one.
    ShareMaterials();
    const WheelCustomData& entry = EntryOf(record);
    if (Color color; ColorExtensions::HexToColor(entry.RimColor, color)) SetRimColor(record, color);
    SetBrakeDisk(record, entry.SelectedBrakeDisk);
    SetTireTexture(record, entry.SelectedTireTexture);
}

void Axle::ShareMaterials() {
    // The materials come from the first wheel, so there has to be one.
    if (wheels.empty()) throw MissingWheelPart("The car has no wheels on an axle.");
    const CustomWheelGenerator& left = *wheels.front().generator;
    TireMaterial = left.Tire->OwnMaterial();
    BrakeDiskMaterial = left.BrakeDiskRenderer().OwnMaterial();
    RimMaterial = left.RimRenderer().OwnMaterial();
    // With one material on all wheels, a single change of colour or offset shows on the whole
    // axle.
    for (const Wheel& wheel : wheels) {
        wheel.generator->SetTireMaterial(TireMaterial);
        wheel.generator->SetBrakeDiskMaterial(BrakeDiskMaterial);
        wheel.generator->SetRimMaterial(RimMaterial);
    }
}

void Axle::SetCamber(CarCustomData& record, float degrees) {
    record.WheelCamber[index] = current.Camber = degrees;
    ShowCamber();
}

void Axle::SetWidth(CarCustomData& record, float metres) {
    if (metres == current.Width) return;
    record.AxleWidth[index] = current.Width = metres;
    for (const Wheel& wheel : wheels) {
        // Counted from the origin and not from the present position, so repeated edits do not add
        // up. With 0.05, a wheel at x = -0.7 goes to -0.75 and one at 0.7 goes to 0.75.
        wheel.component->Node().SetLocalPosition(wheel.origin + kRight * (Sign(wheel.origin.x) * metres));
        wheel.component->WheelAlign();
    }
}

void Axle::SetSuspension(CarCustomData& record, float metres) {
    record.Suspension[index] = current.Suspension = metres;
    for (const Wheel& wheel : wheels) wheel.component->wheelCollider().SuspensionDistance = metres;
}

void Axle::SetRimIndex(CarCustomData& record, int rim) {
    // The index is corrected before it is compared, so an invalid one counts as 0 and does nothing
    // when rim 0 is already on.
    rim = InRangeOrZero(rim, std::ssize(CustomizationSettings::Instance()->RimPaths), "Rim");
    if (rim == current.RimIndex) return;
    EntryOf(record).SelectedRim = current.RimIndex = rim;
    ShowRim();
}

void Axle::SetRimColor(CarCustomData& record, const Color& color) {
    if (AreNearlyEqual(color, current.RimColor)) return;
    current.RimColor = color;
    EntryOf(record).RimColor = ColorExtensions::ToHex(color);
    if (RimMaterial) RimMaterial->Color = color;
}

void Axle::SetBrakeDisk(CarCustomData& record, int cell) {
    if (cell == current.BrakeDisk) return;
    cell = InRangeOrZero(cell, CustomizationSettings::Instance()->BrakeTexturesCount, "Brake disk");
    EntryOf(record).SelectedBrakeDisk = current.BrakeDisk = cell;
    if (BrakeDiskMaterial) BrakeDiskMaterial->Offset = BrakeAtlasOffset(cell);
}

void Axle::SetTireTexture(CarCustomData& record, int cell) {
    cell = InRangeOrZero(cell, CustomizationSettings::Instance()->TireTexturesCount, "Tire texture");
    if (cell == current.TireTexture) return;
    EntryOf(record).SelectedTireTexture = current.TireTexture = cell;
    ShowTireTexture();
}

void Axle::SetRimSize(CarCustomData& record, int inches) {
    Resize(current.RimSize, EntryOf(record).RimSize, inches);
}

void Axle::SetTireWidth(CarCustomData& record, int millimetres) {
    Resize(current.TireWidth, EntryOf(record).TireWidth, millimetres);
}

void Axle::SetTireProfile(CarCustomData& record, int profile) {
    Resize(current.TireProfile, EntryOf(record).TireProfile, profile);
}

// `applied` and `stored` are the same quantity in `current` and in the record. An equal value
// returns early, which saves building the wheels again.
void Axle::Resize(int& applied, int& stored, int value) {
    if (value == applied) return;
    stored = applied = value;
    ShowSizes();
    Regenerate();
}

void Axle::ShowRim() const {
    const auto settings = CustomizationSettings::Instance();
    if (current.RimIndex < 0 || current.RimIndex >= std::ssize(settings->RimPaths)) {
        throw std::out_of_range(fmt::format("There is no rim {}.", current.RimIndex));
    }
    // Loaded once and shared by the wheels of the axle.
    const std::shared_ptr<Template> model = CarCustomization::LoadAsset<Template>(settings->RimPaths[current.RimIndex]);
    for (const Wheel& wheel : wheels) wheel.generator->SetRimModel(model);
}

// This only hands the sizes over; the wheels keep their shape until `GenerateWheel` runs.
void Axle::ShowSizes() const {
    for (const Wheel& wheel : wheels) {
        wheel.generator->RimSize = current.RimSize;
        wheel.generator->Width = current.TireWidth;
        wheel.generator->Profile = current.TireProfile;
        wheel.generator->FlushWidth = flushWidth;
        wheel.generator->Outwards = Outwards(wheel);
    }
}

// The wheel model may be turned round on one side of the car, so its own x is compared with the car's.
float Axle::Outwards(const Wheel& wheel) {
    // The way out of the car is taken to world space and then into the wheel model's own. For a
    // wheel at x = -0.7 it is the car's left: a model that stands like the car gives -1, and one
    // turned half round gives 1. Without a parent, local and world directions are the same.
    const SceneObject& collider = wheel.component->Node();
    const Vec3 outOfCar = collider.Parent() ? collider.Parent()->DirectionToWorld(kRight * Sign(wheel.origin.x))
                                            : kRight * Sign(wheel.origin.x);
    return Sign(wheel.generator->Node().DirectionToLocal(outOfCar).x);
}

void Axle::ShowCamber() const {
    for (const Wheel& wheel : wheels) {
        wheel.component->camber = current.Camber;
        wheel.component->WheelAlign();
    }
}

void Axle::ShowTireTexture() const {
    // During the first apply, `Regenerate` gets here before `ShareMaterials` has run, so a missing
    // material is normal.
    if (TireMaterial) TireMaterial->Offset = TireAtlasOffset(current.TireTexture);
}

}  // namespace Ovyn::CarCustomization
