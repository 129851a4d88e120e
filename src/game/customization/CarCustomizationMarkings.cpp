/*
 * Puts decals, glass writing and plates from the applied record onto the car. The glass and plate
 * setters write three places that have to agree: the scene, the car's own fields and the record
 * from `Applied()`. `ApplyGlassWriting` feeds a whole record through the same setters that single
 * edits use. Decals go the other way: `UpdateDecals` reads the list in the applied record and
 * poses one projector per entry. Plates are built anew on every change, the front one first and
 * the rear one a frame later.
 */
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "game/common/values/ColorExtensions.h"
#include "game/customization/CarCustomization.h"
#include "game/customization/applier/GlassWritingContainer.h"
#include "game/customization/decals/DecalsRuntime.h"
#include "game/customization/plates/LicenseBase.h"
#include "game/profile/CustomizationCatalogues.h"

// Decals, glass writing and plates.
namespace Ovyn::CarCustomization {
namespace {

// A colour string that `HexToColor` refuses gives white, so the writing stays visible.
Color ColorOrWhite(const std::string& hex) {
    Color color;
    return ColorExtensions::HexToColor(hex, color) ? color : kWhite;
}

using GameDecalProjector = DecalsRuntime::GameDecalProjector;

// Sets up the projector and nothing more; `UpdateDecals` follows it with `UpdateProjector`.
void Pose(GameDecalProjector& projector, const DecalInfo& decal) {
    projector.Node().SetLocalPosition(decal.Position);
    projector.Node().SetLocalRotation(decal.TotalRotation());
    projector.Node().SetLocalScale(decal.Scale);
    projector.uv1RectangleIndex = decal.Index;
    projector.vertexColor = decal.Color();
}

}  // namespace

// A decal that this car cannot show is left out alone, with a line in the log; the others are projected.
void CarCustomization::UpdateDecals() {
    const auto& decals = Applied().Decals.DecalsList;
    const int limit = CustomizationSettings::Instance()->MaxAllowedDecals;
    // Without a `DecalsManager` there are zero slots, so the first decal ends the loop with the
    // warning below.
    const int slots = DecalsManager ? static_cast<int>(DecalsManager->Projectors.size()) : 0;
    for (int slot = 0; slot < std::ssize(decals); ++slot) {
        // Leaving the loop logs this once, not for each surplus decal. With a limit of 10 and 12
        // decals, slots 0 to 9 are handled and slot 10 logs the count 12.
        if (slot >= limit) {
            return Log::Error("Car decals list contains more decals than the allowed limit!, decals count: {}",
                              decals.size());
        }
        if (slot >= slots) return Log::Warning("[CarCustomization]: The car has no decal slot {}.", slot);
        GameDecalProjector* projector = DecalsManager->Projectors[slot].Get();
        // A decal belongs to the projector with its own list index, so an empty slot drops its
        // decal and does not shift the later ones.
        if (!projector) continue;
        if (!DecalsManager->HasImage(decals[slot]->Index)) {
            Log::Warning("[CarCustomization]: Decal {} has no picture {}, and is left out.", slot, decals[slot]->Index);
            DecalsManager->RemoveProjector(projector);
            continue;
        }
        Pose(*projector, *decals[slot]);
        DecalsManager->UpdateProjector(projector);
    }
}

// The check comes first because the four setters below use `GlassWritingScript` without testing
// it. A colour that cannot be read is stored in the applied record as white, too.
void CarCustomization::ApplyGlassWriting(const Record& record) {
    if (!GlassWritingScript) throw std::runtime_error("The car has no glass writing.");
    SetFrontGlassTextValue(record.FrontGlassWritingValue);
    SetFrontGlassTextColor(ColorOrWhite(record.FrontGlassWritingColor));
    SetRearGlassTextValue(record.RearGlassWritingValue);
    SetRearGlassTextColor(ColorOrWhite(record.RearGlassWritingColor));
}

void CarCustomization::SetFrontGlassTextValue(const std::string& text) {
    // `frontGlass.text` holds the text as typed, so equal input skips the filtering and shaping.
    if (text == frontGlass.text) return;
    GlassWritingScript->SetFrontText(GlassWritingContainer::DisplayForm(text, *GlassWritingScript->FrontGlassText));
    // The record keeps the typed text and not its display form, which depends on the label and is
    // worked out again on the next apply.
    frontGlass.text = Applied().FrontGlassWritingValue = text;
}

void CarCustomization::SetRearGlassTextValue(const std::string& text) {
    if (text == rearGlass.text) return;
    GlassWritingScript->SetRearText(GlassWritingContainer::DisplayForm(text, *GlassWritingScript->RearGlassText));
    rearGlass.text = Applied().RearGlassWritingValue = text;
}

void CarCustomization::SetFrontGlassTextColor(const Color& color) {
    GlassWritingScript->SetFrontColor(color);
    frontGlass.color = color;
    Applied().FrontGlassWritingColor = ColorExtensions::ToHex(color);
}

void CarCustomization::SetRearGlassTextColor(const Color& color) {
    GlassWritingScript->SetRearColor(color);
    rearGlass.color = color;
    Applied().RearGlassWritingColor = ColorExtensions::ToHex(color);
}

// `BuildPlate` reads the `licensePlateValue` field, so it has to be set before the update.
void CarCustomization::SetLicensePlateValue(const std::string& value) {
    Applied().LicensePlateValue = licensePlateValue = value;
    UpdateLicensePlates();
}

Task<> CarCustomization::UpdateLicensePlates() {
    // Both plates show the same string, so when it names no style the rear one is not tried.
    if (!BuildPlate(FrontLicensePlate, FrontLicenseScale, FrontLicenseScaleWide)) co_return;
    co_await EndOfFrame();
    // The string is read again after the wait: a value set meanwhile is the one that the rear
    // plate shows.
    BuildPlate(RearLicensePlate, RearLicenseScale, RearLicenseScaleWide);
}

// False, after a logged error, when the plate string names no style.
bool CarCustomization::BuildPlate(SceneObject* anchor, const Vec3& scale, const Vec3& wideScale) const {
    // A missing anchor counts as success, so a car without a front plate still gets its rear one.
    if (!anchor) return true;
    // The old plate goes before the style is looked up, so a string without a style leaves the
    // anchor empty.
    for (SceneObject* old : anchor->Children()) old->DestroyNow();
    const std::shared_ptr<Template> style = LicenseBase::GetLicenseFromResources(licensePlateValue);
    if (!style) return false;

    SceneObject& object = Instantiate(*style, {.Parent = anchor});
    object.SetLocalPosition(Vec3(0));
    object.SetLocalRotation(Quat());
    const Ref<LicenseBase> plate = object.Get<LicenseBase>();
    // Whether a plate is wide is known from its component, so the scale can be chosen only once
    // the plate exists.
    plate->SetScale(plate->IsWide ? wideScale : scale);
    plate->SetLicenseString(licensePlateValue);
    return true;
}

}  // namespace Ovyn::CarCustomization
