/*
 * Keeps the player's settings in memory and stores them as one JSON text under a single
 * preference. Reads and writes pass through Loaded, which runs Init on first use, and setters save
 * the whole record. Stored data is not taken on trust: unreadable text gives the defaults, and
 * enumeration numbers out of range are reset one by one.
 */
#include "game/common/settings/GameSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Records.h"
#include "engine/platform/Preferences.h"

namespace Ovyn {
namespace {

constexpr std::string_view kPreference = "Game-Settings";

/// A stored number that is none of the enumeration's choices, from 0 to `last`, reads as the default.
template <class Enum>
void KeepAChoice(Enum& field, Enum last) {
    // `last` must be the highest enumerator, so one appended to an enumeration has to be named in
    // KeepChoices too. A stored graphics quality of 3 exceeds Low, which is 2, and becomes Mid.
    const int stored = static_cast<int>(field);
    if (stored < 0 || stored > static_cast<int>(last)) field = Enum{};
}

void KeepChoices(GameSettingsData& settings) {
    KeepAChoice(settings.GraphicsQuality, GraphicsQualitySettings::Low);
    KeepAChoice(settings.SpeedUnit, SpeedUnits::MPH);
    KeepAChoice(settings.CarInput, CarInputType::Gyro);
    KeepAChoice(settings.TransmissionType, CarTransmissionType::Manual);
}

}  // namespace

void GameSettingsData::Describe(Description<GameSettingsData>& type) {
    OVYN_FIELDS(type, GraphicsQuality, SpeedUnit, GyroSensitivity, CarInput, TransmissionType);
}

void GameSettings::Describe(Description<GameSettings>& type) {
    type.Property("SpeedUnit", &SpeedUnit, &SetSpeedUnit);
    type.Property("CarInput", &CarInput, &SetCarInput);
    type.Property("CarTransmission", &CarTransmission, &SetCarTransmission);
    type.Property("GraphicsQuality", &GraphicsQuality, &SetGraphicsQuality);
    type.Property("GyroSensitivity", &GyroSensitivity, &SetGyroSensitivity);
}

void GameSettings::Init() {
    if (isInitialized) return;
    // Set before anything else because Save calls Loaded, which calls Init again; with the flag
    // still unset that would recurse without end.
    isInitialized = true;
    // Clears what was held before an Unload, so a failed parse leaves the defaults.
    _settings = {};
    if (!Preferences::Has(kPreference)) return Save();
    try {
        _settings = FromJson<GameSettingsData>(Json::Parse(Preferences::GetString(kPreference)));
        KeepChoices(_settings);
    } catch (const JsonError& error) {
        Log::Error("[GameSettings]: The stored settings cannot be read, using the defaults: {}", error.what());
    }
}

void GameSettings::Save() {
    // Going through Loaded means that a save before first use writes back the stored settings, not
    // blank defaults.
    Preferences::SetString(kPreference, ToJson(Loaded()).Dump());
}

float GameSettings::GyroSensitivity() {
    if (!(Loaded().GyroSensitivity > 0)) SetGyroSensitivity(1);  // also a stored number that is none
    return _settings.GyroSensitivity;
}

GameSettingsData& GameSettings::Loaded() {
    Init();
    return _settings;
}

}  // namespace Ovyn
