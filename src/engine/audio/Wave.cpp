/*
 * Converts between WAV bytes and mono float samples. Decoding checks the file header, finds the
 * format and data chunks by name, and averages the channels of each frame. Encoding writes a fixed
 * 44-byte header for one 16-bit channel, then the samples as ToPcm16 rounds them. Malformed input
 * ends in an exception from whichever step meets it.
 */
#include "engine/audio/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace Ovyn {
namespace {

constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::uint32_t kFormatSize = 16;
constexpr std::uint32_t kPcmFormat = 1;
constexpr std::uint32_t kBytesPerSample = 2;
constexpr std::uint32_t kHighestSampleRate = 384000;
constexpr float kFullScale = 32767;

// Little-endian, so it starts at the last byte: 44 AC 00 00 gives 0xAC44 = 44100. The cast to an
// unsigned byte keeps a negative char from filling the upper bits with ones.
std::uint32_t ReadNumber(std::string_view bytes, std::size_t offset, std::size_t size) {
    if (offset + size > bytes.size()) throw std::runtime_error("the WAV file is cut short");
    std::uint32_t number = 0;
    for (std::size_t i = size; i-- > 0;) number = number << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    return number;
}

void WriteNumber(std::string& bytes, std::size_t number, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>(number >> 8 * i);
}

std::string_view FindChunk(std::string_view file, std::string_view name) {
    for (std::size_t at = kFileHeaderSize; at + kChunkHeaderSize <= file.size();) {
        const std::size_t size = ReadNumber(file, at + 4, 4);
        const std::size_t body = at + kChunkHeaderSize;
        // Checked before substr, which would shorten the chunk silently. The loop condition keeps
        // body within the file, so the subtraction cannot wrap.
        if (size > file.size() - body) throw std::runtime_error("the WAV file is cut short");
        if (file.substr(at, 4) == name) return file.substr(body, size);
        // Chunks start at even offsets, so an odd size is followed by a pad byte: a 5-byte chunk
        // at 12 has its body at 20 and the next chunk at 26.
        at = body + size + size % 2;
    }
    throw std::runtime_error("the WAV file has no '" + std::string(name) + "' chunk");
}

}  // namespace

Wave DecodeWav(std::string_view bytes) {
    if (bytes.size() < kFileHeaderSize || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
        throw std::runtime_error("not a WAV file");
    }
    const std::string_view format = FindChunk(bytes, "fmt ");
    const std::uint32_t channels = ReadNumber(format, 2, 2);
    const std::uint32_t sampleRate = ReadNumber(format, 4, 4);
    const bool isPcm16 = ReadNumber(format, 0, 2) == kPcmFormat && ReadNumber(format, 14, 2) == 8 * kBytesPerSample;
    if (!isPcm16 || channels == 0 || sampleRate == 0 || sampleRate > kHighestSampleRate) {
        throw std::runtime_error("the WAV file is not 16-bit PCM");
    }

    const std::string_view data = FindChunk(bytes, "data");
    // Whole division drops an incomplete last frame: 10 bytes of stereo give 2 frames. The samples
    // start at zero, because the loop adds to them.
    Wave wave{static_cast<int>(sampleRate), std::vector<float>(data.size() / kBytesPerSample / channels)};
    for (std::size_t i = 0; i < wave.Samples.size() * channels; ++i) {
        const auto sample = static_cast<std::int16_t>(ReadNumber(data, i * kBytesPerSample, kBytesPerSample));
        // Each channel adds its share, so a stereo frame of 32767 and 0 becomes 0.5.
        wave.Samples[i / channels] += sample / kFullScale / static_cast<float>(channels);
    }
    return wave;
}

std::string EncodeWav(const Wave& wave) {
    const std::size_t dataSize = wave.Samples.size() * kBytesPerSample;
    const auto sampleRate = static_cast<std::size_t>(wave.SampleRate);

    std::string bytes = "RIFF";
    // The size counts what follows this field: 36 bytes of header and the data, so 100 samples
    // give 236 in a file of 244 bytes.
    WriteNumber(bytes, 4 + 2 * kChunkHeaderSize + kFormatSize + dataSize, 4);
    bytes += "WAVEfmt ";
    WriteNumber(bytes, kFormatSize, 4);
    WriteNumber(bytes, kPcmFormat, 2);
    WriteNumber(bytes, 1, 2);  // channels
    WriteNumber(bytes, sampleRate, 4);
    WriteNumber(bytes, sampleRate * kBytesPerSample, 4);
    WriteNumber(bytes, kBytesPerSample, 2);
    WriteNumber(bytes, 8 * kBytesPerSample, 2);
    bytes += "data";
    WriteNumber(bytes, dataSize, 4);
    for (short sample : ToPcm16(wave.Samples)) WriteNumber(bytes, static_cast<std::uint16_t>(sample), kBytesPerSample);
    return bytes;
}

std::vector<short> ToPcm16(const std::vector<float>& samples) {
    std::vector<short> pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(), [](float sample) {
        // Clamping comes first because a larger value would not fit a short. 0.5 becomes 16383.5
        // and rounds to 16384; -1 becomes -32767.
        return static_cast<short>(std::lround(std::clamp(sample, -1.0f, 1.0f) * kFullScale));
    });
    return pcm;
}

}  // namespace Ovyn
