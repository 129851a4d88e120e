#include "game/customization/Types.h"

#include "game/customization/decals/DecalsRuntime.h"
#include "game/customization/plates/PlainLicenses.h"
#include "game/customization/plates/TwinLicenses.h"
#include "game/customization/wheels/CustomWheelGenerator.h"

namespace Ovyn {

void RegisterCustomizationTypes() {
    RegisterTypes<CarCustomization::DecalsRuntime, CarCustomization::CustomWheelGenerator>();
    RegisterTypes<LicenseBase, LicenseJordan, LicenseBahrain, LicenseKuwait, LicenseKSA, LicenseOman, LicenseQatar,
                  LicenseAbuDhabi, LicenseDubai, LicenseIraq, LicenseEgypt, LicenseLibya, LicenseSudan, LicenseYemen,
                  LicenseTurkey, LicensePalestine>();
}

}  // namespace Ovyn
