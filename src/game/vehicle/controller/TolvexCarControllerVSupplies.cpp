// Turbo, nitrous, fuel and engine heat, once a physics step.
#include "engine/audio/SoundSource.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"

namespace Ovyn {
namespace {

constexpr float kBlowOffBoost = 25;
constexpr float kBoostingInput = 0.8f;
constexpr float kNitrousReserve = 5;
constexpr float kRefillDelay = 3;  // s
constexpr float kRefillSlowness = 1.5f;
constexpr float kRatedRpm = 10000;  // at which the fuel and heat rates are given
constexpr float kColdEngine = 15;
constexpr float kHottestEngine = 120;

}  // namespace

// The boost doubles the torque only while it burns nitrous, so a tank at its reserve gives nothing for free.
bool TolvexCarControllerV::UsesNitrous() const {
    return useNOS && boostInput >= kBoostingInput && throttleInput >= kBoostingInput && NoS > kNitrousReserve;
}

void TolvexCarControllerV::RunSupplies() {
    CreateBoostSounds();
    if (useTurbo) RunTurbo();
    if (useNOS) RunNitrous();
    if (useFuelConsumption) BurnFuel();
    if (useEngineHeat) HeatEngine();
}

// The turbo is only heard: it adds no torque.
void TolvexCarControllerV::RunTurbo() {
    const float target = Drivetrain::TurboTarget(throttleInput, RatioOrZero(engineRPM, maxEngineRPM));
    turboBoost = Lerp(turboBoost, target, Time::Delta() * 10);
    const float level = turboBoost / Drivetrain::kFullTurboBoost;

    // The whistle lags behind, so it is louder than the level when the boost falls back.
    if (turboBoost >= kBlowOffBoost && level < turboSound->Volume && !blowSound->IsPlaying()) PlayBlowOff();
    turboSound->Volume = Lerp(turboSound->Volume, level, Time::Delta() * 5);
    turboSound->Pitch = Lerp(Clamp(turboSound->Pitch, 2, 3), level * 2, Time::Delta() * 5);
}

void TolvexCarControllerV::RunNitrous() {
    if (UsesNitrous()) {
        NoS -= NoSConsumption * Time::Delta();
        NoSRegenerateTime = 0;
        KeepPlaying(NOSSound);
        return;
    }

    if (NoS < NosMaxAmount && NoSRegenerateTime > kRefillDelay)
        NoS = std::min(NoS + NoSConsumption / kRefillSlowness * Time::Delta(), NosMaxAmount);
    NoSRegenerateTime += Time::Delta();
    if (NOSSound->IsPlaying()) {
        NOSSound->Stop();
        PlayBlowOff();
    }
}

void TolvexCarControllerV::BurnFuel() {
    fuelTank = Clamp(fuelTank - engineRPM / kRatedRpm * fuelConsumptionRate * Time::Delta(), 0, fuelTankCapacity);
    if (fuelTank == 0) fuelInput = 0;
}

void TolvexCarControllerV::HeatEngine() {
    engineHeat += engineRPM / kRatedRpm * engineHeatRate * Time::Delta();
    if (engineHeat > engineCoolingWaterThreshold) engineHeat -= engineCoolRate * Time::Delta();
    engineHeat = Clamp(engineHeat - engineCoolRate / 10 * Time::Delta(), kColdEngine, kHottestEngine);
}

}  // namespace Ovyn
