#pragma once

#include "game/common/values/Ranges.h"
#include "game/profile/CarCustomData.h"

namespace Ovyn::CarCustomization {

/// How each car looks when it is new: catalogues/Car-Default-Custom-Data.json.
class CarDefaultCustomData : public Asset {
public:
    struct DefaultCustomData {
        std::string CarUnifiedId;
        CarCustomData Data;

        static void Describe(Description<DefaultCustomData>& type);
    };

    std::vector<DefaultCustomData> DefaultData;

    /// None, after a logged error, when the catalogue is missing.
    static std::shared_ptr<CarDefaultCustomData> Instance();
    /// A record of its own, which shares nothing with the catalogue. A plain one for a car that has no entry.
    static std::shared_ptr<CarCustomData> GetCustomData(std::string_view carUnifiedId);

    static void Describe(Description<CarDefaultCustomData>& type);
};

/// What there is to choose from: catalogues/Customization-Settings.json.
class CustomizationSettings : public Asset {
public:
    int MaxAllowedDecals = 20;
    int BrakeTexturesCount = 16;
    int TireTexturesCount = 4;
    std::string RimResourcesPath = "Rims\\";  ///< Informative: `RimPaths` are whole paths.
    std::vector<std::string> RimPaths;

    CustomizationSettings() = default;
    CustomizationSettings(int brakeTexturesCount, int tireTexturesCount)
        : BrakeTexturesCount(brakeTexturesCount), TireTexturesCount(tireTexturesCount) {}

    /// The defaults above, after a logged error, when the catalogue is missing.
    static std::shared_ptr<CustomizationSettings> Instance();

    static void Describe(Description<CustomizationSettings>& type);
};

/// Sensible ranges of a record's numbers. They are not enforced: the garage stores values outside them.
struct CarModificationLimits {
    SliderLimit Camber{true, 0, 10};
    SliderLimit AxleWidth{false, -0.07f, 0.07f};
    SliderLimit Suspension{false, 0.045f, 0.4f};
    SliderLimit RimSize{true, 15, 32};
    SliderLimit TireWidth{true, 175, 400};
    SliderLimit TireProfile{true, 15, 40};

    static void Describe(Description<CarModificationLimits>& type);
};

}  // namespace Ovyn::CarCustomization
