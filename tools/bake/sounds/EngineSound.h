#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "bake/frame/Recipe.h"
#include "engine/audio/Wave.h"

namespace Ovyn::Bake {

/// A four-stroke engine: a train of firing pulses that rings in the exhaust.
struct EngineRecipe {
    static EngineRecipe Read(const Recipe& recipe);

    float idleRpm;
    std::vector<float> firing;      ///< the strength of each cylinder's pulse, in firing order
    std::vector<float> resonances;  ///< Hz, lowest first
    float rasp;                     ///< the share of rushing gas in a pulse
    float drive;
};

/// One of the loops that a car cross-fades.
struct EngineLayer {
    std::string_view name;
    float timesIdle;
    float brightness;  ///< the level of each resonance against the one below it
    float peak;
};

inline constexpr std::array<EngineLayer, 4> kEngineLayers{{
    {"Idle", 1, 0.5f, 0.5f},
    {"Low", 2, 0.65f, 0.85f},
    {"Mid", 3, 0.8f, 0.8f},
    {"High", 4, 0.95f, 0.9f},
}};

/// A seamless loop.
Wave Synthesize(const EngineRecipe& engine, const EngineLayer& layer);

}  // namespace Ovyn::Bake
