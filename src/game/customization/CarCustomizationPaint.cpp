/*
 * Paints the body parts, the skin and the window, and keeps the record in step. `BodyPaints` are
 * the materials on the car, and `CarCustomData->BodyPaint` holds the stored value for the same
 * index. The body setters go through `PaintIndices`, which turns a part or `kAllParts` into
 * indices that are valid in both lists. `ApplyPaint` runs a whole record through those setters,
 * then tints the window and sets the skin.
 */
#include <numeric>

#include "engine/render/Material.h"
#include "game/common/values/ColorExtensions.h"
#include "game/customization/CarCustomization.h"
#include "game/profile/GameCars.h"

// Paint, skin and window.
namespace Ovyn::CarCustomization {
namespace {

// What `PaintValue` answers when there is no paint to read.
constexpr float kUnpaintedValue = 0.85f;
constexpr std::string_view kOutOfBounds = "Body part index is out of bounds.";
constexpr std::string_view kNoWindow = "Window material not assigned.";

}  // namespace

void CarCustomization::ApplyPaint(Record& record) {
    auto& paints = record.BodyPaint;
    // A short record is filled up with copies of its first paint: one paint on a car of three
    // parts becomes three. Each copy is an object of its own, so a later edit of one part leaves
    // the others alone. Paints beyond the car's parts stay in the record unused.
    if (paints.empty() && !BodyPaints.empty()) throw std::out_of_range("The record has no paint.");
    while (paints.size() < BodyPaints.size()) paints.push_back(std::make_shared<PaintData>(*paints.front()));
    for (int part = 0; part < std::ssize(BodyPaints); ++part) SetBodyColor(*paints[part], part);

    // Setting the field directly bypasses the comparison in `SetWindshieldColor`, so the glass is
    // tinted even when the colour is the one already held. A colour that cannot be read leaves the
    // window as it is.
    if (Color tint; ColorExtensions::HexToColor(record.WindshieldColor, tint)) SetWindowColor(windshieldColor = tint);
    SetSkinTexture(record.SkinTextureIndex);
}

// An index has to exist both as a material and in the held record, because the setters write to
// both without a further test.
bool CarCustomization::HasPaint(int index) const {
    const bool isHeld = CarCustomData && index < std::ssize(CarCustomData->BodyPaint);
    if (index >= 0 && index < std::ssize(BodyPaints) && isHeld) return true;
    Log::Error(kOutOfBounds);
    return false;
}

std::vector<int> CarCustomization::PaintIndices(int partIndex) const {
    // Checking the last index covers all before it: for four parts, index 3. If the record holds
    // just three paints, `kAllParts` therefore changes none. A car without parts gives -1, which
    // `HasPaint` refuses.
    const int last = partIndex == kAllParts ? static_cast<int>(BodyPaints.size()) - 1 : partIndex;
    if (!HasPaint(last)) return {};
    if (partIndex != kAllParts) return {partIndex};
    std::vector<int> all(BodyPaints.size());
    std::iota(all.begin(), all.end(), 0);
    return all;
}

Color CarCustomization::GetBodyPaintColor(int index) const {
    // A negative index reads the first part. One past the end is logged and gives white; a car
    // without any paint materials gives white with no log.
    index = std::max(index, 0);
    if (index < std::ssize(BodyPaints)) return BodyPaints[index]->Color;
    if (!BodyPaints.empty()) Log::Error(kOutOfBounds);
    return kWhite;
}

// Reads the record, not the material. The test for an empty list comes first, so a car without
// paint materials gives the fallback without an error.
float CarCustomization::PaintValue(int index, float PaintData::* field) const {
    index = std::max(index, 0);
    return !BodyPaints.empty() && HasPaint(index) ? (*CarCustomData->BodyPaint[index]).*field : kUnpaintedValue;
}

void CarCustomization::SetBodyColor(const PaintData& paintData, int partIndex) {
    // An unreadable colour keeps the part's present one, while the metallic and smoothness values
    // are still applied.
    if (Color color; ColorExtensions::HexToColor(paintData.PaintColor, color)) SetBodyColor(color, partIndex);
    SetBodyColorMetallic(paintData.Metallic, partIndex);
    SetBodyColorSmoothness(paintData.Smoothness, partIndex);
}

void CarCustomization::SetBodyColor(const Color& color, int partIndex) {
    if (BodyPaints.empty()) return;
    for (const int index : PaintIndices(partIndex)) {
        BodyPaints[index]->Color = color;
        CarCustomData->BodyPaint[index]->PaintColor = ColorExtensions::ToHex(color);
    }
}

void CarCustomization::SetBodyColorMetallic(float value, int partIndex) {
    SetPaintValue(partIndex, value, &PaintData::Metallic, "_Metallic");
}

void CarCustomization::SetBodyColorSmoothness(float value, int partIndex) {
    SetPaintValue(partIndex, value, &PaintData::Smoothness, "_Glossiness");
}

// `field` and `property` have to name the same quantity, since one value goes to both the record
// and the material.
void CarCustomization::SetPaintValue(int partIndex, float value, float PaintData::* field, std::string_view property) {
    if (BodyPaints.empty()) return Log::Error("Body paint materials not assigned.");
    for (const int index : PaintIndices(partIndex)) {
        BodyPaints[index]->SetFloat(property, value);
        (*CarCustomData->BodyPaint[index]).*field = value;
    }
}

void CarCustomization::SetSkinTexture(int skinTextureIndex) {
    // When no texture is found, the present skin stays.
    if (auto texture = GameCars::GetSkinTexture(CarId, skinTextureIndex)) SetSkinTexture(std::move(texture));
}

void CarCustomization::SetSkinTexture(std::shared_ptr<Texture> texture) {
    // The skin goes on the first body material alone.
    if (!BodyPaints.empty()) BodyPaints.front()->SetTexture("_MainTex", std::move(texture));
}

void CarCustomization::SetWindshieldColor(const Color& color) {
    if (AreNearlyEqual(color, windshieldColor)) return;
    windshieldColor = color;
    Applied().WindshieldColor = ColorExtensions::ToHex(color);
    SetWindowColor(color);
}

void CarCustomization::SetWindowColor(const Color& color) {
    if (!WindowGlassMat) return Log::Error(kNoWindow);
    // The tint's own alpha is dropped, so a transparency set through
    // `UpdateWindshieldTransparency` has to be set again after a change of colour.
    WindowGlassMat->Color = color.WithAlpha(1);
}

void CarCustomization::SetWindowColor(const std::string& hexColor) {
    if (Color color; ColorExtensions::HexToColor(hexColor, color)) SetWindowColor(color);
}

void CarCustomization::UpdateWindshieldTransparency(float amount) {
    if (!WindowGlassMat) return Log::Error(kNoWindow);
    // This changes the material alone; neither the record nor `windshieldColor` learns of it.
    WindowGlassMat->Color.a = amount;
}

}  // namespace Ovyn::CarCustomization
