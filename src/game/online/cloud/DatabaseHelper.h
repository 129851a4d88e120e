#pragma once

#include <memory>
#include <string>

#include "engine/core/Records.h"
#include "game/common/Callbacks.h"
#include "game/common/DebugLogger.h"

namespace Ovyn::Cloud {

/// Reads and writes the realtime database by path. Every callback may be empty; none runs before the call returns.
/// A subscribed read answers now and after every change, and gives the id of its listener; any other gives 0.
class DatabaseHelper {
public:
    /// None where nothing is stored.
    template <class T>
    using ObjectCallback = std::function<void(std::shared_ptr<T> value)>;

    static Common::DebugLogger DebugLogger;

    static int CheckIfReferenceExists(const std::string& location, BooleanCallback onSuccess, VoidCallback onFailed,
                                      bool subscribeToValueChanges = false);
    static void GetInt(const std::string& location, IntegerCallback onSuccess, VoidCallback onFailed);
    /// Null deletes.
    static void SetValue(const std::string& location, const Json& value, VoidCallback onSuccess, VoidCallback onFailed);

    template <class T>
    static int GetDataFromLocation(const std::string& location, ObjectCallback<T> onDataLoaded, VoidCallback onFailed,
                                   bool subscribeToValueChanges = false) {
        const auto convert = [onDataLoaded](const Json& json) -> VoidCallback {
            if (!onDataLoaded) return {};
            return std::bind_front(onDataLoaded, FromJson<std::shared_ptr<T>>(json));
        };
        return GetData(location, convert, std::move(onFailed), subscribeToValueChanges);
    }

private:
    /// `convert` makes the call that hands a value over, or throws JsonError.
    static int GetData(const std::string& location, std::function<VoidCallback(const Json&)> convert,
                       VoidCallback onFailed, bool subscribe);
};

}  // namespace Ovyn::Cloud
