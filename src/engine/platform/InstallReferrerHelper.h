#pragma once

#include <string>

namespace Ovyn {

/// The bridge to the store's install referrer. Without a store, the referrer is the settings' "InstallReferrer".
class InstallReferrerHelper {
public:
    /// The reply will go to the described method of that name, on the components of the scene object of that name.
    InstallReferrerHelper(std::string receiver, std::string method)
        : receiver(std::move(receiver)), method(std::move(method)) {}

    /// Replies "<version>||<referrer>" in a later frame; never, when there is no referrer.
    void StartConnection() const;
    std::string GetReferrerUrl() const;

private:
    std::string receiver;
    std::string method;
};

}  // namespace Ovyn
