/*
 * Keeps a level in decibels per named group and turns it, together with the master's, into a
 * factor on the sound.
 */
#include "engine/audio/Mixer.h"

#include <cmath>

namespace Ovyn {

Mixer& Mixer::Main() {
    static Mixer mixer;
    return mixer;
}

void Mixer::SetLevel(std::string_view group, float decibels) {
    levels[std::string(group)] = decibels;
}

float Mixer::Level(std::string_view group) const {
    const auto found = levels.find(group);
    return found == levels.end() ? 0 : found->second;
}

float Mixer::Gain(std::string_view group) const {
    // Adding decibels multiplies gains: -6 and -6 make -12 dB, a factor of about 0.25.
    const float decibels = Level(kMaster) + (group == kMaster ? 0 : Level(group));
    return decibels > kSilence ? std::pow(10.0f, decibels / 20) : 0;
}

}  // namespace Ovyn
