#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Ovyn {

/// The volume controls. A group is a name that sources give as their `Group`; every group, and every source without
/// one, feeds "Master".
class Mixer {
public:
    static constexpr std::string_view kMaster = "Master";
    static constexpr float kSilence = -80;  // dB

    /// The mixer that all sound goes through.
    static Mixer& Main();

    void SetLevel(std::string_view group, float decibels);
    /// In dB; 0 until it is set.
    float Level(std::string_view group) const;
    /// The factor on a source of `group`, "Master" included.
    float Gain(std::string_view group) const;

private:
    std::map<std::string, float, std::less<>> levels;
};

}  // namespace Ovyn
