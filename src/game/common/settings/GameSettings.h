#pragma once

#include "engine/core/Describe.h"

namespace Ovyn {

// The numbers of these enumerators are stored.
enum class GraphicsQualitySettings { Mid, High, Low };
enum class SpeedUnits { KMH, MPH };
enum class CarInputType { Buttons, Steering, Gyro };
enum class CarTransmissionType { Automatic, Manual };

struct GameSettingsData {
    GraphicsQualitySettings GraphicsQuality = GraphicsQualitySettings::Mid;
    SpeedUnits SpeedUnit = SpeedUnits::KMH;
    float GyroSensitivity = 1;
    CarInputType CarInput = CarInputType::Buttons;
    CarTransmissionType TransmissionType = CarTransmissionType::Automatic;

    static void Describe(Description<GameSettingsData>& type);
};

/// The player's choices. They are loaded on first use, and every write is saved at once.
class GameSettings {
public:
    static bool IsInitialized() { return isInitialized; }
    static void Init();
    static void Save();
    /// Makes the next access load the settings anew.
    static void Unload() { isInitialized = false; }

    static SpeedUnits SpeedUnit() { return Loaded().SpeedUnit; }
    static CarInputType CarInput() { return Loaded().CarInput; }
    static CarTransmissionType CarTransmission() { return Loaded().TransmissionType; }
    static GraphicsQualitySettings GraphicsQuality() { return Loaded().GraphicsQuality; }
    /// A stored value of 0 or less is repaired to 1.
    static float GyroSensitivity();

    static void SetSpeedUnit(SpeedUnits unit) { Store(Loaded().SpeedUnit, unit); }
    static void SetCarInput(CarInputType input) { Store(Loaded().CarInput, input); }
    static void SetCarTransmission(CarTransmissionType type) { Store(Loaded().TransmissionType, type); }
    static void SetGraphicsQuality(GraphicsQualitySettings quality) { Store(Loaded().GraphicsQuality, quality); }
    static void SetGyroSensitivity(float sensitivity) { Store(Loaded().GyroSensitivity, sensitivity); }

    static void Describe(Description<GameSettings>& type);

private:
    static GameSettingsData& Loaded();

    template <class Value>
    static void Store(Value& field, Value value) {
        field = value;
        Save();
    }

    static inline GameSettingsData _settings;
    static inline bool isInitialized = false;
};

}  // namespace Ovyn
