/*
 * Registers the customization types with the engine from one function: the car and its spawner,
 * the decals and wheels, the cameras and lights, and the plates.
 */
#include "game/customization/Types.h"

#include "game/customization/CarCustomization.h"
#include "game/customization/CarSpawner.h"
#include "game/customization/applier/GlassWritingContainer.h"
#include "game/customization/cameras/GarageOrbitCamera.h"
#include "game/customization/cameras/LightEffects.h"
#include "game/customization/cameras/SimpleOrbitCamera.h"
#include "game/customization/decals/DecalsRuntime.h"
#include "game/customization/plates/PlainLicenses.h"
#include "game/customization/plates/TwinLicenses.h"
#include "game/customization/wheels/CustomWheelGenerator.h"

namespace Ovyn {

// A new type of this folder has to be added to one of these lists, and its header included above,
// because `RegisterTypes` takes the types as template arguments. The calls only group related
// types; plate classes belong in the last one.
void RegisterCustomizationTypes() {
    RegisterTypes<CarCustomization::CarCustomization, CarCustomization::GlassWritingContainer,
                  CarCustomization::DecalGroupsGenerator, CarSpawner>();
    RegisterTypes<CarCustomization::DecalsRuntime, CarCustomization::CustomWheelGenerator>();
    RegisterTypes<GarageOrbitCamera, Common::SimpleOrbitCamera, LightsController, HeadlightsVertexColor>();
    RegisterTypes<LicenseBase, LicenseJordan, LicenseBahrain, LicenseKuwait, LicenseKSA, LicenseOman, LicenseQatar,
                  LicenseAbuDhabi, LicenseDubai, LicenseIraq, LicenseEgypt, LicenseLibya, LicenseSudan, LicenseYemen,
                  LicenseTurkey, LicensePalestine>();
}

}  // namespace Ovyn
