/*
 * Reads, repairs and describes the record of a car's looks. Parse turns another player's text into
 * a record and falls back to the car's default when it can't be read. AfterRead replaces missing
 * list entries, so that code using a record can dereference each entry without a check.
 */
#include "game/profile/CarCustomData.h"

#include "engine/core/Log.h"
#include "engine/core/Records.h"
#include "game/common/values/ColorExtensions.h"
#include "game/profile/CustomizationCatalogues.h"

namespace Ovyn::CarCustomization {
namespace {

// Puts a default entry in each empty slot. The length stays as it is, so a list that is too short
// is not made longer.
template <class Entry>
void FillGaps(std::vector<std::shared_ptr<Entry>>& entries) {
    for (std::shared_ptr<Entry>& entry : entries) {
        if (!entry) entry = std::make_shared<Entry>();
    }
}

}  // namespace

void PaintData::Describe(Description<PaintData>& type) {
    OVYN_FIELDS(type, PaintColor, Metallic, Smoothness);
}

void WheelCustomData::Describe(Description<WheelCustomData>& type) {
    OVYN_FIELDS(type, SelectedRim, RimColor, RimSize, SelectedBrakeDisk, SelectedTireTexture, TireWidth, TireProfile);
}

void DecalInfo::Describe(Description<DecalInfo>& type) {
    OVYN_FIELDS(type, Index, ScreenOffset, Position, Rotation, ExtraRotation, Scale, HexColor, CameraPosition);
}

void DecalsWrapper::Describe(Description<DecalsWrapper>& type) {
    OVYN_FIELDS(type, DecalsList);
}

void CarCustomData::Describe(Description<CarCustomData>& type) {
    OVYN_FIELDS(type, BodyPaint, WindshieldColor, SkinTextureIndex, WheelCamber, AxleWidth, Suspension, WheelCustoms,
                WheelsSmokeColor, Decals, FrontGlassWritingValue, FrontGlassWritingColor, RearGlassWritingValue,
                RearGlassWritingColor, LicensePlateValue);
}

Color DecalInfo::Color() const {
    // Qualified because inside DecalInfo the plain name means this method.
    Ovyn::Color color;
    return ColorExtensions::HexToColor(HexColor, color) ? color : kWhite;
}

void DecalInfo::SetColor(const Ovyn::Color& color) {
    HexColor = ColorExtensions::ToHex(color);
}

std::shared_ptr<CarCustomData> CarCustomData::GetDefaultData(std::string_view carUnifiedId) {
    return CarDefaultCustomData::GetCustomData(carUnifiedId);
}

std::shared_ptr<CarCustomData> CarCustomData::Parse(std::string_view json, std::string_view carUnifiedId) {
    // Parsing and conversion are both covered, so broken syntax and a mismatch reported as
    // JsonError end in the default record. Other exceptions go on to the caller.
    try {
        return std::make_shared<CarCustomData>(FromJson<CarCustomData>(Json::Parse(json)));
    } catch (const JsonError& error) {
        Log::Error("[CarCustomData]: The record of a {} cannot be read: {}", carUnifiedId, error.what());
        return GetDefaultData(carUnifiedId);
    }
}

// The lists hold pointers, so a record can name an entry and still leave it null.
void CarCustomData::AfterRead() {
    FillGaps(BodyPaint);
    FillGaps(WheelCustoms);
    FillGaps(Decals.DecalsList);
}

}  // namespace Ovyn::CarCustomization
