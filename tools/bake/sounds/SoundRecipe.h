#pragma once

#include <vector>

#include "bake/frame/Recipe.h"
#include "engine/audio/Wave.h"

namespace Ovyn::Bake {

inline constexpr int kSampleRate = 44100;

enum class Waveform {
    Sine,
    Saw,
    Square,
    Noise,
    Crackle,  ///< random clicks, `hertz` of them a second
    String,   ///< plucked
};

struct Note {
    float start;  ///< s
    float pitch;  ///< times the layer's
};

/// One voice of a sound. Times are seconds; a filter or a glide at 0 is off.
struct SoundLayer {
    static SoundLayer Read(const Recipe& recipe);

    Waveform wave;
    float gain;
    float seconds;  ///< 0 lasts to the end of the sound, and in a loop for ever

    float hertz;
    float endHertz;
    float wobbleHertz;
    float wobblePitch;  ///< as a share of the pitch
    float wobbleLevel;  ///< as a share of the level
    float roughness;    ///< random wander of the pitch, as a share of it

    float attack;
    float decay;  ///< time to fall to 1/e
    float release;

    float lowPass;
    float highPass;
    float bandPass;
    float resonance;

    std::vector<Note> notes;
};

struct SoundRecipe {
    static SoundRecipe Read(const Recipe& recipe);

    float seconds;
    bool loop;
    float peak;
    float drive;  ///< saturation; 2 is a hard bark
    float echo;   ///< delay of a soft repeat, in seconds
    std::vector<SoundLayer> layers;
};

Wave Synthesize(const SoundRecipe& recipe);

/// Saturates `samples` by `drive` and scales them so that the largest is `peak`.
void Master(std::vector<float>& samples, float drive, float peak);

}  // namespace Ovyn::Bake
