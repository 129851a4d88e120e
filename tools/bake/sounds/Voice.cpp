/*
 * Builds the raw samples of one note in two passes. An oscillator chosen by the layer's waveform
 * fills the buffer, then the level wobble and, for a note that ends, the envelope scale it in
 * place. The tonal waves follow a phase table that carries glide, pitch wobble and roughness,
 * while the others draw from the caller's dice.
 */
#include "bake/sounds/Voice.h"

#include <glm/gtc/noise.hpp>

namespace Ovyn::Bake {
namespace {

constexpr float kWanderHertz = 30;        // how fast a rough pitch changes
constexpr float kStringSustain = 0.988f;  // of the level, each time the wave has run along the string

float SecondsAt(std::size_t sample) {
    return static_cast<float>(sample) / kSampleRate;
}

/// -1..1, a whole number of times over the note.
float Wobble(const SoundLayer& layer, std::size_t sample, std::size_t length) {
    // Rounded so that the wobble ends where it began: 5 Hz over 0.5 s gives 2.5 cycles, which
    // become 3.
    const float cycles = std::round(layer.wobbleHertz * SecondsAt(length));
    return std::sin(2 * kPi * cycles * static_cast<float>(sample) / static_cast<float>(length));
}

/// The number of cycles done at each sample.
std::vector<double> Phases(const SoundLayer& layer, float pitch, std::size_t length, bool isEndless) {
    const float glide = layer.endHertz > 0 ? layer.endHertz / layer.hertz : 1;
    std::vector<double> phases(length);
    double cycles = 0;
    for (std::size_t i = 0; i < length; ++i) {
        // Gradient noise is zero at whole coordinates, so the added half keeps a whole hertz value
        // off the grid.
        const float wander = glm::perlin(Vec2(SecondsAt(i) * kWanderHertz, layer.hertz + 0.5f));
        const float bend = 1 + layer.wobblePitch * Wobble(layer, i, length) + layer.roughness * wander;
        phases[i] = cycles;
        // The glide is even in ratio, not in hertz: from 400 to 100 Hz the pitch is 200 halfway
        // through.
        cycles += layer.hertz * pitch * bend * std::pow(glide, SecondsAt(i) / SecondsAt(length)) / kSampleRate;
    }
    if (isEndless) {
        // Stretches all phases alike, so 110.3 cycles become 110 and the loop joins without a
        // jump.
        for (double& phase : phases) phase *= std::round(cycles) / cycles;
    }
    return phases;
}

std::vector<float> Tone(const SoundLayer& layer, float pitch, std::size_t length, bool isEndless) {
    std::vector<float> samples;
    for (double phase : Phases(layer, pitch, length, isEndless)) {
        const auto turn = static_cast<float>(phase - std::floor(phase));
        const float sine = std::sin(2 * kPi * turn);
        samples.push_back(layer.wave == Waveform::Saw      ? 2 * turn - 1
                          : layer.wave == Waveform::Square ? glm::sign(sine)
                                                           : sine);
    }
    return samples;
}

/// White noise where `density` is 1, single clicks where it is small.
std::vector<float> Hiss(float density, std::size_t length, Dice& dice) {
    std::vector<float> samples(length);
    for (float& sample : samples) sample = dice.Between(0, 1) < density ? dice.Between(-1.0f, 1.0f) : 0;
    return samples;
}

/// A burst of noise that runs round a delay one cycle long and loses its highs on each round.
std::vector<float> Pluck(float hertz, std::size_t length, Dice& dice) {
    // The averaging below delays by another half sample, which is taken off here. For a cycle of
    // 100.25 samples the delay is 99.75, and the two reads lie 99.75 and 100.75 back. The floor of
    // 2 keeps the reads behind the sample being written.
    const float delay = std::max(2.0f, kSampleRate / hertz - 0.5f);
    const auto whole = static_cast<std::size_t>(delay);
    const float fraction = delay - static_cast<float>(whole);
    std::vector<float> samples = Hiss(1, length, dice);
    for (std::size_t i = whole + 2; i < length; ++i) {
        const float nearer = glm::mix(samples[i - whole], samples[i - whole - 1], fraction);
        const float farther = glm::mix(samples[i - whole - 1], samples[i - whole - 2], fraction);
        samples[i] = kStringSustain * (nearer + farther) / 2;
    }
    return samples;
}

std::vector<float> Oscillate(const SoundLayer& layer, float pitch, std::size_t length, bool isEndless, Dice& dice) {
    switch (layer.wave) {
        case Waveform::Noise: return Hiss(1, length, dice);
        case Waveform::Crackle: return Hiss(layer.hertz / kSampleRate, length, dice);
        case Waveform::String: return Pluck(layer.hertz * pitch, length, dice);
        default: return Tone(layer, pitch, length, isEndless);
    }
}

float Envelope(const SoundLayer& layer, float time, float duration) {
    // Times are in seconds. Attack and release have to be above zero, as they divide; a decay of 0
    // means none.
    const float decay = layer.decay > 0 ? std::exp(-time / layer.decay) : 1;
    return std::min(time / layer.attack, 1.0f) * decay * std::min((duration - time) / layer.release, 1.0f);
}

}  // namespace

std::vector<float> PlayVoice(const SoundLayer& layer, float pitch, std::size_t length, bool isEndless, Dice& dice) {
    std::vector<float> samples = Oscillate(layer, pitch, length, isEndless, dice);
    for (std::size_t i = 0; i < length; ++i) {
        // Only lowers the level: with a wobbleLevel of 0.4 the factor swings between 1 and 0.6.
        samples[i] *= 1 - layer.wobbleLevel * (1 - Wobble(layer, i, length)) / 2;
        if (!isEndless) samples[i] *= Envelope(layer, SecondsAt(i), SecondsAt(length));
    }
    return samples;
}

}  // namespace Ovyn::Bake
