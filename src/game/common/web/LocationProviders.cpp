/*
 * Finds the player's place or country by asking web services one at a time. Each service has a
 * record that both sends the request and gives the shape of its answer; the base class builds the
 * address, awaits the answer and has the record turn itself into a LocationInfo. The lookups take
 * the first answer with status 200 and a country code. When there is none, Fallback supplies the
 * device's region or a placeholder.
 */
#include "game/common/web/LocationProviders.h"

#include "engine/platform/Config.h"
#include "engine/platform/Locale.h"
#include "game/common/web/WebRequests.h"

namespace Ovyn::Social {
namespace {

constexpr int kStatusOk = 200;
constexpr const char* kNotAvailable = "N/A";
constexpr const char* kNoCountry = "XX";

/// A provider is also the record of its service's answer. It names its `Path`, and maps itself `ToLocation`.
template <class Response>
class Provider : public ILocationProvider {
public:
    explicit Provider(std::string host = "") : host(std::move(host)) {}

    // The helpers are static and take the answer by value, so they use nothing of the provider
    // while they wait.
    Task<std::pair<int, LocationInfo>> GetLocationInfoAsync() const override { return LocationOf(Ask()); }
    Task<std::pair<int, std::string>> GetCountryCodeAsync() const override { return CountryCodeOf(Ask()); }
    std::string_view Name() const override { return TypeOf<Response>().Name; }

private:
    using Answer = Task<std::pair<int, std::optional<Response>>>;

    Answer Ask() const {
        if (host.empty()) return {};
        // A host is written bare, which gets https, or with its own http scheme, which is kept.
        const std::string_view scheme = host.starts_with("http://") ? "" : "https://";
        const Networking::HttpGetRequest request(fmt::format("{}{}{}", scheme, host, Response::Path()));
        return request.SendAsync<Response>();
    }

    static Task<std::pair<int, LocationInfo>> LocationOf(Answer answer) {
        const auto [status, record] = co_await answer;
        // Any other status gives an empty location, whose empty country code makes the lookups
        // move on.
        co_return {status, record && status == kStatusOk ? record->ToLocation() : LocationInfo()};
    }

    static Task<std::pair<int, std::string>> CountryCodeOf(Answer answer) {
        const auto [status, record] = co_await answer;
        // The status does not count here; the caller has to test it together with the code.
        co_return {status, record ? record->ToLocation().CountryCode : ""};
    }

    std::string host;
};

/// A coordinate of which only the whole degrees are kept.
struct WholeDegrees {
    double value = 0;

    // Cuts towards zero: 52.9 becomes 52 and -33.9 becomes -33.
    static WholeDegrees FromJson(const Json& json) { return {std::trunc(json.AsDouble())}; }
    Json ToJson() const { return value; }
};

struct MyIpJsonResponse : Provider<MyIpJsonResponse> {
    using Provider::Provider;
    std::string ip, country, cc;

    static std::string Path() { return ""; }
    // The values go by position into City, Country, CountryCode, Latitude, Longitude and TimeZone,
    // and Sessions stays empty. A new order of LocationInfo's fields must be followed in each
    // ToLocation and in Fallback, since swapped strings still compile.
    LocationInfo ToLocation() const { return {kNotAvailable, country, cc, 0, 0, kNotAvailable}; }
    static void Describe(Description<MyIpJsonResponse>& type) { OVYN_FIELDS(type, ip, country, cc); }
};

struct FreeGeoIpResponse : Provider<FreeGeoIpResponse> {
    using Provider::Provider;
    std::string ip, country_code, country_name, city, time_zone;
    WholeDegrees latitude, longitude;

    static std::string Path() { return "/json/?apikey=" + Config::Current().GeoIp.ApiKey; }
    LocationInfo ToLocation() const {
        return {city, country_name, country_code, latitude.value, longitude.value, time_zone};
    }
    static void Describe(Description<FreeGeoIpResponse>& type) {
        OVYN_FIELDS(type, ip, country_code, country_name, city, time_zone, latitude, longitude);
    }
};

struct IpApiJsonResponse : Provider<IpApiJsonResponse> {
    using Provider::Provider;
    std::string city, country, countryCode, timezone;
    double lat = 0, lon = 0;

    // The service is asked for these fields by name, so a member added to the record belongs in
    // this list too.
    static std::string Path() { return "/json/?fields=status,message,country,countryCode,city,lat,lon,timezone"; }
    LocationInfo ToLocation() const { return {city, country, countryCode, lat, lon, timezone}; }
    static void Describe(Description<IpApiJsonResponse>& type) {
        OVYN_FIELDS(type, city, country, countryCode, lat, lon, timezone);
    }
};

struct SeeIpResponse : Provider<SeeIpResponse> {
    using Provider::Provider;
    std::string country, country_code, city, timezone;
    WholeDegrees latitude, longitude;

    static std::string Path() { return "/geoip"; }
    LocationInfo ToLocation() const { return {city, country, country_code, latitude.value, longitude.value, timezone}; }
    static void Describe(Description<SeeIpResponse>& type) {
        OVYN_FIELDS(type, country, country_code, city, latitude, longitude, timezone);
    }
};

// The placeholder code XX is not empty, so callers cannot tell a failed lookup by an empty code.
// With the local culture, Country holds the locale's name and not a country's.
LocationInfo Fallback(bool toLocalCulture) {
    if (!toLocalCulture) return {kNotAvailable, kNotAvailable, kNoCountry, 0, 0, kNotAvailable};
    const Locale locale = Locale::Current();
    if (locale.Region.empty()) throw std::runtime_error("The device's locale names no region.");
    return {kNotAvailable, locale.Name(), locale.Region, 0, 0, kNotAvailable};
}

}  // namespace

void LocationInfo::Describe(Description<LocationInfo>& type) {
    OVYN_FIELDS(type, City, Country, CountryCode, Latitude, Longitude, TimeZone, Sessions);
}

Task<LocationInfo> LocationInfo::FetchAsync(bool fallbackToLocalCulture) {
    return UserLocationProvider::GetUserLocationInfo(fallbackToLocalCulture);
}

namespace UserLocationProvider {

std::vector<std::unique_ptr<ILocationProvider>> GetLocationProviders() {
    const std::vector<std::string>& hosts = Config::Current().GeoIp.Hosts;
    std::vector<std::unique_ptr<ILocationProvider>> providers;
    // Host and record type are paired by index, and this is also the order of asking. Fewer than
    // four hosts throw here, before any request is sent; further ones are not used.
    providers.push_back(std::make_unique<MyIpJsonResponse>(hosts.at(0)));
    providers.push_back(std::make_unique<FreeGeoIpResponse>(hosts.at(1)));
    providers.push_back(std::make_unique<IpApiJsonResponse>(hosts.at(2)));
    providers.push_back(std::make_unique<SeeIpResponse>(hosts.at(3)));
    return providers;
}

Task<LocationInfo> GetUserLocationInfo(bool fallbackToLocalCulture) {
    for (const auto& provider : GetLocationProviders()) {
        // An exception from a provider leaves the loop, so neither the later services nor Fallback
        // get a turn.
        const auto [status, location] = co_await provider->GetLocationInfoAsync();
        if (status == kStatusOk && !location.CountryCode.empty()) co_return location;
    }
    co_return Fallback(fallbackToLocalCulture);
}

// Follows the order and rule of GetUserLocationInfo but keeps only the code; Fallback can throw
// here too.
Task<std::string> GetCountryCodeAsync(bool fallbackToLocalCulture) {
    for (const auto& provider : GetLocationProviders()) {
        const auto [status, code] = co_await provider->GetCountryCodeAsync();
        if (status == kStatusOk && !code.empty()) co_return code;
    }
    co_return Fallback(fallbackToLocalCulture).CountryCode;
}

// Goes on after a success, unlike the lookups, but judges each answer by the same rule.
Task<> TestAllProviders() {
    Log::Info("[Ovyn][UserLocationInfo]: Testing all providers...");
    const auto providers = GetLocationProviders();
    int working = 0;
    for (const auto& provider : providers) {
        const auto [status, location] = co_await provider->GetLocationInfoAsync();
        const std::string subject = fmt::format("[Ovyn][UserLocationInfo]: Test provider: {}", provider->Name());
        if (status == kStatusOk && !location.CountryCode.empty()) {
            Log::Info("{}, returned: {}", subject, ToJson(location).Dump());
            ++working;
        } else {
            Log::Error("{}, failed with response code: {}", subject, status);
        }
    }
    Log::Info("[Ovyn][UserLocationInfo]: Test Complete. Working providers: {}/{}", working, providers.size());
}

}  // namespace UserLocationProvider
}  // namespace Ovyn::Social
