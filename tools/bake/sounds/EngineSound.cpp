/*
 * Synthesizes one loop of an engine at a given multiple of its idle speed. FiringPulses lays down
 * the raw train of pulses, then Synthesize sends it through a muffled direct path and a row of
 * exhaust resonances side by side, and Master sets the level. Pulse tails and filters wrap round
 * the end, so that the loop has no seam.
 */
#include "bake/sounds/EngineSound.h"

#include "bake/kit/Dice.h"
#include "bake/sounds/SoundRecipe.h"
#include "engine/audio/Biquad.h"

namespace Ovyn::Bake {
namespace {

constexpr int kIdleCycles = 16;   // of two turns each, in a loop
constexpr float kPulseDecay = 5;  // over the time to the next pulse
constexpr float kStrengthJitter = 0.14f;
constexpr float kTimingJitter = 0.03f;
constexpr float kExhaustResonance = 2.5f;
constexpr float kDirectShare = 0.35f;

std::vector<float> FiringPulses(const EngineRecipe& engine, const EngineLayer& layer) {
    const float seconds = kIdleCycles * 2 * 60 / engine.idleRpm;
    // The loop lasts as long for every layer, and a faster one packs in more cycles. At 800 rpm it
    // takes 2.4 s; four cylinders fire 64 times at idle and 128 times at twice that speed.
    const auto pulses = static_cast<std::size_t>(kIdleCycles * layer.timesIdle) * engine.firing.size();
    std::vector<float> samples(static_cast<std::size_t>(seconds * kSampleRate));
    const float spacing = static_cast<float>(samples.size()) / static_cast<float>(pulses);

    Dice dice;
    for (std::size_t pulse = 0; pulse < pulses; ++pulse) {
        const float strength = engine.firing[pulse % engine.firing.size()] * (1 - kStrengthJitter * dice.Between(0, 1));
        const float start = (static_cast<float>(pulse) + kTimingJitter * dice.Between(0, 1)) * spacing;
        for (float at = std::ceil(start); at < start + 2 * spacing; ++at) {
            const float age = (at - start) / spacing * kPulseDecay;
            // Starts at 0, peaks early and dies away; at the next pulse about e^-5 is left, and
            // the cut after two spacings is inaudible.
            const float pressure = std::exp(-age) - std::exp(-12 * age);
            // The noise multiplies the pulse, so it fades with it and leaves the gaps quiet.
            const float gas = 1 + engine.rasp * dice.Between(-3.0f, 3.0f);
            samples[static_cast<std::size_t>(at) % samples.size()] += strength * pressure * gas;
        }
    }
    return samples;
}

// Takes its own copy of the pulses, so every filter starts from the same unfiltered train.
void AddFiltered(std::vector<float>& sum, std::vector<float> pulses, Biquad filter, float gain) {
    filter.ApplyToLoop(pulses);
    for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += pulses[i] * gain;
}

}  // namespace

EngineRecipe EngineRecipe::Read(const Recipe& recipe) {
    return {
        .idleRpm = static_cast<float>(recipe["idleRpm"].Whole(300, 3000)),
        .firing = recipe["firing"].Numbers(1, 16),
        .resonances = recipe["resonances"].Numbers(1),
        .rasp = recipe["rasp"].Number(),
        .drive = recipe["drive"].Number(),
    };
}

Wave Synthesize(const EngineRecipe& engine, const EngineLayer& layer) {
    std::vector<float> pulses = FiringPulses(engine, layer);
    // Pulses push one way only, and this removes the constant offset they add up to.
    Biquad::HighPass(25, Biquad::kFlat, kSampleRate).ApplyToLoop(pulses);

    std::vector<float> samples(pulses.size());
    AddFiltered(samples, pulses, Biquad::LowPass(1500 * layer.brightness, Biquad::kFlat, kSampleRate), kDirectShare);
    float gain = 1;
    for (float hertz : engine.resonances) {
        AddFiltered(samples, pulses, Biquad::BandPass(hertz, kExhaustResonance, kSampleRate), gain);
        // With a brightness of 0.5 the resonances sound at 1, 0.5, 0.25 and so on.
        gain *= layer.brightness;
    }
    Master(samples, engine.drive, layer.peak);
    return {kSampleRate, std::move(samples)};
}

}  // namespace Ovyn::Bake
