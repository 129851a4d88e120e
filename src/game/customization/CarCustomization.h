#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/Callbacks.h"
#include "game/customization/applier/Axle.h"
#include "game/profile/CarCustomData.h"

namespace Ovyn {

class TolvexCarControllerV;

namespace CarCustomization {

class DecalsRuntime;
class GlassWritingContainer;

/// Turns a record into the live car, and keeps the record current while the player edits: each setter changes both.
/// The setters are for a car that holds a record, and the getters answer what was last applied.
class CarCustomization : public Component {
public:
    using Record = Ovyn::CarCustomization::CarCustomData;
    using Materials = std::vector<std::shared_ptr<Material>>;

    /// As a paint index: every paint material.
    static constexpr int kAllParts = -1;

    std::string CarId;
    bool AutoApplyDefaultData = false;
    /// The garage is closed to this car.
    bool LockCustomizationData = false;
    Ref<DecalsRuntime> DecalsManager;
    Ref<GlassWritingContainer> GlassWritingScript;
    /// Anchors under which the plates are built.
    Ref<SceneObject> FrontLicensePlate;
    Ref<SceneObject> RearLicensePlate;
    Vec3 FrontLicenseScale{0.133f, 0.122f, 0.122f};
    Vec3 RearLicenseScale{0.133f, 0.122f, 0.122f};
    Vec3 FrontLicenseScaleWide{0.172f, 0.158f, 0.158f};
    Vec3 RearLicenseScaleWide{0.172f, 0.158f, 0.158f};
    /// By default the one on the same object.
    Ref<TolvexCarControllerV> CarController;

    /// This car's own copies of the materials with "Paint" and "Window" in their names.
    Materials BodyPaints;
    std::shared_ptr<Material> WindowGlassMat;
    /// The applied record: the caller's own object, which edits change in place.
    std::shared_ptr<Record> CarCustomData;

    static void Describe(Description<CarCustomization>& type);

    // A record is applied in the next frame. One that does not fit the car is applied as far as it goes, and logged.
    void ApplySaveData(std::shared_ptr<Record> data, VoidCallback onComplete = {}, VoidCallback onFailed = {});
    void ApplySaveData(VoidCallback onComplete, VoidCallback onFailed);
    void ApplyDefaultData();
    /// Completes also after a failure.
    Task<> ApplySaveDataAsync(std::shared_ptr<Record> data);
    /// Stores a copy of the record in the profile, if the player owns this car.
    void SaveAll();

    Color GetBodyPaintColor(int index) const;
    float GetBodyPaintMetallic(int index) const { return PaintValue(index, &PaintData::Metallic); }
    float GetBodyPaintSmoothness(int index) const { return PaintValue(index, &PaintData::Smoothness); }
    void SetBodyColor(const PaintData& paintData, int partIndex);
    void SetBodyColor(const Color& color, int partIndex);
    void SetBodyColorMetallic(float value, int partIndex);
    void SetBodyColorSmoothness(float value, int partIndex);

    // These five change the car only, not the record.
    void SetSkinTexture(int skinTextureIndex);
    void SetSkinTexture(std::shared_ptr<Texture> texture);
    void SetWindowColor(const Color& color);
    void SetWindowColor(const std::string& hexColor);
    void UpdateWindshieldTransparency(float amount);

    Color WindshieldColor() const { return windshieldColor; }
    void SetWindshieldColor(const Color& color);
    Color WheelsSmokeColor() const { return wheelsSmokeColor; }
    void SetWheelsSmokeColor(const Color& color);
    void RefreshWheelsSmokeColor();

    const Axle& FrontAxle() const { return front; }
    const Axle& RearAxle() const { return rear; }
    void RegenerateWheels(bool frontWheels) { (frontWheels ? front : rear).Regenerate(); }
    void RegenerateAllWheels();

    float FrontWheelCamber() const { return front.Current().Camber; }
    float FrontAxleWidth() const { return front.Current().Width; }
    float FrontWheelsSuspension() const { return front.Current().Suspension; }
    int FrontRimIndex() const { return front.Current().RimIndex; }
    Color FrontRimColor() const { return front.Current().RimColor; }
    int FrontRimSize() const { return front.Current().RimSize; }
    int FrontBrakeDisk() const { return front.Current().BrakeDisk; }
    int FrontTireTexture() const { return front.Current().TireTexture; }
    int FrontTireWidth() const { return front.Current().TireWidth; }
    int FrontTireProfile() const { return front.Current().TireProfile; }
    void SetFrontWheelCamber(float value) { front.SetCamber(Applied(), value); }
    void SetFrontAxleWidth(float value) { front.SetWidth(Applied(), value); }
    void SetFrontWheelsSuspension(float value) { front.SetSuspension(Applied(), value); }
    void SetFrontRimIndex(int value) { front.SetRimIndex(Applied(), value); }
    void SetFrontRimColor(const Color& value) { front.SetRimColor(Applied(), value); }
    void SetFrontRimSize(int value) { front.SetRimSize(Applied(), value); }
    void SetFrontBrakeDisk(int value) { front.SetBrakeDisk(Applied(), value); }
    void SetFrontTireTexture(int value) { front.SetTireTexture(Applied(), value); }
    void SetFrontTireWidth(int value) { front.SetTireWidth(Applied(), value); }
    void SetFrontTireProfile(int value) { front.SetTireProfile(Applied(), value); }

    float RearWheelCamber() const { return rear.Current().Camber; }
    float RearAxleWidth() const { return rear.Current().Width; }
    float RearWheelsSuspension() const { return rear.Current().Suspension; }
    int RearRimIndex() const { return rear.Current().RimIndex; }
    Color RearRimColor() const { return rear.Current().RimColor; }
    int RearRimSize() const { return rear.Current().RimSize; }
    int RearBrakeDisk() const { return rear.Current().BrakeDisk; }
    int RearTireTexture() const { return rear.Current().TireTexture; }
    int RearTireWidth() const { return rear.Current().TireWidth; }
    int RearTireProfile() const { return rear.Current().TireProfile; }
    void SetRearWheelCamber(float value) { rear.SetCamber(Applied(), value); }
    void SetRearAxleWidth(float value) { rear.SetWidth(Applied(), value); }
    void SetRearWheelsSuspension(float value) { rear.SetSuspension(Applied(), value); }
    void SetRearRimIndex(int value) { rear.SetRimIndex(Applied(), value); }
    void SetRearRimColor(const Color& value) { rear.SetRimColor(Applied(), value); }
    void SetRearRimSize(int value) { rear.SetRimSize(Applied(), value); }
    void SetRearBrakeDisk(int value) { rear.SetBrakeDisk(Applied(), value); }
    void SetRearTireTexture(int value) { rear.SetTireTexture(Applied(), value); }
    void SetRearTireWidth(int value) { rear.SetTireWidth(Applied(), value); }
    void SetRearTireProfile(int value) { rear.SetTireProfile(Applied(), value); }

    // The texts are kept as typed; the glass shows them masked and shaped.
    std::string FrontGlassTextValue() const { return frontGlass.text.value_or(""); }
    std::string RearGlassTextValue() const { return rearGlass.text.value_or(""); }
    Color FrontGlassTextColor() const { return frontGlass.color; }
    Color RearGlassTextColor() const { return rearGlass.color; }
    void SetFrontGlassTextValue(const std::string& text);
    void SetRearGlassTextValue(const std::string& text);
    void SetFrontGlassTextColor(const Color& color);
    void SetRearGlassTextColor(const Color& color);

    std::string LicensePlateValue() const { return licensePlateValue; }
    void SetLicensePlateValue(const std::string& value);
    /// Rebuilds the front plate at once and the rear one at the end of the frame.
    Task<> UpdateLicensePlates();

    /// Projects each decal of the record; slots beyond its list are not touched.
    void UpdateDecals();

    /// Kept for the whole run, a missing one too, which is not looked for again. None when it is not a T.
    template <class T>
    static std::shared_ptr<T> LoadAsset(const std::string& assetPath) {
        return std::dynamic_pointer_cast<T>(CachedAsset(TypeOf<T>(), assetPath));
    }

private:
    struct GlassWriting {
        std::optional<std::string> text;
        Color color = kClear;
    };

    static std::shared_ptr<Asset> CachedAsset(const TypeInfo& type, const std::string& assetPath);

    void OnCreate() override { Initialize(); }
    void Initialize();
    void CollectMaterials();

    Task<> Apply(VoidCallback onComplete, VoidCallback onFailed);
    /// False when a part of it could not be applied.
    bool ApplyRecord(Record& record);
    void LogFailure(const std::exception& error) const;
    void ApplyPaint(Record& record);
    void ApplyWheels(Record& record);
    void ApplyGlassWriting(const Record& record);
    /// Throws when the car holds no record.
    Record& Applied() const;

    float PaintValue(int index, float PaintData::* field) const;
    void SetPaintValue(int partIndex, float value, float PaintData::* field, std::string_view property);
    bool HasPaint(int index) const;
    std::vector<int> PaintIndices(int partIndex) const;
    bool BuildPlate(SceneObject* anchor, const Vec3& scale, const Vec3& wideScale) const;

    Axle front{0};
    Axle rear{1};
    Color windshieldColor = kClear;
    Color wheelsSmokeColor = kClear;
    GlassWriting frontGlass;
    GlassWriting rearGlass;
    std::string licensePlateValue;
};

/// Marks an object that groups a car's decals.
class DecalGroupsGenerator : public Component {};

}  // namespace CarCustomization
}  // namespace Ovyn
