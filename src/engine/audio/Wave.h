#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Ovyn {

/// One channel of sound, samples in -1..1.
struct Wave {
    int SampleRate = 44100;
    std::vector<float> Samples;

    float Seconds() const { return static_cast<float>(Samples.size()) / static_cast<float>(SampleRate); }
};

/// Reads a 16-bit PCM WAV file and mixes its channels down. Throws `std::runtime_error` for anything else.
Wave DecodeWav(std::string_view bytes);
std::string EncodeWav(const Wave& wave);

/// The samples as a sound card takes them; what lies outside -1..1 is clipped.
std::vector<short> ToPcm16(const std::vector<float>& samples);

}  // namespace Ovyn
