#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/values/CameraPosition.h"

// How a car looks. The record is stored in the profile and sent to other players, so its keys never change.
// Colours are RRGGBBAA texts; in a per-axle value x is the front axle and y the rear.
namespace Ovyn::CarCustomization {

struct PaintData {
    std::string PaintColor = "000000FF";
    float Metallic = 0.195f;
    float Smoothness = 1;

    static void Describe(Description<PaintData>& type);
};

/// The wheels of one axle.
struct WheelCustomData {
    int SelectedRim = 0;  ///< In `CustomizationSettings::RimPaths`.
    std::string RimColor = "8D8D8DFF";
    int RimSize = 18;  ///< Inches.
    int SelectedBrakeDisk = 0;
    int SelectedTireTexture = 0;
    int TireWidth = 200;  ///< Millimetres.
    int TireProfile = 40;

    static void Describe(Description<WheelCustomData>& type);
};

/// One decal: its picture, its projector's pose in the car, and the editor's view of it.
struct DecalInfo {
    int Index = 0;  ///< In the decal atlas.
    Vec3 ScreenOffset;
    Vec3 Position;
    Quat Rotation{0, 0, 0, 0};
    float ExtraRotation = 0;  ///< About the projector's own up axis.
    Vec3 Scale{1, 3, 1};
    std::string HexColor;
    Common::CameraPosition CameraPosition;

    Quat TotalRotation() const { return Rotation * AngleAxis(ExtraRotation, kUp); }
    /// White when `HexColor` does not read.
    Ovyn::Color Color() const;
    void SetColor(const Ovyn::Color& color);

    static void Describe(Description<DecalInfo>& type);
};

struct DecalsWrapper {
    std::vector<std::shared_ptr<DecalInfo>> DecalsList;

    static void Describe(Description<DecalsWrapper>& type);
};

/// Held by shared pointer and edited in place. No entry of its lists is ever none.
struct CarCustomData {
    /// One for each paint material.
    std::vector<std::shared_ptr<PaintData>> BodyPaint{std::make_shared<PaintData>()};
    std::string WindshieldColor = "484848FF";
    int SkinTextureIndex = -1;    ///< Negative for no skin.
    Vec2 WheelCamber;             ///< Degrees.
    Vec2 AxleWidth;               ///< Metres by which each wheel is moved outwards.
    Vec2 Suspension{0.1f, 0.1f};  ///< Metres of travel.
    /// The front axle, then all rear ones.
    std::vector<std::shared_ptr<WheelCustomData>> WheelCustoms{std::make_shared<WheelCustomData>(),
                                                               std::make_shared<WheelCustomData>()};
    std::string WheelsSmokeColor = "FFFFFFFF";
    DecalsWrapper Decals;
    std::string FrontGlassWritingValue;  ///< As typed: each client filters and shapes it.
    std::string FrontGlassWritingColor = "FFFFFFFF";
    std::string RearGlassWritingValue;
    std::string RearGlassWritingColor = "FFFFFFFF";
    std::string LicensePlateValue = "0_TOLVEX";

    /// New lists that share their entries with `other`'s, which the applier, the editor and the browser rely on.
    static std::shared_ptr<CarCustomData> Copy(const CarCustomData& other) {
        return std::make_shared<CarCustomData>(other);
    }

    static std::shared_ptr<CarCustomData> GetDefaultData(std::string_view carUnifiedId);

    /// A record from another player. Text that does not read is logged and gives the car's default record.
    static std::shared_ptr<CarCustomData> Parse(std::string_view json, std::string_view carUnifiedId);

    void AfterRead();
    static void Describe(Description<CarCustomData>& type);
};

}  // namespace Ovyn::CarCustomization
