/*
 * Builds low-pass, high-pass and band-pass filters and runs samples through them. Each factory
 * derives its coefficients from a Corner, and two delays carry the past from sample to sample, so
 * a filter belongs to one stream at a time.
 */
#include "engine/audio/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Ovyn {

/// The terms of the bilinear transform that all three responses share.
struct Biquad::Corner {
    Corner(float hertz, float resonance, int sampleRate) {
        constexpr double kHighestTurn = 0.49;  // of a cycle a sample; the filter is unstable from 0.5 on
        // At 48 kHz a cutoff above 23,520 Hz is held there. The lower bound keeps the sine, and so
        // alpha, above zero even for 0 Hz.
        const double angle = 2 * std::numbers::pi * std::clamp(double{hertz} / sampleRate, 1e-5, kHighestTurn);
        cosine = std::cos(angle);
        alpha = std::sin(angle) / (2 * std::max(resonance, 0.1f));
    }

    double cosine;
    double alpha;
};

// Dividing every term by 1 + alpha spares Next a factor on the output.
Biquad::Biquad(const Corner& corner, double now, double previous, double beforePrevious)
    : b0(now / (1 + corner.alpha)),
      b1(previous / (1 + corner.alpha)),
      b2(beforePrevious / (1 + corner.alpha)),
      a1(-2 * corner.cosine / (1 + corner.alpha)),
      a2((1 - corner.alpha) / (1 + corner.alpha)) {}

Biquad Biquad::LowPass(float hertz, float resonance, int sampleRate) {
    const Corner corner(hertz, resonance, sampleRate);
    const double gain = 1 - corner.cosine;
    // The three terms add up to 2 * gain, as the feedback terms do, so a constant input comes out
    // unchanged.
    return {corner, gain / 2, gain, gain / 2};
}

Biquad Biquad::HighPass(float hertz, float resonance, int sampleRate) {
    const Corner corner(hertz, resonance, sampleRate);
    const double gain = 1 + corner.cosine;
    // These add up to 0, so a constant input dies away.
    return {corner, gain / 2, -gain, gain / 2};
}

Biquad Biquad::BandPass(float hertz, float resonance, int sampleRate) {
    const Corner corner(hertz, resonance, sampleRate);
    return {corner, corner.alpha, 0, -corner.alpha};
}

float Biquad::Next(float input) {
    const double output = b0 * input + delay1;
    // Has to come before the next line, as it needs the old delay2.
    delay1 = b1 * input - a1 * output + delay2;
    delay2 = b2 * input - a2 * output;
    return static_cast<float>(output);
}

void Biquad::Apply(std::span<float> samples) {
    for (float& sample : samples) sample = Next(sample);
}

void Biquad::ApplyToLoop(std::span<float> samples) {
    // The first pass only fills the delays, as if the loop had already been round once; its output
    // is dropped.
    for (float sample : samples) Next(sample);
    Apply(samples);
}

}  // namespace Ovyn
