/*
 * Reads layered sound recipes and renders them to samples. Synthesize has PlayLayer render each
 * layer's notes into a track of the full length, mixes the tracks, then adds echo, filtering, a
 * closing fade and mastering in that order. A looping sound wraps whatever runs over its end round
 * to the start and skips the fade. One Dice is passed through all layers, so its draws carry on
 * from one to the next.
 */
#include "bake/sounds/SoundRecipe.h"

#include <sstream>

#include "bake/sounds/Voice.h"
#include "engine/audio/Biquad.h"

namespace Ovyn::Bake {
namespace {

constexpr float kLongestSound = 120;   // s
constexpr float kLowestAudible = 20;   // Hz; what lies below only wastes headroom
constexpr float kClosingFade = 0.01f;  // s
constexpr float kEchoLevel = 0.22f;

constexpr struct {
    std::string_view name;
    Waveform wave;
} kWaveforms[] = {
    {"Sine", Waveform::Sine},   {"Saw", Waveform::Saw},         {"Square", Waveform::Square},
    {"Noise", Waveform::Noise}, {"Crackle", Waveform::Crackle}, {"String", Waveform::String},
};

std::size_t SampleCount(float seconds) {
    // A note that starts after the sound ends has a negative length, which must become 0 before
    // the unsigned cast.
    return static_cast<std::size_t>(std::max(0, static_cast<int>(std::round(seconds * kSampleRate))));
}

/// What runs over the end is cut off, or in a loop heard at the start.
void MixInto(std::vector<float>& track, const std::vector<float>& voice, std::size_t start, float gain, bool loop) {
    for (std::size_t i = 0; i < voice.size() && (loop || start + i < track.size()); ++i) {
        track[(start + i) % track.size()] += voice[i] * gain;
    }
}

void Filter(std::vector<float>& track, Biquad filter, bool loop) {
    // A loop's filter has to enter the start in the state it leaves the end with, or the seam
    // would click.
    if (loop) {
        filter.ApplyToLoop(track);
    } else {
        filter.Apply(track);
    }
}

/// A pattern has one word a step: semitones above the layer's pitch, or "." for a rest.
std::vector<Note> ReadNotes(const Recipe& layer) {
    const float step = layer["step"].Or(0).Number();
    float start = layer["start"].Or(0).Number();
    std::vector<Note> notes;
    for (int repeats = layer["repeats"].Or(1).Whole(1, 256); repeats > 0; --repeats) {
        std::istringstream words(layer["pattern"].Or("0").Text());
        for (std::string word; words >> word; start += step) {
            // Skipping still runs the loop's increment, so a rest takes up its step.
            if (word == ".") continue;
            float semitones = 0;
            if (!(std::istringstream(word) >> semitones)) layer["pattern"].Fail("\"" + word + "\" is no note");
            notes.push_back({start, std::exp2(semitones / 12)});
        }
    }
    return notes;
}

std::vector<float> PlayLayer(const SoundLayer& layer, const SoundRecipe& recipe, Dice& dice) {
    std::vector<float> track(SampleCount(recipe.seconds));
    // Tells PlayVoice that the note has no end of its own, because the loop carries it on.
    const bool isEndless = recipe.loop && layer.seconds == 0;
    for (const Note& note : layer.notes) {
        const std::size_t length = SampleCount(layer.seconds > 0 ? layer.seconds : recipe.seconds - note.start);
        MixInto(track, PlayVoice(layer, note.pitch, length, isEndless, dice), SampleCount(note.start), 1, recipe.loop);
    }

    // Filters run over the finished track, not over single notes, so overlapping notes pass
    // through them together. Those switched on work in series and share one resonance.
    if (layer.lowPass > 0) Filter(track, Biquad::LowPass(layer.lowPass, layer.resonance, kSampleRate), recipe.loop);
    if (layer.highPass > 0) Filter(track, Biquad::HighPass(layer.highPass, layer.resonance, kSampleRate), recipe.loop);
    if (layer.bandPass > 0) Filter(track, Biquad::BandPass(layer.bandPass, layer.resonance, kSampleRate), recipe.loop);
    return track;
}

void FadeOut(std::vector<float>& samples) {
    const std::size_t length = std::min(samples.size(), SampleCount(kClosingFade));
    for (std::size_t i = 0; i < length; ++i) {
        // The last sample becomes exactly 0, and the gain rises towards 1 going backwards from it.
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
    }
}

void ScaleTo(std::vector<float>& samples, float peak) {
    float largest = 0;
    for (float sample : samples) largest = std::max(largest, std::abs(sample));
    // Silence cannot be scaled to a peak: it would divide by zero and fill the sound with NaN.
    if (largest == 0) throw std::runtime_error("a sound is silent");
    for (float& sample : samples) sample *= peak / largest;
}

}  // namespace

SoundLayer SoundLayer::Read(const Recipe& recipe) {
    // A missing key reads as 0, which PlayLayer takes as no filter, or for `seconds` as lasting to
    // the end.
    const auto orOff = [&recipe](std::string_view key) { return recipe[key] ? recipe[key].Positive() : 0; };
    return {
        .wave = recipe["wave"].Choice(kWaveforms).wave,
        .gain = recipe["gain"].Or(1).Positive(),
        .seconds = orOff("seconds"),
        .hertz = recipe["hertz"].Or(440).Positive(),
        .endHertz = orOff("endHertz"),
        .wobbleHertz = orOff("wobbleHertz"),
        .wobblePitch = orOff("wobblePitch"),
        .wobbleLevel = orOff("wobbleLevel"),
        .roughness = orOff("roughness"),
        .attack = recipe["attack"].Or(0.001).Positive(),
        .decay = orOff("decay"),
        .release = recipe["release"].Or(0.02).Positive(),
        .lowPass = orOff("lowPass"),
        .highPass = orOff("highPass"),
        .bandPass = orOff("bandPass"),
        .resonance = recipe["resonance"].Or(Biquad::kFlat).Positive(),
        .notes = ReadNotes(recipe),
    };
}

SoundRecipe SoundRecipe::Read(const Recipe& recipe) {
    SoundRecipe sound{
        .seconds = recipe["seconds"].Positive(),
        .loop = recipe["loop"].Or(false).Flag(),
        .peak = recipe["peak"].Or(0.8).Positive(),
        .drive = recipe["drive"].Or(0).Number(),
        .echo = recipe["echo"].Or(0).Number(),
        .layers = {},
    };
    // The lower limit leaves room for the closing fade and makes sure that no track is empty,
    // since MixInto takes remainders by its size.
    if (sound.seconds < kClosingFade || sound.seconds > kLongestSound) recipe["seconds"].Fail("is out of range");
    if (sound.peak >= 1) recipe["peak"].Fail("would clip");
    for (const Recipe& layer : recipe["layers"].Items(1)) sound.layers.push_back(SoundLayer::Read(layer));
    return sound;
}

Wave Synthesize(const SoundRecipe& recipe) {
    Dice dice;
    std::vector<float> mix(SampleCount(recipe.seconds));
    // Tracks are already wrapped and as long as the mix, so nothing is left to loop here. Layer
    // gains matter only against each other, as Master rescales the sum.
    for (const SoundLayer& layer : recipe.layers) MixInto(mix, PlayLayer(layer, recipe, dice), 0, layer.gain, false);
    // Mixes in a copy, so that the echo is heard once and does not feed on itself. A delay of 0.3
    // s starts it at sample 13230.
    if (recipe.echo > 0) MixInto(mix, std::vector(mix), SampleCount(recipe.echo), kEchoLevel, recipe.loop);
    Filter(mix, Biquad::HighPass(kLowestAudible, Biquad::kFlat, kSampleRate), recipe.loop);
    // Comes after the filter, which could lift the end off zero again. Mastering keeps it there,
    // as tanh and scaling both leave 0 at 0.
    if (!recipe.loop) FadeOut(mix);
    Master(mix, recipe.drive, recipe.peak);
    return {kSampleRate, std::move(mix)};
}

void Master(std::vector<float>& samples, float drive, float peak) {
    if (drive > 0) {
        // Scaling first makes the saturation independent of the input's level. With a drive of 2
        // the peak becomes tanh(2), about 0.96, and a sample at half of it about 0.76, so quiet
        // parts gain on loud ones.
        ScaleTo(samples, drive);
        for (float& sample : samples) sample = std::tanh(sample);
    }
    ScaleTo(samples, peak);
}

}  // namespace Ovyn::Bake
