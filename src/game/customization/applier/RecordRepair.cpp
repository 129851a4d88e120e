/*
 * Replaces unusable parts of a customization record in place. RepairEntries fills missing list
 * entries and corrects rims from the car's standard record, whereas RepairNumbers checks floats
 * and vectors against a range and falls back on a default-constructed object of the same type.
 * Neither calls the other, and a value that passes its check is left as it is.
 */
#include "game/customization/applier/RecordRepair.h"

#include "engine/core/Log.h"

namespace Ovyn::CarCustomization {
namespace {

/// Far beyond anything that the garage makes, and small enough for its products to stay finite.
constexpr float kLargest = 10'000;

// NaN fails both comparisons and an infinity fails one, so neither gets through.
bool IsWithin(float value, float lowest) {
    return value >= lowest && value <= kLargest;
}

// The constraint keeps floats on the overload above. Here one bad component condemns the whole
// vector.
template <class Vector>
bool IsWithin(const Vector& vector, float lowest)
    requires requires { Vector::length(); }
{
    for (int i = 0; i < Vector::length(); ++i) {
        if (!IsWithin(vector[i], lowest)) return false;
    }
    return true;
}

template <class Record, class Value>
void Repair(Record& record, Value Record::* field, std::string_view name, float lowest = -kLargest) {
    if (IsWithin(record.*field, lowest)) return;
    Log::Warning("[CarCustomization]: {} is not usable, and takes its default.", name);
    // The default replaces the complete field: a Position of {1, NaN, 2} loses its 1 and 2 as
    // well.
    record.*field = Record().*field;
}

constexpr int kAxles = 2;  // entries of `WheelCustoms` that the applier reads: the front, then all rear wheels

template <class Entry>
std::shared_ptr<Entry> StandardEntry(const std::vector<std::shared_ptr<Entry>>& entries, std::size_t index) {
    // Makes a new object, since later repairs write through the record's pointers and must not
    // reach `standard`. An index past the end yields a default entry.
    return std::make_shared<Entry>(index < entries.size() ? *entries[index] : Entry());
}

}  // namespace

void RepairEntries(CarCustomData& record, const CarCustomData& standard, int rimCount) {
    if (record.BodyPaint.empty()) {
        Log::Warning("[CarCustomization]: The record has no paint, and takes the car's own.");
        record.BodyPaint = {StandardEntry(standard.BodyPaint, 0)};
    }
    if (record.WheelCustoms.size() < kAxles) {
        Log::Warning("[CarCustomization]: The record lacks the wheels of an axle, which take the car's own.");
        while (record.WheelCustoms.size() < kAxles) {
            // The size before the push is the index of the missing axle: a record with one entry
            // takes entry 1 of `standard`.
            record.WheelCustoms.push_back(StandardEntry(standard.WheelCustoms, record.WheelCustoms.size()));
        }
    }
    for (std::size_t axle = 0; axle < kAxles; ++axle) {
        int& rim = record.WheelCustoms[axle]->SelectedRim;
        if (rim >= 0 && rim < rimCount) continue;
        Log::Warning("[CarCustomization]: There is no rim {}, and the car's own is taken.", rim);
        const int own = StandardEntry(standard.WheelCustoms, axle)->SelectedRim;
        // The car's own rim is checked too: with 5 rims, a chosen 7 and an own 2 give 2, while an
        // own 9 gives 0.
        rim = own >= 0 && own < rimCount ? own : 0;
    }
}

void RepairNumbers(CarCustomData& record) {
    Repair(record, &CarCustomData::WheelCamber, "WheelCamber");
    Repair(record, &CarCustomData::AxleWidth, "AxleWidth");
    Repair(record, &CarCustomData::Suspension, "Suspension", 0);
    for (const auto& paint : record.BodyPaint) {
        Repair(*paint, &PaintData::Metallic, "Metallic");
        Repair(*paint, &PaintData::Smoothness, "Smoothness");
    }
    for (const auto& wheels : record.WheelCustoms) {
        // A RimSize of 0.5 takes the default, while a TireProfile may go down to 0.
        Repair(*wheels, &WheelCustomData::RimSize, "RimSize", 1);
        Repair(*wheels, &WheelCustomData::TireWidth, "TireWidth", 1);
        Repair(*wheels, &WheelCustomData::TireProfile, "TireProfile", 0);
    }
    for (const auto& decal : record.Decals.DecalsList) {
        Repair(*decal, &DecalInfo::Position, "A decal's Position");
        Repair(*decal, &DecalInfo::Rotation, "A decal's Rotation");
        Repair(*decal, &DecalInfo::ExtraRotation, "A decal's ExtraRotation");
        Repair(*decal, &DecalInfo::Scale, "A decal's Scale");
        // The decal editor puts its camera there.
        Repair(*decal, &DecalInfo::ScreenOffset, "A decal's ScreenOffset");
        Repair(decal->CameraPosition, &Common::CameraPosition::Rotation, "A decal's camera Rotation");
        Repair(decal->CameraPosition, &Common::CameraPosition::Position, "A decal's camera Position");
        Repair(decal->CameraPosition, &Common::CameraPosition::Distance, "A decal's camera Distance");
    }
}

}  // namespace Ovyn::CarCustomization
