#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/common/web/LocationInfo.h"

namespace Ovyn::Social {

using DataModels::LocationInfo;

/// One geo-IP service. Both answers come with the HTTP status, which is 0 for a service without a host.
class ILocationProvider {
public:
    virtual ~ILocationProvider() = default;

    /// The location is empty unless the status is 200.
    virtual Task<std::pair<int, LocationInfo>> GetLocationInfoAsync() const = 0;
    virtual Task<std::pair<int, std::string>> GetCountryCodeAsync() const = 0;
    virtual std::string_view Name() const = 0;
};

/// Asks the services one after the other until one names a country.
namespace UserLocationProvider {

std::vector<std::unique_ptr<ILocationProvider>> GetLocationProviders();

Task<LocationInfo> GetUserLocationInfo(bool fallbackToLocalCulture);
Task<std::string> GetCountryCodeAsync(bool fallbackToLocalCulture);

/// Asks every service and logs what each answered.
Task<> TestAllProviders();

}  // namespace UserLocationProvider
}  // namespace Ovyn::Social
