/*
 * Turns a recipe's keys into evenly spaced samples of a closed spline: rotation tracks, mirrored
 * to the twin joint where that has no keys, and position tracks relative to the parent joint.
 */
#include "bake/figure/Clips.h"

#include <glm/gtx/spline.hpp>

namespace Ovyn::Bake {
namespace {

constexpr int kSamples = 32;

/// A smooth loop through the keys, from `phase` round to `phase` again.
std::vector<Vec3> SampleLoop(const Recipe& recipe, float phase) {
    std::vector<Vec3> keys;
    for (const Recipe& key : recipe.Items(1)) keys.push_back(key.Vector3());

    std::vector<Vec3> samples;
    for (int i = 0; i <= kSamples; ++i) {
        // With four keys and phase 0, sample 4 of 32 lands at place 0.5, halfway from key 0 to key
        // 1.
        const float place = glm::fract(phase + Fraction(i, kSamples)) * static_cast<float>(keys.size());
        const auto key = [&](size_t step) {
            // Step 1 is the key at or before `place`; adding the size keeps step 0 from going
            // below zero at the first key.
            return keys[(static_cast<size_t>(place) + keys.size() + step - 1) % keys.size()];
        };
        samples.push_back(glm::catmullRom(key(0), key(1), key(2), key(3), glm::fract(place)));
    }
    return samples;
}

Track Turns(const std::string& joint, const std::vector<Vec3>& angles, Vec3 signs) {
    Track track{joint};
    for (const Vec3& each : angles) track.rotations.push_back(Euler(each * signs));
    return track;
}

}  // namespace

Clip ReadClip(const std::string& name, const Recipe& recipe, const Skeleton& skeleton) {
    Clip clip{name, recipe["seconds"].Positive()};
    const float leftLag = recipe["leftLag"].Or(0).Number();
    for (const auto& [joint, keys] : recipe["turns"].Members()) {
        clip.tracks.push_back(Turns(joint, SampleLoop(keys, 0), Vec3(1)));
        const std::string& twin = skeleton.Name(skeleton.Twin(skeleton.Find(joint, keys)));
        // A joint without a twin finds its own keys here and gets no second track. Mirroring
        // across x keeps the turn about x and reverses the other two.
        if (!recipe["turns"][twin]) clip.tracks.push_back(Turns(twin, SampleLoop(keys, -leftLag), {1, -1, -1}));
    }
    for (const auto& [joint, keys] : recipe["moves"].Members()) {
        Track& track = clip.tracks.emplace_back(Track{joint, SampleLoop(keys, 0)});
        for (Vec3& position : track.positions) position += skeleton.RestPosition(skeleton.Find(joint, keys));
    }
    return clip;
}

}  // namespace Ovyn::Bake
