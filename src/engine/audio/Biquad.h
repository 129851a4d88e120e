#pragma once

#include <span>

namespace Ovyn {

/// A two-pole filter. `resonance` is its Q: 0.707 is flat, more rings at the cutoff.
class Biquad {
public:
    static constexpr float kFlat = 0.7071f;

    static Biquad LowPass(float hertz, float resonance, int sampleRate);
    static Biquad HighPass(float hertz, float resonance, int sampleRate);
    static Biquad BandPass(float hertz, float resonance, int sampleRate);

    float Next(float input);
    void Apply(std::span<float> samples);
    /// Filters samples that repeat: the end rings on into the start, so the loop stays seamless.
    void ApplyToLoop(std::span<float> samples);

private:
    struct Corner;
    Biquad(const Corner& corner, double now, double previous, double beforePrevious);

    double b0, b1, b2, a1, a2;
    double delay1 = 0;
    double delay2 = 0;
};

}  // namespace Ovyn
