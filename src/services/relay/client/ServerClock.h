#pragma once

#include <algorithm>
#include <cmath>
#include <deque>

namespace Ovyn::Relay {

/// Follows the server's clock from readings that took a round trip. A reading is off by at most half its trip, so
/// the quickest of the recent ones is believed.
class ServerClock {
public:
    void Add(double askedAt, double serverTime, double answeredAt) {
        const Sample sample{answeredAt - askedAt, serverTime - (askedAt + answeredAt) / 2};
        if (!std::isfinite(sample.Offset) || sample.RoundTrip < 0) return;
        if (samples.size() == kSamplesKept) samples.pop_front();
        samples.push_back(sample);
        const auto quicker = [](const Sample& a, const Sample& b) { return a.RoundTrip < b.RoundTrip; };
        offset = std::min_element(samples.begin(), samples.end(), quicker)->Offset;
    }

    double At(double localTime) const { return localTime + offset; }

    /// Seconds until the next reading is worth asking for: soon at first, rarely once the clock has settled.
    double ProbePeriod() const { return samples.size() < kSamplesKept ? 0.25 : 2.0; }

private:
    static constexpr std::size_t kSamplesKept = 16;

    struct Sample {
        double RoundTrip;
        double Offset;
    };

    std::deque<Sample> samples;
    double offset = 0;
};

}  // namespace Ovyn::Relay
