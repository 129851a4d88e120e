#include "game/screens/modes/MatchTexts.h"

#include "game/common/text/LocalizedString.h"

namespace Ovyn::Match {
namespace {

/// A start time comes from another player and can be anything; the clocks have two digits of minutes.
double WithinAnHour(double seconds) {
    return std::clamp(seconds, 0.0, 3599.0);
}

}  // namespace

std::string TimeLeftText(double seconds) {
    const long whole = std::lround(WithinAnHour(seconds));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string RaceTimeText(double seconds) {
    const auto hundredths = static_cast<long>(WithinAnHour(seconds) * 100);
    return fmt::format("{:02}:{:02}:{:02}", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

std::string PlaceName(int place) {
    const LocalizedString names[] = {
        {"الأول", "First"}, {"الثاني", "Second"}, {"الثالث", "Third"}, {"الرابع", "Forth"}, {"الخامس", "Fifth"},
    };
    if (place >= 1 && place <= std::ssize(names)) return names[place - 1].GetValue();
    const std::string number = std::to_string(place);
    return LocalizedString(number + " المركز", number).GetValue();
}

}  // namespace Ovyn::Match
