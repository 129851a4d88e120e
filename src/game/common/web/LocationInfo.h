#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Task.h"
#include "game/common/values/UDateTime.h"

namespace Ovyn::Social::DataModels {

/// Where the player is. What is not known reads "N/A" or 0.
struct LocationInfo {
    using OnLocationFetched = std::function<void(const LocationInfo&)>;

    std::string City;
    std::string Country;
    /// Two letters, in the case that the service gave them; "XX" for none.
    std::string CountryCode;
    double Latitude = 0;
    double Longitude = 0;
    std::string TimeZone;
    std::vector<Common::UDateTime> Sessions;

    /// Asks the geo-IP services in turn; when none answers, the device's region stands in if asked.
    /// Throws at the await for an answer that is not JSON, and when the stand-in is needed but the device names no
    /// region (as under LANG=C). Neither is a fault of the game: try again in a later run.
    static Task<LocationInfo> FetchAsync(bool fallbackToLocalCulture);

    static void Describe(Description<LocationInfo>& type);
};

}  // namespace Ovyn::Social::DataModels
