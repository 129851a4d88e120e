#pragma once

#include <string>

namespace Ovyn::Match {

/// Minutes and seconds, to the nearest second: "02:30".
std::string TimeLeftText(double seconds);
/// Minutes, seconds and hundredths: "01:05:27".
std::string RaceTimeText(double seconds);
/// In the current language, as written.
std::string PlaceName(int place);

}  // namespace Ovyn::Match
