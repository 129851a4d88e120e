/*
 * Gives access to the customization catalogues and supplies stand-by values when one can't be
 * found. Default looks are handed out as separate copies, while the settings object is shared when
 * its asset exists.
 */
#include "game/profile/CustomizationCatalogues.h"

#include "engine/core/Records.h"
#include "game/profile/KeptCatalogue.h"

namespace Ovyn::CarCustomization {

void CarDefaultCustomData::DefaultCustomData::Describe(Description<DefaultCustomData>& type) {
    OVYN_FIELDS(type, CarUnifiedId, Data);
}

void CarDefaultCustomData::Describe(Description<CarDefaultCustomData>& type) {
    OVYN_FIELDS(type, DefaultData);
}

void CustomizationSettings::Describe(Description<CustomizationSettings>& type) {
    OVYN_FIELDS(type, MaxAllowedDecals, BrakeTexturesCount, TireTexturesCount, RimResourcesPath, RimPaths);
}

void CarModificationLimits::Describe(Description<CarModificationLimits>& type) {
    OVYN_FIELDS(type, Camber, AxleWidth, Suspension, RimSize, TireWidth, TireProfile);
}

std::shared_ptr<CarDefaultCustomData> CarDefaultCustomData::Instance() {
    // May give none, so GetCustomData checks the result.
    return KeptCatalogue<CarDefaultCustomData>("Car-Default-Custom-Data",
                                               "[Ovyn] FETAL ERROR: CarDefaultCustomData NOT Found !!!");
}

std::shared_ptr<CarCustomData> CarDefaultCustomData::GetCustomData(std::string_view carUnifiedId) {
    if (const auto catalogue = Instance()) {
        const auto entry = std::ranges::find(catalogue->DefaultData, carUnifiedId, &DefaultCustomData::CarUnifiedId);
        // A plain copy would share the paint, wheel and decal entries with the catalogue, and
        // editing a car in place would then change the default of every later one. If an id occurs
        // twice the first entry wins.
        if (entry != catalogue->DefaultData.end()) return std::make_shared<CarCustomData>(DeepCopy(entry->Data));
    }
    // An unknown id or a missing catalogue gives the built-in look, so the result is never none.
    return std::make_shared<CarCustomData>();
}

std::shared_ptr<CustomizationSettings> CustomizationSettings::Instance() {
    const auto settings = KeptCatalogue<CustomizationSettings>("Customization-Settings",
                                                               "[Ovyn] FETAL: CustomizationSettings NOT Found !!!");
    // Callers can use the result without a check. The substitute is made anew on each call, so
    // changes to it are not kept.
    return settings ? settings : std::make_shared<CustomizationSettings>();
}

}  // namespace Ovyn::CarCustomization
